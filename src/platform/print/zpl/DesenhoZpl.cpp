#include "platform/print/zpl/DesenhoZpl.h"

#include "platform/core/Text.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <charconv>
#include <functional>
#include <memory>
#include <optional>
#include <zint.h>

namespace vorta::print::zpl {

namespace {

// Largest side of a label drawn without ^PW and ^LL, in inches.
constexpr int kMaiorLadoPolegadas = 24;

std::vector<std::string_view> Separa(std::string_view texto) {
    std::vector<std::string_view> partes;
    std::size_t inicio = 0;
    while (true) {
        const std::size_t virgula = texto.find(',', inicio);
        partes.push_back(texto.substr(inicio, virgula == std::string_view::npos ? std::string_view::npos
                                                                                : virgula - inicio));
        if (virgula == std::string_view::npos)
            return partes;
        inicio = virgula + 1;
    }
}

std::string_view Parte(const std::vector<std::string_view>& partes, std::size_t i) {
    return i < partes.size() ? partes[i] : std::string_view();
}

int Inteiro(const std::vector<std::string_view>& partes, std::size_t i, int padrao) {
    const std::string_view parte = Parte(partes, i);
    int valor = 0;
    const auto [fim, erro] = std::from_chars(parte.data(), parte.data() + parte.size(), valor);
    return erro == std::errc() && fim != parte.data() ? valor : padrao;
}

char Letra(const std::vector<std::string_view>& partes, std::size_t i, char padrao) {
    const std::string_view parte = Parte(partes, i);
    return parte.empty() ? padrao : core::UpperAscii(parte[0]);
}

struct Fonte {
    char nome = 'A';
    char orientacao = 'N';
    int altura = 9;
    int largura = 5;
};

struct Barras {
    std::string comando; // "BC", "B2", "BE", "BQ", "BX"
    std::vector<std::string> parametros;
};

struct Caixa {
    int largura = 1;
    int altura = 1;
    int espessura = 1;
    bool branca = false;
    int arredondamento = 0;
};

struct Bloco {
    int largura = 0;
    int linhas = 1;
    int espacamento = 0;
    char justificacao = 'L';
};

// The field being described, from its origin to ^FS.
struct Campo {
    int x = 0;
    int y = 0;
    bool tipografico = false; // ^FT: y is the baseline (text) or the bottom (barcodes, boxes)
    std::optional<Fonte> fonte;
    std::optional<Barras> barras;
    std::optional<Caixa> caixa;
    std::optional<Bloco> bloco;
    bool reverso = false;
    char indicadorHex = 0;
    std::string dados;
};

using Desenho = std::function<void(QPainter&)>;

class Desenhista {
public:
    explicit Desenhista(int dpi) : dpi_(dpi) {}

    EtiquetaDesenhada Desenha(std::string_view zpl) {
        Percorre(zpl);
        EtiquetaDesenhada resultado;
        resultado.copias = copias_;
        resultado.naoDesenhados = std::move(naoDesenhados_);
        const int maior = kMaiorLadoPolegadas * dpi_;
        const int largura = std::clamp(
            larguraEtiqueta_ > 0 ? larguraEtiqueta_ : Extensao(limites_.right(), limites_.left()), 1, maior);
        const int altura = std::clamp(comprimentoEtiqueta_ > 0 ? comprimentoEtiqueta_
                                                               : Extensao(limites_.bottom(), limites_.top()),
                                      1, maior);
        resultado.imagem = QImage(largura, altura, QImage::Format_RGB32);
        resultado.imagem.fill(Qt::white);
        QPainter pintor(&resultado.imagem);
        for (const Desenho& desenho : desenhos_) {
            pintor.save();
            desenho(pintor);
            pintor.restore();
        }
        return resultado;
    }

private:
    // What a label without its size needs: up to its farthest ink, with a margin like its nearest one.
    int Extensao(int fim, int inicio) const {
        return limites_.isEmpty() ? dpi_ : fim + 1 + std::max(0, std::min(inicio, dpi_ / 4));
    }

