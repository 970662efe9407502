// Field-table layouts: labels assembled from a layout's registers and fields, written to a label file (or,
// with a Unicode field, sent as one text) and printed to the port or the print queue.

#include "labels/LayoutCampos.h"

#include "common/Parametros.h"
#include "common/ServerLookups.h"
#include "labels/ParametrosLayout.h"
#include "labels/U_GeraEtiquetaProducao.h"
#include "platform/core/DateTimeFormat.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Text.h"
#include "platform/print/Impressao.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <system_error>

namespace vorta::labels {

namespace {

// The name of a column of the data statement as a quoted identifier.
std::string Identificador(std::string_view nome) {
    return "\"" + core::StringReplace(nome, "\"", "\"\"") + "\"";
}

enum class Genero { Numero, DataHora, Texto, Outro };

Genero GeneroDe(db::FieldType tipo) {
    switch (tipo) {
    case db::FieldType::Integer:
    case db::FieldType::Float:
        return Genero::Numero;
    case db::FieldType::Date:
    case db::FieldType::DateTime:
        return Genero::DataHora;
    case db::FieldType::String:
    case db::FieldType::Memo:
    // A column whose first value is null has no type of its own here; the server would give it its
    // declared one, and nulls print as nothing whatever the type.
    case db::FieldType::Unknown:
        return Genero::Texto;
    default:
        return Genero::Outro;
    }
}

// What a register's column is called before the layer's "_1", "_2"... of repeated names.
std::string Chave(const std::string& nome) {
    return nome.substr(0, nome.find('_'));
}

struct FechaArquivo {
    void operator()(std::FILE* arquivo) const { std::fclose(arquivo); }
};
using Arquivo = std::unique_ptr<std::FILE, FechaArquivo>;

// The folder of the label files, created when missing.
std::filesystem::path PastaEtiquetas() {
    std::error_code erro;
    std::filesystem::path pasta = std::filesystem::temp_directory_path(erro);
    if (erro)
        pasta = "/tmp";
    pasta /= "VORTA";
    std::filesystem::create_directories(pasta);
    return pasta;
}

// Creates the label file of the box, claiming its name: "etiqueta_" + box number, or, while that name is
// taken (a file left by an earlier label, another job's), with the time after it. A box number cannot lead
// the file out of its folder.
Arquivo CriaArquivoEtiqueta(const std::filesystem::path& pasta, const std::string& numeroCaixa,
                            std::filesystem::path& caminho) {
    std::string base = "etiqueta_" + numeroCaixa;
    for (char& c : base)
        if (c == '/' || c == '\0')
            c = '_';
    constexpr int kRenomeacoes = 11;
    for (int tentativa = 0; tentativa <= kRenomeacoes; ++tentativa) {
        std::string nome = base;
        if (tentativa > 0)
            nome += core::FormatDateTime("DDMMYY_HH_NN_SS", core::Now()) +
                    (tentativa > 1 ? "_" + std::to_string(tentativa) : std::string());
        caminho = pasta / nome;
        if (Arquivo arquivo{std::fopen(caminho.c_str(), "wbx")})
            return arquivo;
        if (errno != EEXIST)
            throw std::runtime_error("Não foi possível criar o arquivo de impressão \"" + caminho.string() +
                                     "\": " + std::generic_category().message(errno));
    }
    throw std::runtime_error("Não foi possível criar o arquivo de impressão \"" + caminho.string() +
                             "\": o nome já está em uso.");
}

} // namespace

std::string LiteralTexto(std::string_view texto) {
    return "'" + core::StringReplace(texto, "'", "''") + "'";
}

void MontaColunaLayout(std::string& lista, const CampoLayout& campo, db::FieldType tipoColuna,
                       bool& unicode) {
    const std::string& t = campo.tamanho;
    const std::string& o = campo.ordemRegistro;
    std::string expressao;
    if (campo.tipo != "V" && campo.tipo != "U") {
        const std::string q = LiteralTexto(campo.conteudo);
        if (campo.fixo && !campo.eliminaEspaco)
            expressao = " RPAD(" + q + ", " + t + ") AS X" + o;
        else if (campo.eliminaEspaco)
            expressao = " TRIM(" + q + ") AS X" + o;
        else
            expressao = q + " AS X" + o;
    } else {
        std::string s;
        if (campo.tipo == "U") {
            s = "UNICODE";
            unicode = true;
        }
        const std::string c = Identificador(campo.conteudo);
        const std::string f = LiteralTexto(campo.formato);
        const std::string n = ", 'NLS_NUMERIC_CHARACTERS='',.''')";
        const bool fixo = campo.fixo;
        const bool trim = campo.eliminaEspaco;
        switch (GeneroDe(tipoColuna)) {
        case Genero::Numero:
            if (fixo && !trim)
                expressao = " RPAD(TRIM(TO_CHAR(" + c + ", " + f + n + "), " + t + ") AS X" + o + s;
            else if (fixo)
                expressao = " TRIM(TO_CHAR(" + c + ", " + f + n + ") AS X" + o + s;
            else if (!trim)
                expressao = " TO_CHAR(" + c + ", " + f + n + " AS X" + o + s;
            else
                expressao = " TRIM( TO_CHAR(" + c + ", " + f + n + ") AS X" + o + s;
            break;
        case Genero::DataHora:
            if (fixo && !trim)
                expressao = " RPAD(TO_CHAR(" + c + " , " + f + "), " + t + ") AS X" + o + s;
            else if (fixo)
                expressao = " TRIM(TO_CHAR(" + c + " , " + f + ")) AS X" + o + s;
            else if (!trim)
                expressao = " TO_CHAR(" + c + " , " + f + ") AS X" + o + s;
            else
                expressao = " TRIM( TO_CHAR(" + c + " , " + f + ")) AS X" + o + s;
            break;
        case Genero::Texto:
            if (fixo && !trim)
                expressao = " RPAD(" + c + ", " + t + ") AS X" + o + s;
            else if (trim)
                expressao = " TRIM(" + c + ") AS X" + o + s;
            else
                expressao = " " + c + " AS X" + o + s;
            break;
        case Genero::Outro:
            break;
        }
    }
    if (core::Trim(expressao).empty())
        return;
    lista = lista.empty() ? "SELECT " + expressao : lista + ", " + "\r" + expressao;
}

ComandoLayout MontaComandoLayout(double idLayout, const std::string& sqlDados, db::Query& dados,
                                 const std::string& banco, db::Session& sessao) {
    db::Query campos(banco, sessao);
    campos.SQL().Add("SELECT /*PRG #8214*/ r.ordem ordem_registro       , l.ID_LAYOUT_EXP_CAMPO       , "
                     "l.ID_LAYOUT_EXP_REGISTRO       , l.ORDEM       , l.TIPO       , l.FORMATO       , "
                     "l.TAMANHO       , l.CONTEUDO       , l.NOME       , l.ELIMINA_ESPACO_VAZIO       , "
                     "r.FIXO    FROM VORTA_VEN.LAYOUT_EXP_CAMPO l,         vorta_ven.layout_exp_registro r   "
                     "WHERE l.id_layout_exp_registro = r.id_layout_exp_registro     AND r.id_layout_exp = "
                     ":id_layout_exp   ORDER BY r.ordem, l.ordem");
    campos.ParamByName("id_layout_exp").SetAsFloat(idLayout);
    campos.Open();
    ComandoLayout comando;
    std::string lista;
    const auto numeroTexto = [](db::Field& campo) {
        return campo.IsNull() ? std::string() : core::FloatToStr(campo.AsFloat());
    };
    for (; !campos.Eof(); campos.Next()) {
        CampoLayout campo;
        campo.tipo = campos.FieldByName("TIPO").AsString();
        campo.conteudo = campos.FieldByName("CONTEUDO").AsString();
        campo.formato = campos.FieldByName("FORMATO").AsString();
        campo.tamanho = numeroTexto(campos.FieldByName("TAMANHO"));
        campo.ordemRegistro = numeroTexto(campos.FieldByName("ORDEM_REGISTRO"));
        campo.fixo = campos.FieldByName("FIXO").AsInteger() == 1;
        campo.eliminaEspaco = campos.FieldByName("ELIMINA_ESPACO_VAZIO").AsInteger() == 1;
        const bool coluna = campo.tipo == "V" || campo.tipo == "U";
        const db::FieldType tipo =
            coluna ? dados.FieldByName(campo.conteudo).DataType() : db::FieldType::Unknown;
        MontaColunaLayout(lista, campo, tipo, comando.unicode);
    }
    comando.texto =
        lista.empty() ? "SELECT NULL LINHA FROM (" + sqlDados + ")" : lista + "   FROM (" + sqlDados + ")";
    return comando;
}

ComandoLayout AbreLayoutCampos(double idLayout, const std::string& sqlDados, const TEtiqueta& etiqueta,
                               const std::string& banco, db::Session& sessao, db::Query& dados,
                               db::Query& composto) {
    dados.SQL().Clear();
    dados.SQL().Add(sqlDados);
    DefineParametrosCampos(dados.Params(), etiqueta, sessao);
    dados.Open();
    ComandoLayout comando = MontaComandoLayout(idLayout, sqlDados, dados, banco, sessao);
    composto.SQL().Clear();
    composto.SQL().Add(comando.texto);
    for (std::size_t i = 0; i < dados.Params().Count(); ++i) {
        const db::Param& original = dados.Params()[i];
        if (db::Param* parametro = composto.Params().FindParam(original.Name())) {
            parametro->SetDataType(original.DataType());
            if (original.IsNull())
                parametro->Clear();
            else
                parametro->SetValue(original.Value());
        }
    }
    composto.Open();
    return comando;
}

std::vector<std::string> LinhasEtiqueta(db::Query& composto) {
    std::vector<std::string> linhas;
    const std::size_t colunas = composto.FieldCount();
    for (composto.First(); !composto.Eof(); composto.Next()) {
        std::string linha;
        std::string anterior = colunas > 0 ? Chave(composto.Fields(0).FieldName()) : std::string();
        for (std::size_t c = 0; c < colunas; ++c) {
            db::Field& campo = composto.Fields(c);
            const std::string chave = Chave(campo.FieldName());
            if (chave != anterior) {
                linhas.push_back(core::Trim(linha));
                linha.clear();
            }
            linha += campo.AsString();
            anterior = chave;
        }
        linhas.push_back(core::Trim(linha));
    }
    return linhas;
}

std::string TextoEtiquetaUnicode(db::Query& composto) {
    std::string texto;
    for (composto.First(); !composto.Eof(); composto.Next())
        for (std::size_t c = 0; c < composto.FieldCount(); ++c) {
            db::Field& campo = composto.Fields(c);
            texto += campo.FieldName().find("UNICODE") != std::string::npos
                         ? common::HexParaTexto(campo.AsString())
                         : campo.AsString();
        }
    return texto;
}

bool TGeraEtiquetaTesteira::ImprimeLayoutCampos(db::Query& layout) {
    const double idLayout = layout.FieldByName("ID_LAYOUT_EXP").AsFloat();
    const std::string id = core::FloatToStr(idLayout);
    std::filesystem::path caminho;
    // The label file goes with the label, whatever happens to it.
    struct RemoveArquivo {
        const std::filesystem::path& caminho;
        ~RemoveArquivo() {
            std::error_code erro;
            if (!caminho.empty())
                std::filesystem::remove(caminho, erro);
        }
    } remove{caminho};
    bool escrito = false;
    bool impressa = false;
    Impressaodll = false;
    try {
        Arquivo arquivo = CriaArquivoEtiqueta(PastaEtiquetas(), etiqueta.numeroCaixa, caminho);
        if (layout.FieldByName("ATIVO").AsInteger() == 0) {
            const std::string texto =
                "O Layout Informado(" + id + ") encontra-se inativo! Por favor, verifique!";
            Mensagem(texto, 20, true);
            throw std::runtime_error(texto);
        }

        const std::string fixa = core::Trim(etiqueta.sqlFixaImpressao);
        const std::string sqlDados = fixa.empty() ? layout.FieldByName("SQL").AsString() : fixa;
        db::Query dados(dataBaseNameThread, Sessao());
        db::Query composto(dataBaseNameThread, Sessao());
        Impressaodll =
            AbreLayoutCampos(idLayout, sqlDados, etiqueta, dataBaseNameThread, Sessao(), dados, composto)
                .unicode;

        if (composto.IsEmpty()) {
            std::string texto =
                "Etiqueta não impressa, faça a pesagem novamente.Layout (" + id + ") ! Parametros: ";
            for (std::size_t i = 0; i < dados.Params().Count(); ++i)
                texto += dados.Params()[i].Name() + " = " + dados.Params()[i].AsString() + "\r";
            texto += "Total parametros: " + std::to_string(dados.Params().Count());
            CancelaLoteEntrada("02-" + texto);
            Mensagem(texto, 20, true);
        } else if (Impressaodll) {
            const std::string texto = TextoEtiquetaUnicode(composto);
            arquivo.reset();
            try {
                print::EnviaParaImpressora(texto, etiqueta.portaImpressora);
                impressa = true;
            } catch (const std::exception& erro) {
                // A label that did not reach its printer is reported and leaves no lot behind.
                Mensagem(erro.what(), 20, true);
                CancelaLoteEntrada("04-Falha na impressão");
            }
        } else {
            for (const std::string& linha : LinhasEtiqueta(composto)) {
                const std::string bytes = core::Utf8ToWindows1252(linha) + "\r\n";
                if (std::fwrite(bytes.data(), 1, bytes.size(), arquivo.get()) != bytes.size())
                    throw std::runtime_error("Problemas ao gravar o arquivo de impressão \"" +
                                             caminho.string() + "\"!");
            }
            escrito = std::fclose(arquivo.release()) == 0;
        }
    } catch (const std::exception& erro) {
        escrito = false;
        const std::string texto = "Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\r" + id +
                                  " - " + layout.FieldByName("DESCRICAO").AsString() + "!" + "\r" + "\r" +
                                  erro.what();
        Mensagem(texto, 9, true);
        CancelaLoteEntrada("03-" + texto);
    }

    if (idLayout != 0)
        common::AtualizaDataUtilizacaoLayout(dataBaseNameThread, idLayout, Sessao());
    if (escrito) {
        const int resultado = etiqueta.usaSpoolImpressora
                                  ? ImprimeArquivoSpool(caminho, "")
                                  : ImprimeArquivoPorta(caminho, etiqueta.portaImpressora);
        impressa = resultado == 0;
        if (!impressa)
            CancelaLoteEntrada("04-Falha na impressão");
    }
    // The registry says the animal's label was printed: only once it was.
    if (impressa && etiqueta.setaImpressaoClassificacaoFinalRastreabilidade &&
        !core::Trim(etiqueta.cracha).empty())
        MarcaRegistroAbate(etiqueta);
    Impressaodll = false;
    etiquetaImpressa = impressa;
    return impressa;
}

void TGeraEtiquetaTesteira::MarcaRegistroAbate(const TEtiqueta& pedido) {
    db::Query marca(dataBaseNameThread, Sessao());
    if (pedido.seta2ViaImpressa)
        for (const char* linha :
             {"BEGIN ", "   UPDATE VORTA_PEC.REGISTRO_ABATE        ", "      SET SEGUNDA_VIA = 1,  ",
              "          USUARIO_SEGUNDA_VIA = TRIM(USER)  ",
              "    WHERE SUBSTR(CRACHA,1,4) = SUBSTR(:CRACHA,1,4)",
              "      AND DATA_ABATE     = :DATA_ABATE  ", "      AND CODIGO_EMPRESA = :CODIGO_EMPRESA ",
              "      AND NVL(IMPRIMIU,0) = 1; ", "    IF SQL%NOTFOUND THEN ",
              "       UPDATE VORTA_PEC.REGISTRO_ABATE ", "          SET IMPRIMIU = 1 ",
              "        WHERE SUBSTR(CRACHA,1,4) = SUBSTR(:CRACHA,1,4) ",
              "          AND DATA_ABATE     = :DATA_ABATE ",
              "          AND CODIGO_EMPRESA = :CODIGO_EMPRESA; ", "    END IF; ", "END; "})
            marca.SQL().Add(linha);
    else
        for (const char* linha :
             {"UPDATE VORTA_PEC.REGISTRO_ABATE  ", "   SET IMPRIMIU = 1  ",
              " WHERE SUBSTR(CRACHA,1,4) = SUBSTR(:CRACHA,1,4) ", "   AND DATA_ABATE     = :DATA_ABATE  ",
              "   AND CODIGO_EMPRESA = :CODIGO_EMPRESA "})
            marca.SQL().Add(linha);
    marca.ParamByName("CRACHA").SetAsString(pedido.cracha);
    common::ValorOuNulo(marca.ParamByName("DATA_ABATE"), db::FieldType::Date, pedido.dataAbate);
    common::NumeroOuNulo(marca.ParamByName("CODIGO_EMPRESA"), pedido.codigoEmpresa);
    marca.ExecSQL();
}

int TGeraEtiquetaTesteira::ImprimeArquivoPorta(const std::filesystem::path& arquivo,
                                               const std::string& porta) {
    disparaSomErro = false;
    if (!std::filesystem::exists(arquivo)) {
        disparaSomErro = true;
        return 1;
    }
    try {
        const std::string texto = print::LeArquivoImpressao(arquivo);
        if (!texto.empty())
            print::EnviaTextoArquivoPorta(texto, porta);
    } catch (const std::exception& erro) {
        Mensagem(erro.what(), 20, true);
    }
    return disparaSomErro ? 1 : 0;
}

int TGeraEtiquetaTesteira::ImprimeArquivoSpool(const std::filesystem::path& arquivo,
                                               const std::string& impressora) {
    try {
        print::EnviaArquivoFila(arquivo, impressora);
        return 0;
    } catch (const print::ErroImpressora& erro) {
        Mensagem(erro.what(), 9, true);
        return erro.Codigo() != 0 ? erro.Codigo() : 1;
    } catch (const std::exception& erro) {
        Mensagem(erro.what(), 9, true);
        return 1;
    }
}

} // namespace vorta::labels
