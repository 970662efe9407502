#include "common/ServerLookups.h"

#include "platform/core/Text.h"
#include "platform/db/Query.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace vorta::common {

namespace {

constexpr const char* kDataBase = "Data_Base";

bool IsIdentifierStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsIdentifierPart(char c) {
    return IsIdentifierStart(c) || (c >= '0' && c <= '9') || c == '_' || c == '$' || c == '#';
}

// NAME or SCHEMA.NAME, unquoted: the only object names these routines put into a statement's text.
bool IsObjectName(std::string_view name) {
    int parts = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = name.find('.', start);
        const std::string_view part =
            name.substr(start, dot == std::string_view::npos ? name.npos : dot - start);
        if (part.empty() || !IsIdentifierStart(part.front()))
            return false;
        for (char c : part)
            if (!IsIdentifierPart(c))
                return false;
        if (++parts > 2)
            return false;
        if (dot == std::string_view::npos)
            return true;
        start = dot + 1;
    }
}

void RequireObjectName(std::string_view name) {
    if (!IsObjectName(name))
        throw std::invalid_argument("Nome de objeto inválido: " + std::string(name));
}

// A column name, or a text function of one: UPPER(NAME), with blanks allowed around the name.
bool IsKeyExpression(std::string_view expression) {
    if (IsObjectName(expression))
        return true;
    const std::size_t open = expression.find('(');
    if (open == std::string_view::npos || expression.back() != ')')
        return false;
    const std::string function = core::UpperCase(expression.substr(0, open));
    static constexpr std::string_view kFunctions[] = {"UPPER", "LOWER", "TRIM", "LTRIM", "RTRIM"};
    if (std::find(std::begin(kFunctions), std::end(kFunctions), function) == std::end(kFunctions))
        return false;
    return IsObjectName(core::Trim(expression.substr(open + 1, expression.size() - open - 2)));
}

// UTF-16 code units to UTF-8; a surrogate without its partner becomes U+FFFD.
std::string Utf16ToUtf8(const std::vector<char16_t>& units) {
    std::string out;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            core::AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            core::AppendUtf8(out, 0xFFFD);
        } else {
            core::AppendUtf8(out, unit);
        }
    }
    return out;
}

bool IsNumberGroup(core::VarType type) {
    using core::VarType;
    return type == VarType::Int16 || type == VarType::Int32 || type == VarType::Single ||
           type == VarType::Double || type == VarType::Currency || type == VarType::UInt8;
}

std::mutex clockMutex;
std::function<core::TDateTime()> localClock;

} // namespace

core::TDateTime DataHoraServidor(db::Session& sessao) {
    db::Query query(kDataBase, sessao);
    query.SQL().Add("SELECT SYSDATE \"Data\" FROM DUAL");
    query.Open();
    return query.FieldByName("Data").AsDateTime();
}

std::string UsuarioBanco() {
    db::Query query(kDataBase);
    query.SQL().Add("select user \"USER\" from dual");
    query.Open();
    return query.FieldByName("USER").AsString();
}

core::Variant EmpresaAtual(db::Session& sessao) {
    db::Query query(kDataBase, sessao);
    query.SQL().Add("select VORTA.PKG_VORTA.Get_Empresa EMPRESA from dual");
    query.Open();
    return core::Variant(query.FieldByName("EMPRESA").AsInteger());
}

double ProximoSequencial(std::string_view sequencia, db::Session& sessao) {
    const std::string nome = core::Trim(sequencia);
    try {
        RequireObjectName(nome);
        db::Query query(kDataBase, sessao);
        query.SQL().Add("SELECT " + nome + ".NEXTVAL SEQUENCIAL FROM DUAL");
        query.Open();
        return query.FieldByName("SEQUENCIAL").AsFloat();
    } catch (...) {
        throw std::runtime_error("Sequence " + nome + " não existe!");
    }
}

core::Variant ConsultaCampo(std::string_view tabela, std::string_view campo, std::string_view campoChave,
                            std::string_view condicao, const core::Variant& chave, db::Session& sessao) {
    RequireObjectName(tabela);
    RequireObjectName(campo);
    if (!IsKeyExpression(campoChave))
        throw std::invalid_argument("Coluna chave inválida: " + std::string(campoChave));
    db::Query query("data_base", sessao);
    query.SQL().Add("SELECT " + std::string(campo) + " FROM " + std::string(tabela) + " WHERE " +
                    std::string(campoChave) + " = :1");
    if (!condicao.empty())
        query.SQL().Add("AND (" + std::string(condicao) + ")");
    query.ParamByName("1").SetAsString(chave.toString());
    query.Open();
    if (query.IsEmpty())
        return core::Variant::Null();
    return query.Fields(0).Value();
}

