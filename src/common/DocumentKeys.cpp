#include "common/DocumentKeys.h"

#include "platform/core/DateTimeFormat.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/NumberFormat.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace vorta::common {

namespace {

constexpr std::string_view FimLinha = "\r\n";
constexpr std::size_t TamanhoChave = 44;

std::size_t TamanhoSequenciaUtf8(unsigned char lead) {
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    if (lead >= 0xC0) {
        return 2;
    }
    return 1;
}

// Byte offset of each character of a UTF-8 text, plus the end.
std::vector<std::size_t> InicioCaracteres(std::string_view texto) {
    std::vector<std::size_t> inicios;
    for (std::size_t i = 0; i < texto.size();
         i += TamanhoSequenciaUtf8(static_cast<unsigned char>(texto[i]))) {
        inicios.push_back(i);
    }
    inicios.push_back(texto.size());
    return inicios;
}

std::size_t ContaCaracteres(std::string_view texto) {
    return InicioCaracteres(texto).size() - 1;
}

// Characters `inicio` to `fim` (counted from 1) of a key already known to be 44 characters long.
class Chave {
public:
    explicit Chave(std::string_view texto) : texto_(texto), inicios_(InicioCaracteres(texto)) {}
    std::string_view Posicoes(std::size_t inicio, std::size_t fim) const {
        return texto_.substr(inicios_[inicio - 1], inicios_[fim] - inicios_[inicio - 1]);
    }
    int Numero(std::size_t inicio, std::size_t fim) const { return core::StrToInt(Posicoes(inicio, fim)); }

private:
    std::string_view texto_;
    std::vector<std::size_t> inicios_;
};

bool SerieSemComparacaoCnpj(const Chave& chave) {
    std::int32_t serie = 0;
    return core::TryStrToInt(chave.Posicoes(23, 25), serie) && serie >= 890 && serie <= 899;
}

bool Digito(char c) {
    return c >= '0' && c <= '9';
}

// A character of an alphanumeric CNPJ: a digit or an upper-case letter.
bool Alfanumerico(char c) {
    return Digito(c) || (c >= 'A' && c <= 'Z');
}

bool SoDigitos(std::string_view texto) {
    return std::all_of(texto.begin(), texto.end(), Digito);
}

// A person issues in the series 910 to 969, with "000" and the 11 digits of the CPF as the registry number.
bool EmitenteCpf(const Chave& chave) {
    std::int32_t serie = 0;
    return core::TryStrToInt(chave.Posicoes(23, 25), serie) && serie >= 910 && serie <= 969 &&
           chave.Posicoes(7, 9) == "000";
}

// The documents whose keys share the NF-e's layout, by model.
std::string Documento(int modelo) {
    switch (modelo) {
    case 55:
        return "NF-e";
    case 57:
        return "CT-e";
    case 58:
        return "MDF-e";
    case 59:
        return "CF-e SAT";
    case 63:
        return "BP-e";
    case 65:
        return "NFC-e";
    case 66:
        return "NF3e";
    case 67:
        return "CT-e OS";
    default:
        return "outro documento";
    }
}

// The states' codes of the IBGE, which open every key.
bool EstadoExiste(int codigo) {
    constexpr int Estados[] = {11, 12, 13, 14, 15, 16, 17, 21, 22, 23, 24, 25, 26, 27,
                               28, 29, 31, 32, 33, 35, 41, 42, 43, 50, 51, 52, 53};
    return std::find(std::begin(Estados), std::end(Estados), codigo) != std::end(Estados);
}

bool DigitosConferem(std::string_view numero, int pesoMaximo) {
    const std::string_view corpo = numero.substr(0, numero.size() - 2);
    const std::string primeiro = DigitoModulo11(corpo, pesoMaximo, false);
    return numero.substr(numero.size() - 2) ==
           primeiro + DigitoModulo11(std::string(corpo) + primeiro, pesoMaximo, false);
}

// What is wrong with the key itself, before it is compared with any invoice: a key of another document than
// `modelo` (0: any), a state or month that does not exist, an issuer's registry number whose check digits
// are wrong. Empty when nothing is.
std::string EstruturaInvalida(const Chave& partes, int modelo) {
    // Only the issuer's CNPJ, in its first 12 positions, may hold letters.
    if (!SoDigitos(partes.Posicoes(1, 6)) || !SoDigitos(partes.Posicoes(19, 43)) ||
        !std::all_of(partes.Posicoes(7, 18).begin(), partes.Posicoes(7, 18).end(), Alfanumerico)) {
        return "Chave de Acesso Inválida!";
    }
    const int modeloChave = partes.Numero(21, 22);
    if (modelo != 0 && modeloChave != modelo) {
        return "Chave de Acesso de " + Documento(modeloChave) + " (modelo " +
               std::string(partes.Posicoes(21, 22)) + "), não de " + Documento(modelo) + " (modelo " +
               std::to_string(modelo) + ")!";
    }
    if (!EstadoExiste(partes.Numero(1, 2))) {
        return "Chave de Acesso com código de Estado inexistente (" + std::string(partes.Posicoes(1, 2)) +
               ")!";
    }
    const int mes = partes.Numero(5, 6);
    if (mes < 1 || mes > 12) {
        return "Chave de Acesso com Mês de emissão inválido (" + std::string(partes.Posicoes(5, 6)) + ")!";
    }
    std::string emitente = EmitenteChaveAcesso(partes.Posicoes(1, 44));
    if (emitente.size() == 11 && !DigitosConferem(emitente, 11)) {
        return "Chave de Acesso com CPF do emitente inválido (" + FormataCPF(emitente) + ")!";
    }
    if (emitente.size() == 14 && !DigitosConferem(emitente, 9)) {
        return "Chave de Acesso com CNPJ do emitente inválido (" + FormataCNPJ(emitente) + ")!";
    }
    return {};
}

} // namespace

