#include "forms/base/U_ProcessarContabilizacaoInconsistencia.h"

#include "common/ServerLookups.h"
#include "platform/core/DateTimeFormat.h"
#include "platform/ui/Guard.h"
#include "platform/ui/grid/DataGrid.h"

#include <QBoxLayout>
#include <QFontMetricsF>
#include <QFrame>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <stdexcept>

namespace vorta::forms {

namespace {

const QString kNomeSistema = QStringLiteral("Vorta");
const QString kTitulo = QStringLiteral("Relação Inconsistências Contabilização");

// Pages are laid out at one resolution on every device: text measures differently at different resolutions,
// and the printer and a PDF of the report must give the same pages.
constexpr int kResolucao = 1200;

QPageLayout LayoutPagina() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(6.35, 6.35, 6.35, 19.05),
                       QPageLayout::Millimeter);
}

QFont Arial(double pontos, bool negrito = false, bool italico = false) {
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPointSizeF(pontos);
    fonte.setBold(negrito);
    fonte.setItalic(italico);
    return fonte;
}

// A column of the detail band, placed in millimetres from the left margin; the last one takes the rest of
// the width.
struct ColunaRelatorio {
    const char* campo;
    const char* titulo;
    double x;
    double largura;
    Qt::Alignment alinhamento;
};

constexpr std::array<ColunaRelatorio, 6> kColunas{{
    {"CODIGO_EMPRESA", "Empresa", 0, 13, Qt::AlignRight},
    {"DATA", "Data", 15, 17, Qt::AlignLeft},
    {"CHAVE", "Chave", 34, 20, Qt::AlignRight},
    {"ESPECIE", "Espécie", 56, 15, Qt::AlignLeft},
    {"DOCUMENTO", "Documento", 73, 25, Qt::AlignLeft},
    {"DESCRICAO_ERRO", "Descrição", 100, 0, Qt::AlignLeft},
}};

// Header band, in millimetres.
constexpr double kAlturaTitulo = 7;
constexpr double kLinhaTitulo = 8.5;
constexpr double kTopoEmpresa = 10;
constexpr double kAlturaEmpresa = 5;
constexpr double kLinhaAcimaTitulos = 16.5;
constexpr double kTopoTitulos = 17;
constexpr double kAlturaTitulos = 4;
constexpr double kLinhaAbaixoTitulos = 21.5;
constexpr double kAlturaCabecalho = 23;
// Footer band and the gap between detail bands, in millimetres.
constexpr double kAlturaRodape = 8;
constexpr double kEspacoDetalhe = 0.8;

// Converts millimetres to the device's pixels.
class Escala {
public:
    explicit Escala(const QPaintDevice& dispositivo)
        : x_(dispositivo.logicalDpiX() / 25.4), y_(dispositivo.logicalDpiY() / 25.4) {}
    double X(double mm) const { return mm * x_; }
    double MmX(double pixels) const { return pixels / x_; }
    double MmY(double pixels) const { return pixels / y_; }
    double Y(double mm) const { return mm * y_; }
    QRectF Area(double x, double y, double largura, double altura) const {
        return {X(x), Y(y), X(largura), Y(altura)};
    }

private:
    double x_, y_;
};

QString TextoCampo(const db::Query& dados, std::size_t registro, std::size_t campo) {
    const core::Variant& valor = dados.ValueAt(registro, campo);
    if (valor.isEmptyOrNull())
        return {};
    if (valor.type() == core::VarType::Date)
        return QString::fromStdString(core::DateTimeToStr(valor.toDateTime()));
    return QString::fromStdString(valor.toString());
}

} // namespace

TRelatorioInconsistencia::TRelatorioInconsistencia(db::Query& dados) : dados_(dados) {}

TRelatorioInconsistencia::~TRelatorioInconsistencia() = default;

QPrinter& TRelatorioInconsistencia::Printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setResolution(kResolucao);
        printer_->setPageLayout(LayoutPagina());
        printer_->setDocName(kTitulo);
        printer_->setCreator(kNomeSistema);
    }
    return *printer_;
}

void TRelatorioInconsistencia::Print() {
    if (BeforePrint)
        BeforePrint();
    QPrinter& printer = Printer();
    if (printer.outputFileName().isEmpty() && printer.printerName().isEmpty())
        throw std::runtime_error("Não há impressora instalada.");
    Imprime(printer);
}

void TRelatorioInconsistencia::PrintToPDF(const std::filesystem::path& arquivo) {
    if (BeforePrint)
        BeforePrint();
    QPdfWriter pdf(QString::fromStdString(arquivo.string()));
    pdf.setPageLayout(LayoutPagina());
    pdf.setResolution(kResolucao);
    pdf.setTitle(kTitulo);
    pdf.setCreator(kNomeSistema);
    Imprime(pdf);
}