    void Percorre(std::string_view zpl) {
        std::string texto;
        texto.reserve(zpl.size());
        for (char c : zpl)
            if (c != '\r' && c != '\n')
                texto += c;
        bool dentro = false;
        std::size_t i = 0;
        while (i < texto.size()) {
            const char prefixo = texto[i];
            if (prefixo != '^' && prefixo != '~') {
                ++i;
                continue;
            }
            std::size_t fim = texto.find_first_of("^~", i + 1);
            if (fim == std::string::npos)
                fim = texto.size();
            const std::string_view comando(texto.data() + i, fim - i);
            i = fim;
            // Two letters name a command, except ^A, the font, whose second character names the font.
            const bool fonte = comando.size() >= 2 && core::UpperAscii(comando[1]) == 'A';
            const std::size_t tamanhoNome = fonte ? 2 : 3;
            if (comando.size() < tamanhoNome)
                continue;
            const std::string nome = core::UpperCase(comando.substr(0, tamanhoNome));
            const std::string_view argumentos = comando.substr(nome.size());
            if (nome == "^XA") {
                dentro = true;
                continue;
            }
            if (nome == "^XZ") {
                if (dentro)
                    return;
                continue;
            }
            Executa(nome, argumentos);
        }
    }

    void NaoDesenhado(const std::string& texto) {
        if (std::find(naoDesenhados_.begin(), naoDesenhados_.end(), texto) == naoDesenhados_.end())
            naoDesenhados_.push_back(texto);
    }

    void Executa(const std::string& nome, std::string_view argumentos) {
        const std::vector<std::string_view> p = Separa(argumentos);
        if (nome == "^A") {
            // ^Afo,h,w: the font's name is the character after the A.
            Fonte fonte = fontePadrao_;
            fonte.nome = argumentos.empty() ? fonte.nome : argumentos[0];
            const std::vector<std::string_view> resto =
                Separa(argumentos.empty() ? argumentos : argumentos.substr(1));
            fonte.orientacao = Letra(resto, 0, 'N');
            fonte.altura = Inteiro(resto, 1, fonte.altura);
            fonte.largura = Inteiro(resto, 2, fonte.altura);
            campo_.fonte = fonte;
        } else if (nome == "^CF") {
            if (!Parte(p, 0).empty())
                fontePadrao_.nome = Parte(p, 0)[0];
            fontePadrao_.altura = Inteiro(p, 1, fontePadrao_.altura);
            fontePadrao_.largura =
                Inteiro(p, 2, Parte(p, 1).empty() ? fontePadrao_.largura : fontePadrao_.altura);
        } else if (nome == "^FO" || nome == "^FT") {
            campo_.x = origemX_ + Inteiro(p, 0, 0);
            campo_.y = origemY_ + Inteiro(p, 1, 0);
            campo_.tipografico = nome == "^FT";
        } else if (nome == "^FD") {
            campo_.dados.append(argumentos);
        } else if (nome == "^FH") {
            campo_.indicadorHex = argumentos.empty() ? '_' : argumentos[0];
        } else if (nome == "^FB") {
            campo_.bloco =
                Bloco{Inteiro(p, 0, 0), std::max(1, Inteiro(p, 1, 1)), Inteiro(p, 2, 0), Letra(p, 3, 'L')};
        } else if (nome == "^FR") {
            campo_.reverso = true;
        } else if (nome == "^GB") {
            Caixa caixa;
            caixa.espessura = std::max(1, Inteiro(p, 2, 1));
            caixa.largura = std::max(caixa.espessura, Inteiro(p, 0, caixa.espessura));
            caixa.altura = std::max(caixa.espessura, Inteiro(p, 1, caixa.espessura));
            caixa.branca = Letra(p, 3, 'B') == 'W';
            caixa.arredondamento = std::clamp(Inteiro(p, 4, 0), 0, 8);
            campo_.caixa = caixa;
        } else if (nome == "^BY") {
            moduloBarras_ = std::clamp(Inteiro(p, 0, moduloBarras_), 1, 10);
            alturaBarras_ = Inteiro(p, 2, alturaBarras_);
        } else if (nome == "^BC" || nome == "^B2" || nome == "^BE" || nome == "^BQ" || nome == "^BX") {
            Barras barras{nome.substr(1), {}};
            for (std::string_view parte : p)
                barras.parametros.emplace_back(parte);
            campo_.barras = barras;
        } else if (nome == "^CI") {
            conjunto_ = Inteiro(p, 0, 0);
        } else if (nome == "^PQ") {
            copias_ = std::max(1, Inteiro(p, 0, 1));
        } else if (nome == "^LH") {
            origemX_ = Inteiro(p, 0, 0);
            origemY_ = Inteiro(p, 1, 0);
        } else if (nome == "^LL") {
            comprimentoEtiqueta_ = Inteiro(p, 0, 0);
        } else if (nome == "^PW") {
            larguraEtiqueta_ = Inteiro(p, 0, 0);
        } else if (nome == "^FS") {
            TerminaCampo();
        } else if (nome != "^FX") {
            NaoDesenhado(nome);
        }
    }

