#pragma once

#include "forms/base/C_Form5.h"
#include "forms/conferencia/CabecalhoOrdem.h"
#include "labels/TEtiqueta.h"
#include "platform/db/Query.h"
#include "platform/ui/grid/GridColumn.h"

#include <QColor>
#include <string>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace vorta::ui {
class DataGrid;
}

namespace vorta::forms {

// The label printing screen: the checked items of a purchase order that have a barcode set-up at the site.
// The clerk marks the items, sets how many pieces go in each box ("Peças") and how many labels to print
// ("Quantidade"), picks the printer port and prints: each label is one request to the label engine, which
// builds and prints it on a job of its own; the screen does not wait. Beside the items, the first label of
// the current item as the printer will print it, built without registering or sending anything.
//
// The screen writes nothing to the database: its edits stay in its own data. The console fills the public
// fields, shows the screen modally and releases it.
class TF_ConferenciaFisicaRedespachoImprimeEtiqueta : public TF_Single_Form5,
                                                      public conferencia::CabecalhoOrdem {
    Q_OBJECT

public:
    explicit TF_ConferenciaFisicaRedespachoImprimeEtiqueta(QWidget* parent = nullptr);
    ~TF_ConferenciaFisicaRedespachoImprimeEtiqueta() override;

    // 0 from the console's "Compras" tab (the order of the current purchase row, with the items of its
    // checks), 1 from "Redespachos" (the redispatch order handed over below, with its latest purchase check,
    // whose document the document panel shows).
    int Redespacho = 0;
    double ano_ordem_compra = 0;
    double numero_ordem_compra = 0;
    std::string situacao_fechamento_redespacho;

    // The port of ".\PORT.INI" (the first line from its 8th character), then the header and the items.
    void FormShow() override;
    void B_ImprimirClick();
    void Q_CabecalhoDetalhesBeforeOpen(db::Query& query);
    void Q_ItemConferenciaFisicaBeforeOpen(db::Query& query);
    // A "Peças" typed on the current row. More than one piece on a simple barcode puts 1 back; a count below
    // one is refused and stays in the cell's editor to be corrected. Otherwise "Quantidade" becomes the
    // labels the counted quantity takes in boxes of that many pieces. False when the value was refused.
    bool view_RecepcaoFisicaMaterialPECASPropertiesEditValueChanged(core::Variant& valor);
    // The cell colours: window text, and the columns with a header colour of their own lightened under it.
    void view_RecepcaoFisicaMaterialCustomDrawCell(int linha, int coluna, ui::CellStyle& estilo) const;

    // Validates the site's layout and starts the label jobs of the current item; false when a check of the
    // layout stopped the printing (its warning shown).
    bool ImprimeEtiquetaItem();
    int QuantidadeItensMarcados();

    // Shows the first label of the current item.
    void AtualizaPrevia();

    QToolButton* B_Imprimir;
    QLineEdit* Edt_Fornecedor;
    QLineEdit* Edt_Situacao;
    QWidget* pnlDocumento;
    QLineEdit* Edt_Documento;
    QLineEdit* Edt_Serie;
    QWidget* pnlPorta;
    QComboBox* cbPorta;
    QFrame* grd_RecepcaoFisicaMaterial;
    ui::DataGrid* view_RecepcaoFisicaMaterial;
    QGroupBox* pnlPrevia;
    QLabel* lblPrevia;
    QLabel* lblComandosPrevia;

    db::Query Q_CabecalhoDetalhes;
    db::Query Q_ItemConferenciaFisica;
    db::Query Q_Layout;

private:
    void CriaCabecalho(QWidget* conteudo);
    void CriaGrade(QWidget* conteudo);
    void CriaPrevia(QWidget* conteudo);
    void DefineConsultas();
    void MostraCabecalho();
    // The request of one label of the current item, as the engine receives it.
    labels::TEtiqueta Pedido();
    core::Variant Empresa() const;
    // Opens Q_Layout: the label layout of the site.
    void AbreLayout();
    // Opens Q_Layout for the site and tries the layout's statement; false (after its warning) when the
    // layout cannot print.
    bool ValidaLayout();
    std::string NomeLayout();
    // The purchase check the "Redespachos" road shows: the order's latest, 0 when it has none.
    double ConferenciaDoRedespacho() const;
};

// Lightens a colour: its luminance, on the scale of 0 to 240 of hue-luminance-saturation, becomes the whole
// part of p x 255 / 100 (p held to 0..100).
QColor ClareiaCor(const QColor& cor, int percentual);

} // namespace vorta::forms
