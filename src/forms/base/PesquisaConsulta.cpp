#include "forms/base/PesquisaConsulta.h"

#include "platform/core/Text.h"

#include <array>

namespace vorta::forms {

namespace {

using enum OperadorPesquisa;

constexpr std::array kOperadores2{Contendo,   Iniciado, Finalizado, Igual,    Menor,
                                  MenorIgual, Maior,    MaiorIgual, Diferente};
constexpr std::array kOperadores5{Iniciado,   Finalizado, Contendo,   Igual,    Menor,
                                  MenorIgual, Maior,      MaiorIgual, Diferente};

// The index of the last line that holds the marker; 0 when none does.
std::size_t UltimaLinhaCom(const std::vector<std::string>& linhas, std::string_view marcador) {
    for (std::size_t i = linhas.size(); i-- > 0;) {
        if (linhas[i].find(marcador) != std::string::npos) {
            return i;
        }
    }
    return 0;
}

// The comparison in SQL of an operator that is not a LIKE.
std::string_view SimboloComparacao(OperadorPesquisa operador) {
    switch (operador) {
    case Menor:
        return "<";
    case MenorIgual:
        return "<=";
    case Maior:
        return ">";
    case MaiorIgual:
        return ">=";
    case Diferente:
        return "<>";
    default:
        return "=";
    }
}

} // namespace

std::span<const OperadorPesquisa> OperadoresPesquisaGlobal2() {
    return kOperadores2;
}

std::span<const OperadorPesquisa> OperadoresPesquisaGlobal5() {
    return kOperadores5;
}

QString NomeOperador(OperadorPesquisa operador) {
    switch (operador) {
    case Contendo:
        return QStringLiteral("Contendo");
    case Iniciado:
        return QStringLiteral("Iniciado");
    case Finalizado:
        return QStringLiteral("Finalizado");
    default:
        return QString::fromLatin1(SimboloComparacao(operador).data(),
                                   static_cast<qsizetype>(SimboloComparacao(operador).size()));
    }
}

std::string IdentificadorSql(std::string_view nome) {
    std::string identificador = "\"";
    for (char c : nome) {
        identificador += c;
        if (c == '"') {
            identificador += '"';
        }
    }
    identificador += '"';
    return identificador;
}

CondicaoPesquisa MontaCondicao(std::string_view coluna, OperadorPesquisa operador, ModoPesquisa modo,
                               std::string_view texto) {
    const std::string aparado = core::Trim(texto);
    if (aparado.empty()) {
        return {};
    }
    std::string campo = IdentificadorSql(coluna);
    std::string parametro = ":" + std::string(ParametroPesquisa);
    // The database converts both sides, so that the text and the column agree on every letter.
    if (modo != ModoPesquisa::Identico) {
        const std::string funcao = modo == ModoPesquisa::Maiusculas ? "UPPER(" : "LOWER(";
        campo = funcao + campo + ")";
        parametro = funcao + parametro + ")";
    }
    switch (operador) {
    case Contendo:
        return {campo + " LIKE " + parametro, "%" + aparado + "%"};
    case Iniciado:
        return {campo + " LIKE " + parametro, aparado + "%"};
    case Finalizado:
        return {campo + " LIKE " + parametro, "%" + aparado};
    default:
        return {campo + " " + std::string(SimboloComparacao(operador)) + " " + parametro, aparado};
    }
}

std::vector<std::string> EnvolveConsulta(std::string_view abertura, std::string_view sql,
                                         std::string_view fechamento) {
    return {std::string(abertura), std::string(sql), std::string(fechamento), std::string(MarcadorWhere),
            std::string(MarcadorOrderBy)};
}

void AplicaCondicao(db::Query& query, const CondicaoPesquisa& condicao) {
    std::vector<std::string> linhas = query.SQL().Lines();
    const std::size_t w = UltimaLinhaCom(linhas, MarcadorWhere);
    const std::size_t o = UltimaLinhaCom(linhas, MarcadorOrderBy);
    if (o > w) {
        linhas.erase(linhas.begin() + static_cast<std::ptrdiff_t>(w),
                     linhas.begin() + static_cast<std::ptrdiff_t>(o));
    }
    auto onde = linhas.insert(linhas.begin() + static_cast<std::ptrdiff_t>(w), std::string(MarcadorWhere));
    if (!condicao.condicao.empty()) {
        linhas.insert(onde + 1, "WHERE " + condicao.condicao);
    }
    DefineLinhas(query, linhas);
    if (!condicao.condicao.empty()) {
        query.ParamByName(ParametroPesquisa).SetAsString(condicao.valor);
    }
}

void OrdenaPorCampo(db::Query& query, std::string_view campo) {
    std::vector<std::string> linhas = query.SQL().Lines();
    linhas.resize(UltimaLinhaCom(linhas, MarcadorOrderBy));
    linhas.emplace_back(MarcadorOrderBy);
    linhas.push_back("ORDER BY " + IdentificadorSql(campo));
    DefineLinhas(query, linhas);
}

void DefineLinhas(db::Query& query, const std::vector<std::string>& linhas) {
    std::string texto;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        if (i > 0) {
            texto += '\n';
        }
        texto += linhas[i];
    }
    query.SQL().SetText(texto);
}

} // namespace vorta::forms
