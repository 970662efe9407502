// The generator's parts that need no database: check digits, script splitting, and the rows it produces.

#include "CheckDigits.h"
#include "DemoData.h"
#include "Mkdb.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <stdexcept>

namespace vorta::mkdb {
namespace {

// CompleteCnpj needs exactly 8 root digits, so seven are refused before any check digit is
// computed.
TEST(CheckDigits, RefusesWhatIsNotADigit) {
    EXPECT_THROW(CompleteCnpj("1122233", "0001"), std::invalid_argument);
}

// The two check digits 81 follow root and branch; changing the last digit or dropping a digit
// makes the number invalid.
TEST(CheckDigits, CnpjOfAKnownCompany) {
    EXPECT_EQ(CompleteCnpj("11222333", "0001"), "11222333000181");
    EXPECT_TRUE(IsValidCnpj("11222333000181"));
    EXPECT_FALSE(IsValidCnpj("11222333000182"));
    EXPECT_FALSE(IsValidCnpj("1122233300018"));
}

TEST(CheckDigits, NfeKeyLaysOutItsFieldsAndValidates) {
    NfeKeyFields fields;
    fields.stateCode = 41;
    fields.year = 2024;
    fields.month = 3;
    fields.cnpj = "11222333000181";
    fields.series = 1;
    fields.number = 12345;
    fields.code = 87654321;
    const std::string key = BuildNfeKey(fields);
    ASSERT_EQ(key.size(), 44u);
    // The 43 digits read 41, 24 (2024 modulo 100), 03, the 14-digit number, 55 (the struct's
    // default model), 001, 000012345, 1 (the default emission type) and 87654321; the 44th digit
    // is their check digit.
    EXPECT_EQ(key.substr(0, 43), "4124031122233300018155001000012345187654321");
    EXPECT_TRUE(IsValidNfeKey(key));
    std::string wrong = key;
    // Raising the last digit by one, with 9 wrapping to 0, always gives a different check digit,
    // so the key must fail.
    wrong[43] = key[43] == '9' ? '0' : static_cast<char>(key[43] + 1);
    EXPECT_FALSE(IsValidNfeKey(wrong));
    // BuildNfeKey writes the number into nine places, so this value makes it throw.
    fields.number = 1'000'000'000; // ten digits do not fit
    EXPECT_THROW(BuildNfeKey(fields), std::invalid_argument);
}

// Keeps every row as text, in order, per table.
class Recorder : public RowSink {
public:
    // Each value pairs with the table's column at the same index, so a row must carry no more
    // values than the table has columns; nulls are written as <null> so they differ from an empty
    // text.
    void Insert(const Table& table, const std::vector<core::Variant>& values) override {
        std::string row;
        for (std::size_t i = 0; i < values.size(); ++i)
            row += table.columns[i] + "=" + (values[i].isNull() ? "<null>" : values[i].toString()) + ";";
        rows[table.name].push_back(row);
        columns[table.name] = table.columns;
        byColumn[table.name].push_back({});
        for (std::size_t i = 0; i < values.size(); ++i)
            byColumn[table.name].back()[table.columns[i]] = values[i];
    }

