#include "platform/soap/MessageObject.h"

#include <gtest/gtest.h>

namespace vorta::soap {
namespace {

constexpr NamespaceRef kNs = Ns("urn:teste");

constexpr MemberDescriptor kPedidoMembers[] = {
    {"Numero", "int"}, // required: always written
    {"Observacao", "string", xoOptional | xoNillable},
    {"Situacao", "Situacao", xoOptional},
    {"Cliente", "Pessoa", xoOptional | xoNillable},
    {"Itens", "ArrayOfItem", xoOptional | xoNillable, "Item"},
    {"Lacres", "ArrayOfstring", xoOptional | xoNillable, "string"},
};
constexpr MemberDescriptor kPessoaMembers[] = {{"Nome", "string", xoOptional}};
constexpr MemberDescriptor kItemMembers[] = {{"Codigo", "string", xoOptional}, {"Quantidade", "decimal"}};
constexpr std::string_view kSituacaoValues[] = {"Aberto", "Fechado"};

constexpr TypeDescriptor kTypes[] = {
    ClassType("Pedido", kNs, kPedidoMembers),
    ClassType("Pessoa2", kNs, kPessoaMembers, "Pessoa"),
    ElementForm("Pessoa", kNs, "Pessoa2", kPessoaMembers),
    ClassType("Item", kNs, kItemMembers),
    ArrayType("ArrayOfItem", kNs, "Item"),
    ArrayType("ArrayOfstring", kNs, "string"),
    Enumeration("Situacao", kNs, kSituacaoValues),
};
constexpr ContractDescriptor kContract{"Teste", {}, kTypes};

std::vector<std::string_view> Names(const std::vector<const MemberDescriptor*>& members) {
    std::vector<std::string_view> names;
    for (const auto* member : members) {
        names.push_back(member->name);
    }
    return names;
}

TEST(MessageObjectTest, OptionalMembersAreWrittenOnlyOnceAssigned) {
    MessageObject pedido(kContract, "Pedido");
    EXPECT_FALSE(pedido.HasAssignedMarker("Numero"));
    EXPECT_TRUE(pedido.HasAssignedMarker("Observacao"));
    EXPECT_EQ(Names(pedido.MembersToWrite()), std::vector<std::string_view>{"Numero"});
    EXPECT_TRUE(pedido.Get("Observacao").isEmpty());

    pedido.Set("Situacao", core::Variant(std::string("Fechado")));
    pedido.AddItem("Lacres", core::Variant(std::string("L1")));
    pedido.Set("Observacao", core::Variant(std::string("urgente")));
    EXPECT_TRUE(pedido.IsAssigned("Observacao"));
    EXPECT_FALSE(pedido.IsAssigned("Cliente"));
    // Declared order, not the order of assignment.
    EXPECT_EQ(Names(pedido.MembersToWrite()),
              (std::vector<std::string_view>{"Numero", "Observacao", "Situacao", "Lacres"}));
    EXPECT_EQ(pedido.Get("Observacao").toString(), "urgente");
    EXPECT_EQ(pedido.ItemValue("Lacres", 0).toString(), "L1");
}

TEST(MessageObjectTest, OwnsNestedObjectsAndObjectItems) {
    MessageObject pedido(kContract, "Pedido");
    pedido.NewObject("Cliente").Set("Nome", core::Variant(std::string("Ana")));
    ASSERT_NE(pedido.GetObject("Cliente"), nullptr);
    EXPECT_EQ(pedido.GetObject("Cliente")->Get("Nome").toString(), "Ana");
    EXPECT_EQ(pedido.GetObject("Cliente")->Type().name, "Pessoa");

    // The type the member names and its base both fit.
    pedido.SetObject("Cliente", std::make_unique<MessageObject>(kContract, "Pessoa2"));
    EXPECT_TRUE(pedido.GetObject("Cliente")->Get("Nome").isEmpty());

    pedido.NewItem("Itens").Set("Codigo", core::Variant(std::string("A")));
    pedido.AddItem("Itens", std::make_unique<MessageObject>(kContract, "Item"));
    EXPECT_EQ(pedido.ItemCount("Itens"), 2u);
    EXPECT_EQ(pedido.ItemObject("Itens", 0).Get("Codigo").toString(), "A");
    EXPECT_TRUE(pedido.IsAssigned("Itens"));
}

TEST(MessageObjectTest, RefusesWhatTheDescriptorDoesNotAllow) {
    EXPECT_THROW(MessageObject(kContract, "Nada"), std::invalid_argument);
    EXPECT_THROW(MessageObject(kContract, "ArrayOfItem"), std::invalid_argument);

    MessageObject pedido(kContract, "Pedido");
    EXPECT_THROW(pedido.Set("Nada", core::Variant(1)), std::invalid_argument);
    EXPECT_THROW(pedido.Set("Cliente", core::Variant(1)), std::invalid_argument);
    EXPECT_THROW(pedido.Set("Situacao", core::Variant(std::string("Cancelado"))), std::invalid_argument);
    EXPECT_THROW(pedido.AddItem("Itens", core::Variant(1)), std::invalid_argument);
    EXPECT_THROW(pedido.AddItem("Lacres", std::make_unique<MessageObject>(kContract, "Item")),
                 std::invalid_argument);
    EXPECT_THROW(pedido.SetObject("Cliente", std::make_unique<MessageObject>(kContract, "Item")),
                 std::invalid_argument);
    EXPECT_THROW(pedido.AddItem("Itens", std::make_unique<MessageObject>(kContract, "Pessoa")),
                 std::invalid_argument);
    EXPECT_THROW(pedido.ItemObject("Itens", 0), std::out_of_range);
    EXPECT_FALSE(pedido.IsAssigned("Cliente"));
    EXPECT_FALSE(pedido.IsAssigned("Itens"));
}

} // namespace
} // namespace vorta::soap