    // The field's data as text: ^FH's hexadecimal bytes, read in the label's character set.
    QString Dados(const Campo& campo) const {
        std::string bytes;
        const std::string& dados = campo.dados;
        for (std::size_t i = 0; i < dados.size(); ++i) {
            if (campo.indicadorHex != 0 && dados[i] == campo.indicadorHex && i + 2 < dados.size() &&
                core::HexDigitValue(dados[i + 1]) >= 0 && core::HexDigitValue(dados[i + 2]) >= 0) {
                bytes += static_cast<char>(core::HexDigitValue(dados[i + 1]) * 16 +
                                           core::HexDigitValue(dados[i + 2]));
                i += 2;
            } else {
                bytes += dados[i];
            }
        }
        return conjunto_ == 28 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
    }

    // Turns the painter so that a field of `tamanho`, drawn from (0, 0), stands at its origin the way the
    // orientation turns it.
    static void Orienta(QPainter& pintor, QPoint origem, char orientacao, QSize tamanho) {
        pintor.translate(origem);
        switch (orientacao) {
        case 'R':
            pintor.translate(tamanho.height(), 0);
            pintor.rotate(90);
            break;
        case 'I':
            pintor.translate(tamanho.width(), tamanho.height());
            pintor.rotate(180);
            break;
        case 'B':
            pintor.translate(0, tamanho.width());
            pintor.rotate(270);
            break;
        default:
            break;
        }
    }

    static QRect Area(QPoint origem, char orientacao, QSize tamanho) {
        const bool deitado = orientacao == 'R' || orientacao == 'B';
        return {origem, deitado ? tamanho.transposed() : tamanho};
    }

    void Adiciona(QRect area, Desenho desenho, bool reverso) {
        limites_ = limites_.united(area);
        desenhos_.push_back([desenho = std::move(desenho), reverso](QPainter& pintor) {
            if (reverso)
                pintor.setCompositionMode(QPainter::CompositionMode_Difference);
            desenho(pintor);
        });
    }

    QColor Tinta(bool reverso) const { return reverso ? Qt::white : Qt::black; }

    QFont FonteQt(const Fonte& fonte) const {
        QFont qfonte(QStringLiteral("Sans Serif"));
        qfonte.setStyleHint(QFont::SansSerif);
        qfonte.setBold(fonte.nome == '0');
        qfonte.setPixelSize(std::max(1, fonte.altura));
        // Font 0 of the printers is a bold condensed face: three quarters of a plain face's width.
        const int largura = fonte.nome == '0' ? 75 : 100;
        qfonte.setStretch(
            std::clamp(fonte.altura > 0 ? largura * fonte.largura / fonte.altura : largura, 1, 4000));
        return qfonte;
    }

    void TerminaCampo() {
        Campo campo = std::exchange(campo_, Campo{});
        if (campo.caixa)
            DesenhaCaixa(campo);
        else if (campo.barras)
            DesenhaBarras(campo);
        else if (!campo.dados.empty())
            DesenhaTexto(campo, campo.fonte.value_or(fontePadrao_), Dados(campo));
    }

    void DesenhaCaixa(const Campo& campo) {
        const Caixa caixa = *campo.caixa;
        const QPoint origem(campo.x, campo.tipografico ? campo.y - caixa.altura : campo.y);
        const QColor cor = campo.reverso ? Qt::white : (caixa.branca ? Qt::white : Qt::black);
        Adiciona(
            QRect(origem, QSize(caixa.largura, caixa.altura)),
            [caixa, origem, cor](QPainter& pintor) {
                const QRectF fora(origem, QSizeF(caixa.largura, caixa.altura));
                const double raio = caixa.arredondamento * std::min(caixa.largura, caixa.altura) / 16.0;
                QPainterPath contorno;
                contorno.addRoundedRect(fora, raio, raio);
                const QRectF dentro =
                    fora.adjusted(caixa.espessura, caixa.espessura, -caixa.espessura, -caixa.espessura);
                if (dentro.width() > 0 && dentro.height() > 0) {
                    QPainterPath vazio;
                    const double raioDentro = std::max(0.0, raio - caixa.espessura);
                    vazio.addRoundedRect(dentro, raioDentro, raioDentro);
                    contorno = contorno.subtracted(vazio);
                }
                pintor.fillPath(contorno, cor);
            },
            campo.reverso);
    }