    // Rows per table as name=value; strings, compared whole to tell whether two runs produced the
    // same data.
    std::map<std::string, std::vector<std::string>> rows;
    std::map<std::string, std::vector<std::string>> columns;
    // The same rows as column-to-value maps, for tests that read single fields.
    std::map<std::string, std::vector<std::map<std::string, core::Variant>>> byColumn;
};

// A fixed base date keeps the generated dates independent of the day the tests run.
DemoOptions Options(std::uint32_t seed, int scale = 1) {
    DemoOptions options;
    options.seed = seed;
    options.scale = scale;
    options.baseDate = core::EncodeDate(2024, 3, 5);
    return options;
}

// Generation depends only on its options: seed 7 twice gives identical rows, seed 8 gives
// different ones.
TEST(DemoData, SameOptionsGiveTheSameRows) {
    Recorder first, second, other;
    GenerateDemoData(Options(7), first);
    GenerateDemoData(Options(7), second);
    GenerateDemoData(Options(8), other);
    EXPECT_EQ(first.rows, second.rows);
    EXPECT_NE(first.rows, other.rows);
}

// Purchase orders grow with the scale (200 at 1, 600 at 3), the summary counts exactly what the
// sink received, and scale 0 is refused.
TEST(DemoData, ScaleMultipliesTheOrders) {
    Recorder one, three;
    const DemoSummary summaryOne = GenerateDemoData(Options(1, 1), one);
    const DemoSummary summaryThree = GenerateDemoData(Options(1, 3), three);
    EXPECT_EQ(summaryOne.rows.at("VORTA_MAT.ORDEM_COMPRA"), 200);
    EXPECT_EQ(summaryThree.rows.at("VORTA_MAT.ORDEM_COMPRA"), 600);
    EXPECT_EQ(summaryThree.rows.at("VORTA_MAT.ORDEM_COMPRA"),
              static_cast<long long>(three.rows.at("VORTA_MAT.ORDEM_COMPRA").size()));
    EXPECT_THROW(GenerateDemoData(Options(1, 0), one), std::invalid_argument);
}

// Orders beyond the plant's daily pace for the days around the base date go to the months before, long
// since received: no open or closed check there, no redispatch still under way.
TEST(DemoData, OrdersBeyondThePaceGoToEarlierMonthsConcluded) {
    const double base = Options(4).baseDate.value;
    auto expectedDays = [&](const std::map<std::string, core::Variant>& order) {
        return order.at("PREVISAO_ENTREGA").toDouble() - base;
    };
    Recorder usual;
    GenerateDemoData(Options(4), usual);
    // With the default pace, every order falls between 90 days before and 30 days after the base
    // date.
    for (const auto& order : usual.byColumn.at("VORTA_MAT.ORDEM_COMPRA")) {
        EXPECT_GE(expectedDays(order), -90);
        EXPECT_LE(expectedDays(order), 30);
    }

    DemoOptions slow = Options(4);
    slow.ordersPerDay = 1; // 121 places around the base date for 200 orders
    Recorder data;
    GenerateDemoData(slow, data);
    // Year and number identify an order, so physical checks can be matched to the old orders
    // below.
    std::set<std::pair<long long, long long>> oldOrders;
    for (const auto& order : data.byColumn.at("VORTA_MAT.ORDEM_COMPRA")) {
        if (expectedDays(order) >= -90)
            continue;
        // From -90 to 30 there are 121 days, which leaves 79 of the 200 orders to push back at one
        // a day, so none may lie more than 169 days before the base date.
        EXPECT_GE(expectedDays(order), -90 - 79) << "the history is as long as the orders it holds";
        const core::Variant state = order.at("SITUACAO_REDESPACHO");
        // Old orders may only have no redispatch state, or state C or R.
        EXPECT_TRUE(state.isNull() || state.toString() == "C" || state.toString() == "R") << state.toString();
        oldOrders.insert({order.at("ANO_ORDEM_COMPRA").toInt64(), order.at("NUMERO_ORDEM_COMPRA").toInt64()});
    }
    EXPECT_GT(oldOrders.size(), 50u);
    EXPECT_LT(oldOrders.size(), 110u);
    int oldChecks = 0;
    // Every physical check of an old order must have SITUACAO C, and more than 30 such checks must
    // exist so that the loop is not vacuous.
    for (const auto& check : data.byColumn.at("VORTA_MAT.CONFERENCIA_FISICA_OC")) {
        if (oldOrders.count(
                {check.at("ANO_ORDEM_COMPRA").toInt64(), check.at("NUMERO_ORDEM_COMPRA").toInt64()})) {
            EXPECT_EQ(check.at("SITUACAO").toString(), "C");
            ++oldChecks;
        }
    }
    EXPECT_GT(oldChecks, 30);

    // A pace of zero orders a day is refused.
    slow.ordersPerDay = 0;
    EXPECT_THROW(GenerateDemoData(slow, data), std::invalid_argument);
}

TEST(DemoData, RegistryNumbersAndKeysAreValid) {
    Recorder data;
    GenerateDemoData(Options(3), data);
    std::set<std::string> cnpjs;
    // Supplier registry numbers must pass their check digits and be unique; insert's second member
    // is false on a repeat.
    for (const auto& supplier : data.byColumn.at("VORTA_MAT.FORNECEDOR")) {
        const std::string cnpj = supplier.at("CGC").toString();
        EXPECT_TRUE(IsValidCnpj(cnpj)) << cnpj;
        EXPECT_TRUE(cnpjs.insert(cnpj).second) << "repeated " << cnpj;
    }
    for (const auto& company : data.byColumn.at("VORTA_FIS.EMPRESA"))
        EXPECT_TRUE(IsValidCnpj(company.at("CGC").toString()));
    int keys = 0;
    // Only non-null access keys are validated, in both tables that carry them; more than 20 must
    // be present.
    for (const char* table : {"VORTA_MAT.NOTA_ENTRADA", "VORTA_MAT.CONFERENCIA_FISICA_OC"})
        for (const auto& row : data.byColumn.at(table))
            if (!row.at("CHAVE_ACESSO_NFE").isNull()) {
                EXPECT_TRUE(IsValidNfeKey(row.at("CHAVE_ACESSO_NFE").toString()));
                ++keys;
            }
    EXPECT_GT(keys, 20);
}

TEST(DemoData, TwoSuppliersFormANetwork) {
    Recorder data;
    GenerateDemoData(Options(5), data);
    const auto& suppliers = data.byColumn.at("VORTA_MAT.FORNECEDOR");
    std::map<std::string, int> members; // head-office number -> suppliers
    // A supplier without CGC_MATRIZ counts under its own number, so a head office and its branches
    // land in the same group.
    for (const auto& s : suppliers)
        ++members[s.at("CGC_MATRIZ").isNull() ? s.at("CGC").toString() : s.at("CGC_MATRIZ").toString()];
    int networks = 0;
    // A network is any head-office group with at least two suppliers.
    for (const auto& [head, count] : members)
        networks += count >= 2;
    EXPECT_GE(networks, 1);
}

} // namespace
} // namespace vorta::mkdb