std::string NomeEmpresa(double codigoEmpresa) {
    if (codigoEmpresa <= 0)
        return "<Todas>";
    db::Query query(kDataBase);
    query.SQL().Add("select RAZAO_SOCIAL NOME from VORTA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa");
    query.ParamByName("empresa").SetAsFloat(codigoEmpresa);
    query.Open();
    if (query.IsEmpty())
        return {};
    return core::UpperCase(query.FieldByName("NOME").AsString());
}

std::string MaiusculasServidor(std::string_view texto) {
    if (texto.empty())
        return {};
    db::Query query(kDataBase);
    query.SQL().Add("select UPPER(:texto) TEXTO from dual");
    query.ParamByName("texto").SetAsString(std::string(texto));
    query.Open();
    return query.FieldByName("TEXTO").AsString();
}

bool PermissaoEmpresa(double codigoEmpresa) {
    db::Query query(kDataBase);
    query.SQL().Add("SELECT VORTA.PERMISSAO_EMPRESA(:CODIGO_EMPRESA) PERMISSAO FROM DUAL");
    query.ParamByName("CODIGO_EMPRESA").SetAsFloat(codigoEmpresa);
    query.Open();
    return query.FieldByName("PERMISSAO").AsFloat() == 1;
}

void LimpaClausulaIn(std::int32_t chave) {
    db::Query query(kDataBase);
    query.SQL().Add("DELETE VORTA.CLAUSULA_IN WHERE CHAVE = :Chave");
    query.ParamByName("Chave").SetAsInteger(chave);
    query.ExecSQL();
}

void InsereClausulaIn(std::int32_t chave, const core::Variant& valor) {
    const char* coluna = nullptr;
    if (IsNumberGroup(valor.type()))
        coluna = "NUMERO ) ";
    else if (valor.type() == core::VarType::Date)
        coluna = "DATA )";
    else if (valor.type() == core::VarType::AnsiString || valor.type() == core::VarType::UnicodeString)
        coluna = "CARACTER ) ";
    else
        throw std::runtime_error("Tipo de dado inválido!");

    db::Query query(kDataBase);
    query.SQL().Add("INSERT INTO VORTA.CLAUSULA_IN ( CHAVE , ");
    query.SQL().Add(coluna);
    query.SQL().Add("VALUES ( :CHAVE , :DADOS )");
    query.ParamByName("CHAVE").SetAsInteger(chave);
    query.ParamByName("DADOS").SetAsString(valor.toString());
    query.ExecSQL();
}

std::string HexParaTexto(std::string_view hexadecimal) {
    const std::size_t bytes = hexadecimal.size() / 2;
    std::vector<unsigned char> buffer(bytes, 0);
    for (std::size_t i = 0; i < bytes; ++i) {
        const int high = core::HexDigitValue(hexadecimal[2 * i]);
        const int low = core::HexDigitValue(hexadecimal[2 * i + 1]);
        if (high < 0 || low < 0)
            break;
        buffer[i] = static_cast<unsigned char>(high * 16 + low);
    }
    std::vector<char16_t> units(bytes / 2);
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(buffer[2 * i] | (buffer[2 * i + 1] << 8));
    return Utf16ToUtf8(units);
}

void AtualizaDataUtilizacaoLayout(std::string_view nomeBanco, double idLayout, db::Session& sessao) {
    db::Query query{std::string(nomeBanco), sessao};
    query.SQL().Add(" begin ");
    query.SQL().Add("   vorta_ven.pkg_layout_exp.setar_data_utilizacao(:id_layout_exp); ");
    query.SQL().Add(" end; ");
    query.ParamByName("ID_LAYOUT_EXP").SetAsFloat(idLayout);
    query.ExecSQL();
}

core::TDateTime DataHoraLocal() {
    std::function<core::TDateTime()> relogio;
    {
        std::lock_guard lock(clockMutex);
        relogio = localClock;
    }
    return relogio ? relogio() : core::Now();
}

void DefineRelogioLocal(std::function<core::TDateTime()> relogio) {
    std::lock_guard lock(clockMutex);
    localClock = std::move(relogio);
}

} // namespace vorta::common