    void DesenhaTexto(const Campo& campo, const Fonte& fonte, const QString& texto) {
        const QFont qfonte = FonteQt(fonte);
        const QFontMetrics medidas(qfonte);
        const QColor cor = Tinta(campo.reverso);
        const QPoint origem(campo.x, campo.tipografico ? campo.y - medidas.ascent() : campo.y);
        const char orientacao = fonte.orientacao;
        // Writes with `escreve` in the field's font and colour, turned to its orientation, in an area of
        // `tamanho` at the field's origin.
        const auto desenha = [&](QSize tamanho, Desenho escreve) {
            Adiciona(
                Area(origem, orientacao, tamanho),
                [=](QPainter& pintor) {
                    Orienta(pintor, origem, orientacao, tamanho);
                    pintor.setFont(qfonte);
                    pintor.setPen(cor);
                    escreve(pintor);
                },
                campo.reverso);
        };
        if (campo.bloco) {
            const Bloco bloco = *campo.bloco;
            const int alturaLinha = medidas.height() + bloco.espacamento;
            const QSize tamanho(bloco.largura > 0 ? bloco.largura : medidas.horizontalAdvance(texto),
                                alturaLinha * bloco.linhas);
            int alinhamento = Qt::TextWordWrap | Qt::AlignTop;
            alinhamento |= bloco.justificacao == 'C'   ? Qt::AlignHCenter
                           : bloco.justificacao == 'R' ? Qt::AlignRight
                           : bloco.justificacao == 'J' ? Qt::AlignJustify
                                                       : Qt::AlignLeft;
            QString quebrado = texto;
            quebrado.replace(QStringLiteral("\\&"), QStringLiteral("\n"));
            desenha(tamanho, [=](QPainter& pintor) {
                pintor.setClipRect(QRect(QPoint(0, 0), tamanho));
                pintor.drawText(QRect(QPoint(0, 0), tamanho), alinhamento, quebrado);
            });
            return;
        }
        const int linhaBase = medidas.ascent();
        desenha(QSize(medidas.horizontalAdvance(texto), medidas.height()),
                [=](QPainter& pintor) { pintor.drawText(QPoint(0, linhaBase), texto); });
    }

