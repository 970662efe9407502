#pragma once

#include "forms/base/C_Form5.h"
#include "platform/core/TDateTime.h"
#include "platform/core/Variant.h"
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"

#include <QComboBox>
#include <QPointer>
#include <string>

class QCheckBox;
class QTabWidget;
class QToolButton;
class QWidget;

namespace vorta::ui {
class DataGrid;
class DateEdit;
} // namespace vorta::ui

namespace vorta::forms {

// A combo box whose items are the rows of a query: it shows the list field and stands for the key field.
// The key value may be one the list does not hold (nothing is shown then); choosing an item sets it.
class LookupComboBox : public QComboBox {
    Q_OBJECT

public:
    LookupComboBox(db::Query& listSource, std::string keyField, std::string listField,
                   QWidget* parent = nullptr);

    // Reads the rows of the open list query again and shows the item of the key value, if any.
    void RefreshList();

    const core::Variant& KeyValue() const { return keyValue_; }
    void SetKeyValue(const core::Variant& key);

private:
    void ShowKey();

    db::Query& listSource_;
    std::string keyField_;
    std::string listField_;
    core::Variant keyValue_ = core::Variant::Null();
};

// The physical-check console: the module's screen, listing the purchase orders and redispatches a receiving
// site expects and opening their checks. The filters (site, expected-delivery period, states) reach the lists
// only through B_Localiza, a change of tab and the opening of the screen.
//
// The check screens read the console while they are open, through F_ConferenciaFisicaRedespacho: the current
// row of Qr_Compras, the key value of cmbEmpresa, and B_LocalizaClick to list again.
class TF_ConferenciaFisicaRedespacho : public TF_Single_Form5 {
    Q_OBJECT

public:
    explicit TF_ConferenciaFisicaRedespacho(QWidget* parent = nullptr);
    ~TF_ConferenciaFisicaRedespacho() override;

    // Validates the period and runs the list of the active tab again.
    void B_LocalizaClick();
    // Opens the check of the current row of the active tab; the purchase list is run again afterwards.
    void B_ConferirClick();
    // Opens the label printing screen: from "Compras" for the current purchase row, from "Redespachos" for
    // the current redispatch row, whose document panel it shows.
    void B_ImprimirEtiquetaClick();
    // The other tab was chosen: B_Conferir is disabled and that tab's list is run.
    void PgC_SuprimentosChange();
    // A double click on either list: a click on B_Conferir while it is enabled.
    void View_RedespachoDblClick();
    void FormShow() override;

    void Qr_ComprasBeforeOpen(db::Query& query);
    void Qr_ComprasAfterOpen(db::Query& query);
    void Q_RedespachoBeforeOpen(db::Query& query);
    void Q_RedespachoAfterOpen(db::Query& query);

    // The whole days of the period editors.
    core::TDateTime DataInicial() const;
    core::TDateTime DataFinal() const;
    void DefineDataInicial(core::TDateTime data);
    void DefineDataFinal(core::TDateTime data);

    db::Query Q_Empresa;
    db::Query Qr_Compras;
    db::Query Q_Redespacho;
    db::StoredProc SP_Gera_Conferencia_Fisica_Oc;
    db::StoredProc SP_Gera_ordem_Compra_Redespacho;

    QToolButton* B_Localiza;
    QToolButton* B_Conferir;
    QToolButton* B_ImprimirEtiqueta;
    LookupComboBox* cmbEmpresa;
    ui::DateEdit* edtDataInicial;
    ui::DateEdit* edtDataFinal;
    QTabWidget* PgC_Suprimentos;
    QWidget* TabS_Compra;
    QWidget* TabS_Redespachos;
    QCheckBox* CkB_AguardandoCompra;
    QCheckBox* CkB_ConferenciaFisicaCompra;
    QCheckBox* CkB_ConcluidoCompra;
    QCheckBox* CkB_Aguardando;
    QCheckBox* CkB_ConferenciaFisica;
    QCheckBox* CkB_Aceito;
    QCheckBox* CkB_Recusado;
    QCheckBox* CkB_Concluido;
    QWidget* Grid_Compras;
    ui::DataGrid* View_Compras;
    QWidget* Grid_Redespacho;
    ui::DataGrid* View_Redespacho;

private:
    // Creation: opens the site list, takes the current company and the server's date as filters and loads
    // the purchase list. The base form's creation step has run in its constructor.
    void FormCreate();
    void CriaFiltros();
    void CriaAbaCompras();
    void CriaAbaRedespachos();
    void DefineConsultas();
    void AbreConferenciaCompra();
    void AbreConferenciaRedespacho();
    void ReabreCompras();
    void ReabreRedespachos();
    void Reabre(db::Query& lista, ui::DataGrid& grade);
    void EsvaziaListas();
    void DefineFiltrosComuns(db::Query& query) const;
    bool AbaComprasAtiva() const;
};

// The console created by the latest opening; the check screens reach it through this reference. Null once
// that console is gone.
extern QPointer<TF_ConferenciaFisicaRedespacho> F_ConferenciaFisicaRedespacho;

} // namespace vorta::forms