void TRelatorioInconsistencia::Imprime(QPagedPaintDevice& dispositivo) {
    const QString emissao = QString::fromStdString(core::FormatDateTime("dd/mm/yyyy hh:nn:ss", core::Now()));
    const std::vector<PaginaRelatorio> paginas = MontaPaginas(dispositivo, emissao);
    QPainter pintor;
    if (!pintor.begin(&dispositivo))
        throw std::runtime_error("Não foi possível imprimir o relatório.");
    for (std::size_t i = 0; i < paginas.size(); ++i) {
        if (i > 0)
            dispositivo.newPage();
        DesenhaPagina(pintor, paginas[i]);
    }
    pintor.end();
}

std::vector<PaginaRelatorio> TRelatorioInconsistencia::MontaPaginas(const QPaintDevice& dispositivo,
                                                                    const QString& emissao) const {
    const Escala mm(dispositivo);
    const double largura = mm.MmX(dispositivo.width());
    const double altura = mm.MmY(dispositivo.height());
    const QFont fonteTitulo = Arial(14, true);
    const QFont fonteCabecalho = Arial(9, false, true);
    const QFont fonteDetalhe = Arial(8);
    const QFont fonteRodape = Arial(9);
    const auto larguraColuna = [largura](const ColunaRelatorio& coluna) {
        return coluna.largura > 0 ? coluna.largura : largura - coluna.x;
    };

    const auto novaPagina = [&](int numero) {
        PaginaRelatorio pagina;
        const auto texto = [&pagina](QRectF area, QString conteudo, const QFont& fonte, Qt::Alignment a) {
            pagina.textos.push_back({area, std::move(conteudo), fonte, a | Qt::AlignVCenter, false});
        };
        const auto linha = [&](double y) { pagina.linhas.emplace_back(0, mm.Y(y), mm.X(largura), mm.Y(y)); };

        texto(mm.Area(0, 0, largura, kAlturaTitulo), kTitulo, fonteTitulo, Qt::AlignRight);
        linha(kLinhaTitulo);
        texto(mm.Area(0, kTopoEmpresa, 16, kAlturaEmpresa), QStringLiteral("Empresa:"), fonteCabecalho,
              Qt::AlignLeft);
        texto(mm.Area(17, kTopoEmpresa, largura - 81, kAlturaEmpresa), pplbEmpresa, fonteCabecalho,
              Qt::AlignLeft);
        texto(mm.Area(largura - 62, kTopoEmpresa, 15, kAlturaEmpresa), QStringLiteral("Período:"),
              fonteCabecalho, Qt::AlignLeft);
        texto(mm.Area(largura - 47, kTopoEmpresa, 47, kAlturaEmpresa), pplbPeriodo, fonteCabecalho,
              Qt::AlignLeft);
        linha(kLinhaAcimaTitulos);
        for (const ColunaRelatorio& coluna : kColunas)
            texto(mm.Area(coluna.x, kTopoTitulos, larguraColuna(coluna), kAlturaTitulos),
                  QString::fromUtf8(coluna.titulo), fonteDetalhe, coluna.alinhamento);
        linha(kLinhaAbaixoTitulos);

        const double topoRodape = altura - kAlturaRodape;
        linha(topoRodape);
        const QRectF rodape = mm.Area(0, topoRodape + 1, largura, kAlturaRodape - 2);
        texto(rodape, kNomeSistema, fonteRodape, Qt::AlignLeft);
        texto(rodape, QStringLiteral("Emissão: ") + emissao, fonteRodape, Qt::AlignHCenter);
        texto(rodape, QStringLiteral("Pag.: %1").arg(numero), fonteRodape, Qt::AlignRight);
        return pagina;
    };

    std::vector<std::size_t> campos;
    for (const ColunaRelatorio& coluna : kColunas)
        campos.push_back(dados_.FieldByName(coluna.campo).Index());

    const QFontMetricsF metricas(fonteDetalhe, &dispositivo);
    const double inicioDetalhe = mm.Y(kAlturaCabecalho);
    const double fimDetalhe = mm.Y(altura - kAlturaRodape);
    const double espaco = mm.Y(kEspacoDetalhe);
    std::vector<PaginaRelatorio> paginas{novaPagina(1)};
    double y = inicioDetalhe;
    for (std::size_t registro = 0; registro < dados_.RecordCount(); ++registro) {
        const ColunaRelatorio& memo = kColunas.back();
        const QString descricao = TextoCampo(dados_, registro, campos.back());
        const double alturaMemo = metricas
                                      .boundingRect(QRectF(0, 0, mm.X(larguraColuna(memo)), fimDetalhe),
                                                    Qt::TextWordWrap, descricao)
                                      .height();
        // A band never splits; one taller than a whole page is cut at the page's footer.
        const double alturaBanda =
            std::min(std::max(metricas.height(), alturaMemo) + espaco, fimDetalhe - inicioDetalhe);
        if (y + alturaBanda > fimDetalhe && y > inicioDetalhe) {
            paginas.push_back(novaPagina(static_cast<int>(paginas.size()) + 1));
            y = inicioDetalhe;
        }
        PaginaRelatorio& pagina = paginas.back();
        for (std::size_t i = 0; i < kColunas.size(); ++i) {
            const ColunaRelatorio& coluna = kColunas[i];
            const bool eMemo = i + 1 == kColunas.size();
            const QRectF area(mm.X(coluna.x), y, mm.X(larguraColuna(coluna)),
                              eMemo ? alturaBanda - espaco : metricas.height());
            pagina.textos.push_back({area, eMemo ? descricao : TextoCampo(dados_, registro, campos[i]),
                                     fonteDetalhe, coluna.alinhamento | Qt::AlignTop, eMemo});
        }
        y += alturaBanda;
    }
    return paginas;
}