std::string FormataCNPJ(std::string& cnpj) {
    std::string caracteres;
    for (char c : cnpj) {
        const char maiuscula = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        if (Alfanumerico(maiuscula)) {
            caracteres += maiuscula;
        }
    }
    std::string numero;
    if (SoDigitos(caracteres)) {
        // Digits are read as a number (nothing to read fails), which drops the zeros in front.
        numero = std::to_string(core::StrToInt64(caracteres));
    } else {
        numero = caracteres.substr(std::min(caracteres.find_first_not_of('0'), caracteres.size() - 14));
    }
    numero.insert(0, numero.size() < 14 ? 14 - numero.size() : 0, '0');
    cnpj = numero.substr(0, 2) + "." + numero.substr(2, 3) + "." + numero.substr(5, 3) + "/" +
           numero.substr(8, 4) + "-" + numero.substr(12, 2);
    return cnpj;
}

std::string FormataCPF(std::string_view cpf) {
    std::string digitos;
    std::copy_if(cpf.begin(), cpf.end(), std::back_inserter(digitos), Digito);
    digitos.insert(0, digitos.size() < 11 ? 11 - digitos.size() : 0, '0');
    return digitos.substr(0, 3) + "." + digitos.substr(3, 3) + "." + digitos.substr(6, 3) + "-" +
           digitos.substr(9);
}

std::string EmitenteChaveAcesso(std::string_view chave) {
    const Chave partes(chave);
    return std::string(EmitenteCpf(partes) ? partes.Posicoes(10, 20) : partes.Posicoes(7, 20));
}

std::string DigitoModulo11(std::string_view digitos, int pesoMaximo, bool modoResto) {
    int soma = 0;
    int peso = 2;
    const auto inicios = InicioCaracteres(digitos);
    for (std::size_t i = inicios.size() - 1; i-- > 0;) {
        const std::string_view caractere = digitos.substr(inicios[i], inicios[i + 1] - inicios[i]);
        if (caractere.size() != 1 || !Alfanumerico(caractere[0])) {
            throw core::ConvertError(caractere, "integer value");
        }
        // A letter of an alphanumeric CNPJ counts as its character code minus 48, as a digit does.
        soma += (caractere[0] - '0') * peso;
        peso = peso >= pesoMaximo ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    if (modoResto) {
        return std::to_string(resto);
    }
    return resto <= 1 ? "0" : std::to_string(11 - resto);
}

std::string CompletaZerosEsquerda(std::string_view texto, int largura) {
    const auto zeros =
        static_cast<std::ptrdiff_t>(largura) - static_cast<std::ptrdiff_t>(ContaCaracteres(texto));
    const auto fim = texto.find_last_not_of(' ');
    texto = fim == std::string_view::npos ? std::string_view{} : texto.substr(0, fim + 1);
    texto.remove_prefix(std::min(texto.find_first_not_of(' '), texto.size()));
    return std::string(static_cast<std::size_t>(std::max<std::ptrdiff_t>(zeros, 0)), '0') +
           std::string(texto);
}

std::string ValidaChaveAcesso(std::string_view chave, int uf, std::string_view cnpj,
                              core::TDateTime dataEmissao, int modelo, int serie, int numero,
                              std::string_view cnpjAlternativo) {
    if (ContaCaracteres(chave) != TamanhoChave) {
        return "Chave de Acesso deve possuir 44 dígitos" + std::string(FimLinha);
    }
    const Chave partes(chave);
    if (partes.Posicoes(44, 44) != DigitoModulo11(partes.Posicoes(1, 43), 9, false)) {
        return "Chave de Acesso Inválida!" + std::string(FimLinha);
    }
    if (cnpj.empty()) {
        const std::string estrutura = EstruturaInvalida(partes, modelo);
        return estrutura.empty() ? estrutura : estrutura + std::string(FimLinha);
    }

    std::string achados;
    const auto anota = [&achados](bool falhou, std::string_view mensagem) {
        if (falhou) {
            achados.append(mensagem).append(FimLinha);
        }
    };
    const auto settings = core::CurrentFormatSettings();
    const std::string_view cnpjChave = partes.Posicoes(7, 20);
    anota(partes.Numero(1, 2) != uf, "   Estado inválido");
    anota(partes.Posicoes(5, 6) != core::FormatDateTime("mm", dataEmissao, *settings), "   Mês Inválido");
    anota(partes.Posicoes(3, 4) != core::FormatDateTime("yy", dataEmissao, *settings), "   Ano Inválido");
    anota(cnpjChave != CompletaZerosEsquerda(cnpj, 14) && !cnpjAlternativo.empty() &&
              cnpjChave != cnpjAlternativo && !SerieSemComparacaoCnpj(partes),
          "   CNPJ/CPF inválido");
    anota(partes.Numero(21, 22) != modelo, "   Modelo inválido");
    anota(partes.Numero(23, 25) != serie, "   Série inválida");
    anota(partes.Numero(26, 34) != numero, "   Número inválido");
    if (achados.empty()) {
        return {};
    }
    return "Divergencia entre Chave de Acesso e Informação Digitada na Nota: " + std::string(FimLinha) +
           achados + "Por Favor Corrija a Informação e Tente Novamente!";
}

} // namespace vorta::common