    void DesenhaBarras(const Campo& campo) {
        const Barras& barras = *campo.barras;
        std::vector<std::string_view> p(barras.parametros.begin(), barras.parametros.end());
        const char orientacao = Letra(p, 0, 'N');
        std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> simbolo(ZBarcode_Create(), &ZBarcode_Delete);
        std::string dados = Dados(campo).toStdString();
        bool linear = true;
        bool legenda = true;
        bool legendaAcima = false;
        int altura = alturaBarras_;
        int modulo = moduloBarras_;
        if (barras.comando == "BC") {
            simbolo->symbology = BARCODE_CODE128;
            altura = Inteiro(p, 1, alturaBarras_);
            legenda = Letra(p, 2, 'Y') == 'Y';
            legendaAcima = Letra(p, 3, 'N') == 'Y';
            // Start-code invocations that open the data (">;" subset C, ">:" subset B, ">9" subset A) choose
            // what the encoder chooses by itself.
            while (dados.size() >= 2 && dados[0] == '>' &&
                   (dados[1] == ';' || dados[1] == ':' || dados[1] == '9'))
                dados.erase(0, 2);
        } else if (barras.comando == "B2") {
            simbolo->symbology = BARCODE_C25INTER;
            altura = Inteiro(p, 1, alturaBarras_);
            legenda = Letra(p, 2, 'Y') == 'Y';
            legendaAcima = Letra(p, 3, 'N') == 'Y';
            simbolo->option_2 = Letra(p, 4, 'N') == 'Y' ? 1 : 0;
        } else if (barras.comando == "BE") {
            simbolo->symbology = BARCODE_EANX;
            altura = Inteiro(p, 1, alturaBarras_);
            legenda = Letra(p, 2, 'Y') == 'Y';
            legendaAcima = Letra(p, 3, 'N') == 'Y';
            dados = dados.substr(0, 12);
        } else if (barras.comando == "BQ") {
            simbolo->symbology = BARCODE_QRCODE;
            linear = false;
            legenda = false;
            modulo = std::clamp(Inteiro(p, 2,
                                        dpi_ <= 150   ? 1
                                        : dpi_ <= 200 ? 2
                                        : dpi_ <= 300 ? 3
                                                      : 6),
                                1, 100);
            // "QA,data": error correction (H, Q, M, L) and input mode before the comma.
            simbolo->option_1 = 2;
            const std::size_t virgula = dados.find(',');
            if (virgula != std::string::npos && virgula <= 2) {
                const std::string nivel = "LMQH";
                const std::size_t posicao =
                    virgula > 0 ? nivel.find(core::UpperAscii(dados[0])) : std::string::npos;
                if (posicao != std::string::npos)
                    simbolo->option_1 = static_cast<int>(posicao) + 1;
                dados.erase(0, virgula + 1);
            }
            simbolo->input_mode = UNICODE_MODE;
        } else {
            simbolo->symbology = BARCODE_DATAMATRIX;
            linear = false;
            legenda = false;
            modulo = std::clamp(Inteiro(p, 1, 0), 0, 100);
            if (modulo == 0)
                modulo = std::max(1, moduloBarras_ * 2);
        }
        const int resultado =
            ZBarcode_Encode(simbolo.get(), reinterpret_cast<const unsigned char*>(dados.data()),
                            static_cast<int>(dados.size()));
        if (resultado >= ZINT_ERROR) {
            NaoDesenhado("^" + barras.comando + ": " + simbolo->errtxt);
            return;
        }
        const int colunas = simbolo->width;
        const int linhas = simbolo->rows;
        std::vector<std::vector<bool>> modulos(static_cast<std::size_t>(linhas),
                                               std::vector<bool>(static_cast<std::size_t>(colunas)));
        for (int l = 0; l < linhas; ++l)
            for (int c = 0; c < colunas; ++c)
                modulos[static_cast<std::size_t>(l)][static_cast<std::size_t>(c)] =
                    (simbolo->encoded_data[l][c >> 3] >> (c & 7)) & 1;
        const QString textoLegenda = QString::fromUtf8(reinterpret_cast<const char*>(simbolo->text));
        const Fonte fonteLegenda{'0', 'N', std::max(10, modulo * 9), std::max(8, modulo * 6)};
        const QFont qfonte = FonteQt(fonteLegenda);
        const int alturaLegenda = legenda && !textoLegenda.isEmpty() ? QFontMetrics(qfonte).height() : 0;
        const int alturaBarrasPx = linear ? std::max(1, altura) : linhas * modulo;
        const QSize tamanho(colunas * modulo, alturaBarrasPx + alturaLegenda);
        const int topoBarras = legendaAcima ? alturaLegenda : 0;
        QPoint origem(campo.x, campo.tipografico ? campo.y - alturaBarrasPx : campo.y);
        const QColor cor = Tinta(campo.reverso);
        Adiciona(
            Area(origem, orientacao, tamanho),
            [=](QPainter& pintor) {
                Orienta(pintor, origem, orientacao, tamanho);
                for (int l = 0; l < linhas; ++l)
                    for (int c = 0; c < colunas; ++c)
                        if (modulos[static_cast<std::size_t>(l)][static_cast<std::size_t>(c)])
                            pintor.fillRect(linear ? QRect(c * modulo, topoBarras, modulo, alturaBarrasPx)
                                                   : QRect(c * modulo, l * modulo, modulo, modulo),
                                            cor);
                if (alturaLegenda > 0) {
                    pintor.setFont(qfonte);
                    pintor.setPen(cor);
                    const QRect faixa(0, legendaAcima ? 0 : alturaBarrasPx, tamanho.width(), alturaLegenda);
                    pintor.drawText(faixa, Qt::AlignHCenter | Qt::AlignVCenter, textoLegenda);
                }
            },
            campo.reverso);
    }

    int dpi_;
    Campo campo_;
    Fonte fontePadrao_;
    int moduloBarras_ = 2;
    int alturaBarras_ = 10;
    int conjunto_ = 0;
    int copias_ = 1;
    int origemX_ = 0;
    int origemY_ = 0;
    int larguraEtiqueta_ = 0;
    int comprimentoEtiqueta_ = 0;
    QRect limites_;
    std::vector<Desenho> desenhos_;
    std::vector<std::string> naoDesenhados_;
};

} // namespace

EtiquetaDesenhada DesenhaEtiquetaZpl(std::string_view zpl, int dpi) {
    return Desenhista(dpi > 0 ? dpi : 203).Desenha(zpl);
}

} // namespace vorta::print::zpl
