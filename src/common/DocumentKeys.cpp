#include "common/DocumentKeys.h"

#include "platform/core/DateTimeFormat.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/NumberFormat.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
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

} // namespace

std::string FormataCNPJ(std::string& cnpj) {
    std::string digitos;
    for (char c : cnpj) {
        if (c >= '0' && c <= '9') {
            digitos += c;
        }
    }
    const std::string valor = std::to_string(core::StrToInt64(digitos));
    const std::string numero = std::string(valor.size() < 14 ? 14 - valor.size() : 0, '0') + valor;
    cnpj = numero.substr(0, 2) + "." + numero.substr(2, 3) + "." + numero.substr(5, 3) + "/" +
           numero.substr(8, 4) + "-" + numero.substr(12, 2);
    return cnpj;
}

std::string DigitoModulo11(std::string_view digitos, int pesoMaximo, bool modoResto) {
    int soma = 0;
    int peso = 2;
    const auto inicios = InicioCaracteres(digitos);
    for (std::size_t i = inicios.size() - 1; i-- > 0;) {
        const std::string_view caractere = digitos.substr(inicios[i], inicios[i + 1] - inicios[i]);
        if (caractere.size() != 1 || caractere[0] < '0' || caractere[0] > '9') {
            throw core::ConvertError("'" + std::string(caractere) + "' is not a valid integer value");
        }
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
        return {};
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
