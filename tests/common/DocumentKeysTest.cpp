/*
 * Tests the document-key helpers. ValidaChaveAcesso returns an empty string when a key passes, and
 * otherwise the text naming each fault. DigitoModulo11 computes a check digit,
 * CompletaZerosEsquerda pads text with zeros, and FormataCNPJ and FormataCPF format issuer
 * numbers. Parameterised suites give each case a name, so a failure names the rule that broke.
 * Most key cases reuse the three constant keys and vary one argument at a time. Characters that
 * cannot be converted surface as core::ConvertError rather than as a message.
 */
#include "common/DocumentKeys.h"

#include "platform/core/FormatSettings.h"

#include <gtest/gtest.h>
#include <string>

namespace vorta::common {
namespace {

using core::EncodeDate;
using core::TDateTime;

// State 35, March 2024, CNPJ 12345678000195, model 55, series 1, number 12345.
constexpr const char* Chave = "35240312345678000195550010000123451000012344";
// The same invoice in series 890.
constexpr const char* ChaveSerie890 = "35240312345678000195558900000123451000012343";
// A CPF issuer (00000000000191), November 2023, number 987654321.
constexpr const char* ChaveCpf = "41231100000000000191550019876543211000012346";

// Field mismatches come back as one block: this header, one indented line per mismatch, then
// Rodape, with no line break after Rodape.
const std::string Cabecalho = "Divergencia entre Chave de Acesso e Informação Digitada na Nota: \r\n";
const std::string Rodape = "Por Favor Corrija a Informação e Tente Novamente!";

// Fields follow ValidaChaveAcesso's arguments in order; an empty esperado means the key is
// accepted.
struct CasoChave {
    const char* nome;
    std::string chave;
    int uf;
    std::string cnpj;
    TDateTime emissao;
    int modelo, serie, numero;
    std::string cnpjAlternativo;
    std::string esperado;
};

class ValidaChaveAcessoTest : public testing::TestWithParam<CasoChave> {};

TEST_P(ValidaChaveAcessoTest, Achados) {
    const auto& c = GetParam();
    EXPECT_EQ(
        ValidaChaveAcesso(c.chave, c.uf, c.cnpj, c.emissao, c.modelo, c.serie, c.numero, c.cnpjAlternativo),
        c.esperado);
}

// Marco2024 agrees with the year and month encoded in Chave; Abril2023 differs in both, so it
// triggers the month and the year messages together.
const TDateTime Marco2024 = EncodeDate(2024, 3, 15);
const TDateTime Abril2023 = EncodeDate(2023, 4, 1);
// A wrong length is reported alone, before the check digit or any field is examined; the empty key
// gives the same message.
const std::string Tamanho = "Chave de Acesso deve possuir 44 dígitos\r\n";
// A bad check digit also gives a single line, without the header and footer used for field
// mismatches.
const std::string Invalida = "Chave de Acesso Inválida!\r\n";

// The cases show these rules. An empty CNPJ skips every comparison with the invoice data. A CNPJ
// that differs is reported only when an alternative CNPJ is given and also differs, and even then
// not for the series 890 key. A short CNPJ such as "191" matches once it is zero-padded. When
// several fields differ, the lines always come in the order state, month, year, CNPJ/CPF, model,
// series, number.
INSTANTIATE_TEST_SUITE_P(
    Casos, ValidaChaveAcessoTest,
    testing::Values(
        CasoChave{"curta43", std::string(Chave).substr(0, 43), 35, "1", Marco2024, 55, 1, 12345, "", Tamanho},
        CasoChave{"longa45", std::string(Chave) + "4", 35, "1", Marco2024, 55, 1, 12345, "", Tamanho},
        CasoChave{"vazia", "", 35, "", Marco2024, 55, 1, 12345, "", Tamanho},
        // Only the length counts before the digit: 43 digits and one accented letter make 44 characters.
        CasoChave{"letraAcentuadaNoDigito",
                  std::string(Chave).substr(0, 43) + "é",
                  0,
                  "",
                  {},
                  0,
                  0,
                  0,
                  "",
                  Invalida},
        CasoChave{"digitoErrado", std::string(Chave).substr(0, 43) + "5", 0, "x", {}, 0, 0, 0, "x", Invalida},
        CasoChave{"restoZeroDigitoZero",
                  "35240312345678000195550010000123450000000070",
                  0,
                  "",
                  {},
                  0,
                  0,
                  0,
                  "",
                  ""},
        CasoChave{
            "restoUmDigitoZero", "35240312345678000195550010000123450000000020", 0, "", {}, 0, 0, 0, "", ""},
        CasoChave{"semCnpjSoAChaveEmSi", Chave, 11, "", Abril2023, 55, 2, 3, "99", ""},
        CasoChave{"tudoConfere", Chave, 35, "12345678000195", Marco2024, 55, 1, 12345, "", ""},
        CasoChave{"cnpjCompletadoComZeros", ChaveCpf, 41, "191", EncodeDate(2023, 11, 30), 55, 1, 987654321,
                  "", ""},
        CasoChave{"cnpjDifereSemAlternativo", Chave, 35, "99999999000199", Marco2024, 55, 1, 12345, "", ""},
        CasoChave{"cnpjDifereAlternativoConfere", Chave, 35, "99999999000199", Marco2024, 55, 1, 12345,
                  "12345678000195", ""},
        CasoChave{"cnpjEAlternativoDiferemSerie890", ChaveSerie890, 35, "99999999000199", Marco2024, 55, 890,
                  12345, "88888888000188", ""},
        CasoChave{"cnpjEAlternativoDiferemSerie1", Chave, 35, "99999999000199", Marco2024, 55, 1, 12345,
                  "88888888000188", Cabecalho + "   CNPJ/CPF inválido\r\n" + Rodape},
        CasoChave{"mesAntesDoAno", Chave, 35, "12345678000195", Abril2023, 55, 1, 12345, "",
                  Cabecalho + "   Mês Inválido\r\n   Ano Inválido\r\n" + Rodape},
        CasoChave{"todosNaOrdem", Chave, 41, "1", Abril2023, 57, 2, 54321, "2",
                  Cabecalho +
                      "   Estado inválido\r\n   Mês Inválido\r\n   Ano Inválido\r\n   CNPJ/CPF inválido\r\n"
                      "   Modelo inválido\r\n   Série inválida\r\n   Número inválido\r\n" +
                      Rodape}),
    [](const testing::TestParamInfo<CasoChave>& info) { return std::string(info.param.nome); });

// Index 9 falls inside the issuer's number in the key. A lowercase letter, a space and a hyphen
// each throw instead of producing a message, whereas uppercase letters are accepted there for
// alphanumeric CNPJs.
TEST(ValidaChaveAcesso, CaractereQueNaoEDigitoNemMaiusculaFalhaNaConversao) {
    for (const char c : {'a', ' ', '-'}) {
        std::string chave = Chave;
        chave[9] = c;
        EXPECT_THROW(ValidaChaveAcesso(chave, 35, "", Marco2024, 55, 1, 12345, ""), core::ConvertError) << c;
    }
}

// Keys as the check screen examines them (no invoice data to compare with, model 55): today's issuers
// (digits, an alphanumeric CNPJ, a person's CPF) pass, and each fault of the key itself is named.
TEST(ValidaChaveAcesso, AChaveEmSi) {
    struct {
        const char* nome;
        const char* chave;
        const char* esperado;
    } const casos[] = {
        {"CNPJ de digitos", "35240312345678000195550010000123451000012344", ""},
        {"CNPJ alfanumerico 12.ABC.345/01DE-35", "35260712ABC34501DE35550010000043211234567891", ""},
        {"CPF 529.982.247-25 na serie 920", "41261100052998224725559200000000771123456787", ""},
        {"CNPJ com zeros a frente fora das series de CPF", "41231100000000000191550019876543211000012346",
         ""},
        {"CT-e", "35240312345678000195570010000123451000012341",
         "Chave de Acesso de CT-e (modelo 57), não de NF-e (modelo 55)!\r\n"},
        {"MDF-e", "35240312345678000195580010000123451000012345",
         "Chave de Acesso de MDF-e (modelo 58), não de NF-e (modelo 55)!\r\n"},
        {"NFC-e", "35240312345678000195650010000123451000012347",
         "Chave de Acesso de NFC-e (modelo 65), não de NF-e (modelo 55)!\r\n"},
        {"estado 99", "99240312345678000195550010000123451000012341",
         "Chave de Acesso com código de Estado inexistente (99)!\r\n"},
        {"mes 13", "35241312345678000195550010000123451000012347",
         "Chave de Acesso com Mês de emissão inválido (13)!\r\n"},
        {"digitos do CNPJ", "35240312345678000190550010000123451000012345",
         "Chave de Acesso com CNPJ do emitente inválido (12.345.678/0001-90)!\r\n"},
        {"digitos do CNPJ alfanumerico", "35260712ABC34501DE36550010000043211234567893",
         "Chave de Acesso com CNPJ do emitente inválido (12.ABC.345/01DE-36)!\r\n"},
        {"digitos do CPF", "41261100052998224724559200000000771123456785",
         "Chave de Acesso com CPF do emitente inválido (529.982.247-24)!\r\n"},
        {"letra fora do CNPJ", "35260712ABC34501DE35550A10000043211234567894",
         "Chave de Acesso Inválida!\r\n"},
        {"digito da chave alfanumerica", "35260712ABC34501DE35550010000043211234567890",
         "Chave de Acesso Inválida!\r\n"},
    };
    // Passing state 0, an empty CNPJ, an empty date, series 0 and number 0 leaves only the key's
    // own checks and the model 55 comparison. Each fault then comes back as one line, with no
    // header or footer.
    for (const auto& caso : casos) {
        EXPECT_EQ(ValidaChaveAcesso(caso.chave, 0, "", {}, 55, 0, 0, ""), caso.esperado) << caso.nome;
    }
}

// peso is the largest weight before the weights start again at 2; modoResto returns the remainder
// itself instead of the digit.
struct CasoDigito {
    const char* nome;
    const char* digitos;
    int peso;
    bool modoResto;
    const char* esperado;
};

class DigitoModulo11Test : public testing::TestWithParam<CasoDigito> {};

TEST_P(DigitoModulo11Test, Digito) {
    const auto& c = GetParam();
    EXPECT_EQ(DigitoModulo11(c.digitos, c.peso, c.modoResto), c.esperado);
}

// Weights run from the rightmost digit as 2, 3, … up to peso, then start again at 2. For
// "12345678" with peso 9 the sum is 8·2+7·3+6·4+5·5+4·6+3·7+2·8+1·9 = 156, and 156 mod 11 = 2, so
// remainder mode gives "2" and normal mode gives 11−2 = "9". With peso 7 the last two weights
// become 2 and 3, the sum is 138 and the remainder 6, giving "6" and "5". A remainder of 0 or 1
// gives "0" in normal mode.
INSTANTIATE_TEST_SUITE_P(
    Casos, DigitoModulo11Test,
    testing::Values(CasoDigito{"restoUmDaZero", "6", 9, false, "0"},
                    CasoDigito{"restoUmModoResto", "6", 9, true, "1"},
                    CasoDigito{"restoZeroDaZero", "0", 9, false, "0"}, CasoDigito{"vazio", "", 9, false, "0"},
                    CasoDigito{"pesoAteNove", "12345678", 9, false, "9"},
                    CasoDigito{"pesoAteNoveModoResto", "12345678", 9, true, "2"},
                    CasoDigito{"pesoRecomecaDepoisDeSete", "12345678", 7, false, "5"},
                    CasoDigito{"pesoRecomecaModoResto", "12345678", 7, true, "6"},
                    CasoDigito{"pesoVoltaADoisNoNonoDigito", "100000000", 9, false, "9"},
                    // Letters count as their code minus 48: A is 17.
                    CasoDigito{"cnpjAlfanumerico", "12ABC34501DE", 9, false, "3"},
                    CasoDigito{"cnpjAlfanumericoSegundo", "12ABC34501DE3", 9, false, "5"}),
    [](const testing::TestParamInfo<CasoDigito>& info) { return std::string(info.param.nome); });

// The message quotes the first offending character; a space in the middle fails the same way.
TEST(DigitoModulo11, CaractereQueNaoEDigitoFalhaNaConversao) {
    try {
        DigitoModulo11("12a4", 9, false);
        FAIL() << "no error";
    } catch (const core::ConvertError& e) {
        EXPECT_STREQ(e.what(), "'a' is not a valid integer value");
    }
    EXPECT_THROW(DigitoModulo11("1 2", 9, false), core::ConvertError);
}

// A width of zero or less leaves the text unchanged apart from blank removal; text already at or
// over the width is never cut.
TEST(CompletaZerosEsquerda, Casos) {
    struct {
        const char* texto;
        int largura;
        const char* esperado;
    } const casos[] = {
        {"123", 6, "000123"},
        {"1234567", 6, "1234567"},
        {"123456", 6, "123456"},
        {"", 3, "000"},
        {"123", 0, "123"},
        {"123", -2, "123"},
        {"  ", 2, ""},
        // The zeros are counted before the blanks go, so the result is shorter than the width.
        {" 12 ", 6, "0012"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(CompletaZerosEsquerda(c.texto, c.largura), c.esperado)
            << '"' << c.texto << "\" " << c.largura;
    }
}

// FormataCNPJ writes the result back into its argument as well as returning it, so both are
// checked. Punctuation is dropped, letters are uppercased and the result is zero-padded to 14
// characters. The 17-character input with three leading zeros formats the same as its 14-character
// form.
TEST(FormataCNPJ, Casos) {
    struct {
        const char* entrada;
        const char* esperado;
    } const casos[] = {
        {"12.345.678/0001-90", "12.345.678/0001-90"},
        {"12345678000190", "12.345.678/0001-90"},
        {"191", "00.000.000/0001-91"},
        {"12345678901", "00.012.345/6789-01"}, // a CPF
        {"12.ABC.345/01DE-35", "12.ABC.345/01DE-35"},
        {"12abc34501de35", "12.ABC.345/01DE-35"},
        {"00012ABC34501DE35", "12.ABC.345/01DE-35"},
        {"ab1c2", "00.000.000/0AB1-C2"},
    };
    for (const auto& c : casos) {
        std::string cnpj = c.entrada;
        EXPECT_EQ(FormataCNPJ(cnpj), c.esperado) << c.entrada;
        EXPECT_EQ(cnpj, c.esperado) << c.entrada;
    }
}

// FormataCPF pads to 11 digits and accepts input that is already punctuated.
TEST(FormataCPF, Casos) {
    EXPECT_EQ(FormataCPF("52998224725"), "529.982.247-25");
    EXPECT_EQ(FormataCPF("529.982.247-25"), "529.982.247-25");
    EXPECT_EQ(FormataCPF("191"), "000.000.001-91");
}

// With the punctuation removed nothing convertible remains, and FormataCNPJ throws rather than
// returning zeros.
TEST(FormataCNPJ, SemDigitoNemLetraFalhaNaConversao) {
    std::string cnpj = "./-";
    EXPECT_THROW(FormataCNPJ(cnpj), core::ConvertError);
}

} // namespace
} // namespace vorta::common