void TRelatorioInconsistencia::DesenhaPagina(QPainter& pintor, const PaginaRelatorio& pagina) {
    pintor.save();
    pintor.setPen(QPen(Qt::black, 0));
    for (const QLineF& linha : pagina.linhas)
        pintor.drawLine(linha);
    for (const TextoRelatorio& texto : pagina.textos) {
        pintor.setFont(texto.fonte);
        pintor.setClipRect(texto.area);
        pintor.drawText(texto.area,
                        static_cast<int>(texto.alinhamento) | (texto.quebraLinhas ? Qt::TextWordWrap : 0),
                        texto.texto);
    }
    pintor.restore();
}

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent), Q_Inconsistencia("Data_Base"), Relatorio(Q_Inconsistencia) {
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(QStringLiteral("Inconsistências Contábeis"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    resize(885, 560);

    auto* divisor = new QFrame(ToolBar1);
    divisor->setObjectName(QStringLiteral("ToolButton1"));
    divisor->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    divisor->setFixedSize(8, 26);
    auto* botoes = static_cast<QBoxLayout*>(ToolBar1->layout());
    botoes->insertWidget(botoes->indexOf(B_Sair) + 1, divisor);
    B_Imprime = CriaBotaoBarra(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                               QStringLiteral("Imprimir o relatório"),
                               style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    ui::Connect(B_Imprime, &QToolButton::clicked, this, [this] { B_ImprimeClick(); });

    Q_Inconsistencia.SQL().Add("SELECT I.*, SUBSTR(I.DESCRICAO_ERRO, 1, 250) DESCRICAO");
    Q_Inconsistencia.SQL().Add("  FROM VORTA_FIS.INCONSISTENCIA_CONTABILIZACAO I");
    Q_Inconsistencia.SQL().Add(" ORDER BY I.DATA, I.ESPECIE");
    Q_Inconsistencia.Open();

    cxGrid1 = new ui::DataGrid(Q_Inconsistencia, this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->SetRowSelect(true);
    cxGrid1->SetColumnAutoWidth(true);
    const auto coluna = [](const char* campo, const char* titulo, int largura) {
        ui::GridColumn grade;
        grade.fieldName = campo;
        grade.caption = QString::fromUtf8(titulo);
        grade.width = largura;
        grade.headerAlignment = Qt::AlignHCenter;
        return grade;
    };
    cxGrid1->SetColumns({coluna("CODIGO_EMPRESA", "Empresa", 60), coluna("DATA", "Data", 80),
                         coluna("CHAVE", "Chave", 90), coluna("ESPECIE", "Espécie", 70),
                         coluna("DOCUMENTO", "Documento", 100), coluna("DESCRICAO", "Descrição", 460)});
    cxGrid1->AddFooterSummary({0, ui::SummaryKind::Count, "Total:,0"});
    layout()->addWidget(cxGrid1);

    Relatorio.BeforePrint = [this] { RelatorioBeforePrint(); };
    FormCreate();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() {
    // The grid reads Q_Inconsistencia to its end.
    delete cxGrid1;
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate() {
    sEmpresaContabil = common::NomeEmpresa(common::EmpresaAtual().toDouble());
    sPeriodoContabil =
        core::DateToStr(common::DataHoraServidor()) + " a " + core::DateToStr(common::DataHoraServidor());
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint() {
    Relatorio.pplbEmpresa = QString::fromStdString(sEmpresaContabil);
    Relatorio.pplbPeriodo = QString::fromStdString(sPeriodoContabil);
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() {
    Relatorio.Print();
}

} // namespace vorta::forms
