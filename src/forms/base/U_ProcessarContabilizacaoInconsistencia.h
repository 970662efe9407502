#pragma once

#include "forms/base/C_Form5.h"
#include "platform/db/Query.h"

#include <QFont>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QPaintDevice;
class QPrinter;
class QToolButton;

namespace vorta::ui {
class DataGrid;
}

namespace vorta::forms {

// One text of a report page, placed in device pixels from the top left corner of the printable area.
struct TextoRelatorio {
    QRectF area;
    QString texto;
    QFont fonte;
    Qt::Alignment alinhamento;
    bool quebraLinhas = false;
};

struct PaginaRelatorio {
    std::vector<TextoRelatorio> textos;
    std::vector<QLineF> linhas;
};

// The printed list of the accounting inconsistencies: A4 portrait, margins of 6.35 mm (19.05 mm at the
// bottom), Arial. Every page carries the header (title, company and period, column captions) and the footer
// (the suite's name, the printing date and time, the page number); the detail band of a row grows with its
// whole error description and never splits across pages.
class TRelatorioInconsistencia {
public:
    // Reads the rows of `dados` (the columns of VORTA_FIS.INCONSISTENCIA_CONTABILIZACAO) when printing.
    explicit TRelatorioInconsistencia(db::Query& dados);
    ~TRelatorioInconsistencia();
    TRelatorioInconsistencia(const TRelatorioInconsistencia&) = delete;
    TRelatorioInconsistencia& operator=(const TRelatorioInconsistencia&) = delete;

    // Runs before the report prints.
    std::function<void()> BeforePrint;
    // Texts of the header after "Empresa:" and "Período:".
    QString pplbEmpresa;
    QString pplbPeriodo;

    // The printer the report prints on: the default printer, A4 portrait with the report's margins. An
    // output file name makes it print to that PDF file.
    QPrinter& Printer();
    // Prints on Printer(). Throws std::runtime_error when there is no printer and no output file.
    void Print();
    // Prints into a PDF file.
    void PrintToPDF(const std::filesystem::path& arquivo);

    // The report's pages for a device whose printable area starts at the margins, as printed at `emissao`
    // (already formatted). Does not run BeforePrint.
    std::vector<PaginaRelatorio> MontaPaginas(const QPaintDevice& dispositivo, const QString& emissao) const;
    // Draws a page with the painter's origin at the top left corner of the printable area.
    static void DesenhaPagina(QPainter& pintor, const PaginaRelatorio& pagina);

private:
    void Imprime(QPagedPaintDevice& dispositivo);

    db::Query& dados_;
    std::unique_ptr<QPrinter> printer_;
};

// The inconsistencies that a failing online accounting recorded, in a grid with their count and in a
// printable report headed by the current company and the day. The error dialog opens it and clears the
// recorded rows after it closes.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT

public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    void B_ImprimeClick();
    void RelatorioBeforePrint();

    // The company's name in upper case ("<Todas>" without a current company) and the period of the header.
    std::string sEmpresaContabil;
    std::string sPeriodoContabil;

    QToolButton* B_Imprime;
    db::Query Q_Inconsistencia;
    ui::DataGrid* cxGrid1;
    TRelatorioInconsistencia Relatorio;

private:
    void FormCreate();
};

} // namespace vorta::forms
