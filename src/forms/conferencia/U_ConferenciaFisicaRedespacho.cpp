#include "forms/conferencia/U_ConferenciaFisicaRedespacho.h"

#include "common/Parametros.h"
#include "common/ServerLookups.h"
#include "forms/conferencia/CabecalhoOrdem.h"
#include "forms/conferencia/LocalEntrega.h"
#include "forms/conferencia/U_ConferenciaFisicaRedespachoComprasDetalhe.h"
#include "forms/conferencia/U_ConferenciaFisicaRedespachoDetalhe.h"
#include "forms/conferencia/U_ConferenciaFisicaRedespachoImprimeEtiqueta.h"
#include "platform/ui/Application.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/grid/DataGrid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <set>
#include <tuple>
#include <utility>

namespace vorta::forms {

QPointer<TF_ConferenciaFisicaRedespacho> F_ConferenciaFisicaRedespacho;

namespace {

constexpr const char* kAlias = "Data_Base";
// The lists show dates without their time.
constexpr const char* kFormatoData = "dd/mm/yyyy";
// The scratch key under which the checks an order already has are noted before a new one is generated.
constexpr std::int32_t kChaveConferenciasExistentes = 1;

void AdicionaLinhas(db::Query& query, std::initializer_list<const char*> linhas) {
    for (const char* linha : linhas) {
        query.SQL().Add(linha);
    }
}

// The order's columns shared by both lists, from CODIGO_EMPRESA to PREVISAO_ENTREGA. The columns that order
// the purchase list carry their names as aliases, which a compound select orders by.
void AdicionaColunasOrdem(db::Query& query) {
    AdicionaLinhas(
        query,
        {"       OC.CODIGO_EMPRESA CODIGO_EMPRESA,", "       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,",
         "       '(' || TO_CHAR(OC.CODIGO_EMPRESA, '09') || ') ' || E.RAZAO_SOCIAL EMPRESA_DESTINO,",
         "       OC.ANO_ORDEM_COMPRA ANO_ORDEM_COMPRA,", "       OC.NUMERO_ORDEM_COMPRA NUMERO_ORDEM_COMPRA,",
         "       OC.ANO_ORDEM_COMPRA || '/' || OC.NUMERO_ORDEM_COMPRA DOCUMENTO_OC,",
         "       OC.DATA_EMISSAO DATA_EMISSAO,", "       OC.CODIGO_FORNECEDOR CODIGO_FORNECEDOR,",
         "       F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR,",
         "       OC.CODIGO_FORNECEDOR || ' - ' || F.RAZAO_SOCIAL FORNECEDOR,",
         "       OC.PREVISAO_ENTREGA PREVISAO_ENTREGA,"});
}

// The order with its supplier, its site and its delivery place.
void AdicionaTabelasOrdem(db::Query& query) {
    AdicionaLinhas(query, {"  FROM VORTA_MAT.ORDEM_COMPRA OC",
                           " INNER JOIN VORTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = OC.CODIGO_FORNECEDOR",
                           " INNER JOIN VORTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = OC.CODIGO_EMPRESA"});
}

void AdicionaLocalEntrega(db::Query& query) {
    query.SQL().Add("  LEFT JOIN VORTA_MAT.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = "
                    "OC.SEQUENCIAL_LOCAL_ENTREGA");
}

// Conditions every branch of the purchase list shares.
void AdicionaFiltroOrdem(db::Query& query) {
    AdicionaLinhas(query, {" WHERE OC.APROVADO = 'S'",
                           "   AND OC.PREVISAO_ENTREGA BETWEEN :DATA_INICIO AND :DATA_FIM",
                           "   AND OC.CODIGO_EMPRESA = :CODIGO_EMPRESA"});
}

// Columns of the purchase list for an order that is waiting for a new check (branches 1 and 2).
void AdicionaColunasSemConferencia(db::Query& query) {
    AdicionaLinhas(query, {"       'A' SITUACAO,",
                           "       'Aguardando' SITUACAO_COMPRA,",
                           "       NULL NUMERO_NOTA_ENTRADA,",
                           "       NULL SERIE,",
                           "       NULL SEQUENCIAL_NOTA_ENTRADA,",
                           "       NULL SITUACAO_NOTA,",
                           "       NULL SITUACAO_DESCRICAO_NOTA,",
                           "       OC.NUMERO_ORDEM,",
                           "       OC.DATA_FATURAMENTO,",
                           "       OC.DIRETA,",
                           "       OC.OBSERVACAO,",
                           "       OC.SEQUENCIAL_LOCAL_ENTREGA,",
                           "       OC.SEQUENCIAL_TRANSPORTADORA,",
                           "       LE.DESCRICAO_LOCAL LOCAL_ENTREGA,",
                           "       NULL ID_CONFERENCIA_FISICA_OC,",
                           "       NULL USUARIO_CRIACAO,",
                           "       NULL DATA_CRIACAO,",
                           "       NULL USUARIO_FECHAMENTO,",
                           "       NULL DATA_FECHAMENTO,",
                           "       0 CODIGO_FORNECEDOR_NOTA"});
}

// A branch of the purchase list for an order waiting for a new check, up to the conditions every branch
// shares.
void AdicionaOrdemSemConferencia(db::Query& query) {
    AdicionaColunasOrdem(query);
    AdicionaColunasSemConferencia(query);
    AdicionaTabelasOrdem(query);
    AdicionaLocalEntrega(query);
    AdicionaFiltroOrdem(query);
}

// Redispatch orders reach the purchase list once accepted.
void AdicionaRedespachoAceito(db::Query& query) {
    query.SQL().Add("   AND (OC.REDESPACHO = 0 OR (OC.REDESPACHO = 1 AND OC.SITUACAO_REDESPACHO = 'A'))");
}

void DefineTiposData(db::Query& query, std::initializer_list<const char*> campos) {
    for (const char* campo : campos) {
        query.SetFieldType(campo, db::FieldType::DateTime);
    }
}

void DefineTiposNumero(db::Query& query, std::initializer_list<const char*> campos) {
    for (const char* campo : campos) {
        query.SetFieldType(campo, db::FieldType::Float);
    }
}

const char* SimNao(const QCheckBox* caixa) {
    return caixa->isChecked() ? "S" : "N";
}

core::TDateTime DiaDe(const QDate& data) {
    return core::EncodeDate(data.year(), data.month(), data.day());
}

QDate DataDe(core::TDateTime dia) {
    const core::DateParts partes = core::DecodeDate(dia);
    return {partes.year, partes.month, partes.day};
}

double NumeroOuZero(db::Field& campo) {
    return campo.IsNull() ? 0.0 : campo.AsFloat();
}

QCheckBox* CriaCaixa(QWidget* pai, const char* nome, const QString& caption, bool marcada) {
    auto* caixa = new QCheckBox(caption, pai);
    caixa->setObjectName(QString::fromLatin1(nome));
    caixa->setChecked(marcada);
    pai->layout()->addWidget(caixa);
    return caixa;
}

QGroupBox* CriaGrupoSituacao(QWidget* aba) {
    auto* grupo = new QGroupBox(QStringLiteral("Situação"), aba);
    auto* linha = new QHBoxLayout(grupo);
    linha->setContentsMargins(8, 2, 8, 4);
    return grupo;
}

// A tab of the console: the situation group, whose boxes `caixas` adds, over the container of the tab's list.
// Returns the tab and the container.
std::pair<QWidget*, QWidget*> CriaAba(QWidget* pai, const char* nome, const char* nomeGrade,
                                      const std::function<void(QGroupBox*)>& caixas) {
    auto* aba = new QWidget(pai);
    aba->setObjectName(QString::fromLatin1(nome));
    auto* coluna = new QVBoxLayout(aba);
    QGroupBox* situacao = CriaGrupoSituacao(aba);
    caixas(situacao);
    static_cast<QHBoxLayout*>(situacao->layout())->addStretch();
    coluna->addWidget(situacao);
    auto* grade = new QWidget(aba);
    grade->setObjectName(QString::fromLatin1(nomeGrade));
    coluna->addWidget(grade, 1);
    return {aba, grade};
}

// A read-only list that selects whole rows and fits its columns, inside its container.
ui::DataGrid* CriaGrade(db::Query& query, QWidget* container, const char* nome, QStringList bandas,
                        std::vector<ui::GridColumn> colunas) {
    auto* grade = new ui::DataGrid(query, container);
    grade->setObjectName(QString::fromLatin1(nome));
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grade);
    grade->Model().SetReadOnly(true);
    grade->SetRowSelect(true);
    grade->SetColumnAutoWidth(true);
    grade->SetBands(std::move(bandas));
    grade->SetColumns(std::move(colunas));
    return grade;
}

// An order's columns, the same in both lists from the year to the expected delivery, in the band given and
// between the list's own columns.
std::vector<ui::GridColumn> ComColunasOrdem(std::vector<ui::GridColumn> antes, int banda,
                                            int larguraFornecedor, std::vector<ui::GridColumn> depois) {
    antes.insert(antes.end(),
                 {
                     {.fieldName = "ANO_ORDEM_COMPRA", .caption = "Ano", .band = banda, .width = 40},
                     {.fieldName = "NUMERO_ORDEM_COMPRA", .caption = "Número", .band = banda, .width = 55},
                     {.fieldName = "DATA_EMISSAO",
                      .caption = "Emissão",
                      .band = banda,
                      .width = 70,
                      .displayFormat = kFormatoData},
                     {.fieldName = "CODIGO_FORNECEDOR", .caption = "Código", .band = banda, .width = 50},
                     {.fieldName = "RAZAO_SOCIAL_FORNECEDOR",
                      .caption = "Fornecedor",
                      .band = banda,
                      .width = larguraFornecedor},
                     {.fieldName = "PREVISAO_ENTREGA",
                      .caption = "Previsão Entrega",
                      .band = banda,
                      .width = 90,
                      .displayFormat = kFormatoData},
                 });
    antes.insert(antes.end(), std::make_move_iterator(depois.begin()), std::make_move_iterator(depois.end()));
    return antes;
}

} // namespace

LookupComboBox::LookupComboBox(db::Query& listSource, std::string keyField, std::string listField,
                               QWidget* parent)
    : QComboBox(parent), listSource_(listSource), keyField_(std::move(keyField)),
      listField_(std::move(listField)) {
    ui::Connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) {
            keyValue_ = core::Variant(itemData(index).toDouble());
        }
    });
}

void LookupComboBox::RefreshList() {
    const QSignalBlocker bloqueio(this);
    clear();
    if (listSource_.Active()) {
        db::Field& chave = listSource_.FieldByName(keyField_);
        db::Field& lista = listSource_.FieldByName(listField_);
        for (listSource_.First(); !listSource_.Eof(); listSource_.Next()) {
            addItem(QString::fromStdString(lista.AsString()), chave.AsFloat());
        }
        listSource_.First();
    }
    ShowKey();
}

void LookupComboBox::SetKeyValue(const core::Variant& key) {
    keyValue_ = key;
    const QSignalBlocker bloqueio(this);
    ShowKey();
}

void LookupComboBox::ShowKey() {
    setCurrentIndex(keyValue_.isEmptyOrNull() ? -1 : findData(keyValue_.toDouble()));
}

TF_ConferenciaFisicaRedespacho::TF_ConferenciaFisicaRedespacho(QWidget* parent)
    : TF_Single_Form5(parent), Q_Empresa(kAlias), Qr_Compras(kAlias), Q_Redespacho(kAlias),
      SP_Gera_Conferencia_Fisica_Oc(kAlias, "VORTA_MAT.GERA_CONFERENCIA_FISICA_OC"),
      SP_Gera_ordem_Compra_Redespacho(kAlias, "VORTA_MAT.GERA_ORDEM_COMPRA_REDESPACHO") {
    setObjectName(QStringLiteral("F_ConferenciaFisicaRedespacho"));
    setWindowTitle(QStringLiteral("Conferência Física de Suprimentos"));
    resize(1024, 768);

    B_Localiza = CriaBotaoBarra(QStringLiteral("B_Localiza"), QStringLiteral("&Localiza"),
                                QStringLiteral("Localiza um registro"),
                                style()->standardIcon(QStyle::SP_FileDialogContentsView));
    B_Conferir = CriaBotaoBarra(QStringLiteral("B_Conferir"), QStringLiteral("&Conferir"), QString(),
                                style()->standardIcon(QStyle::SP_DialogApplyButton));
    B_ImprimirEtiqueta =
        CriaBotaoBarra(QStringLiteral("B_ImprimirEtiqueta"), QStringLiteral("&Imprimir Etiqueta"), QString(),
                       style()->standardIcon(QStyle::SP_FileIcon));
    // Wide enough for its caption.
    B_ImprimirEtiqueta->setFixedWidth(
        std::max(B_ImprimirEtiqueta->width(), B_ImprimirEtiqueta->sizeHint().width() + 8));
    ui::Connect(B_Localiza, &QToolButton::clicked, this, [this] { B_LocalizaClick(); });
    ui::Connect(B_Conferir, &QToolButton::clicked, this, [this] { B_ConferirClick(); });
    ui::Connect(B_ImprimirEtiqueta, &QToolButton::clicked, this, [this] { B_ImprimirEtiquetaClick(); });

    DefineConsultas();
    CriaFiltros();
    PgC_Suprimentos = new QTabWidget(this);
    PgC_Suprimentos->setObjectName(QStringLiteral("PgC_Suprimentos"));
    layout()->addWidget(PgC_Suprimentos);
    CriaAbaCompras();
    CriaAbaRedespachos();
    ui::Connect(PgC_Suprimentos, &QTabWidget::currentChanged, this, [this] { PgC_SuprimentosChange(); });
    ui::Connect(cmbEmpresa, &QComboBox::currentIndexChanged, this, [this] { EsvaziaListas(); });

    FormCreate();
}

TF_ConferenciaFisicaRedespacho::~TF_ConferenciaFisicaRedespacho() = default;

void TF_ConferenciaFisicaRedespacho::DefineConsultas() {
    AdicionaLinhas(
        Q_Empresa,
        {"SELECT /*PRG# 0000*/ EMPRESA.CODIGO_EMPRESA,",
         "       '(' || TO_CHAR(EMPRESA.CODIGO_EMPRESA, '09') || ') ' || EMPRESA.RAZAO_SOCIAL RAZAO_SOCIAL",
         "  FROM VORTA_FIS.EMPRESA EMPRESA", " WHERE VORTA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA) = 1",
         " ORDER BY 2"});

    Q_Redespacho.SQL().Add("SELECT");
    AdicionaColunasOrdem(Q_Redespacho);
    AdicionaLinhas(
        Q_Redespacho,
        {"       DECODE(OC.SITUACAO_REDESPACHO, 'P', 'Aguardando', 'F', 'Conferência Física', 'A', "
         "'Aceito', 'R', 'Recusado', 'C', 'Concluído', 'Aguardando') SITUACAO_REDESPACHO,",
         "       OC.DATA_CHEGADA_REDESPACHO,", "       OC.DOCUMENTO_REDESPACHO,", "       OC.NUMERO_ORDEM,",
         "       OC.DATA_CRIACAO,", "       OC.DATA_FATURAMENTO,", "       OC.USUARIO_CRIACAO,",
         "       OC.DIRETA,", "       OC.OBSERVACAO,", "       OC.SEQUENCIAL_LOCAL_ENTREGA,",
         "       OC.SEQUENCIAL_TRANSPORTADORA,", "       LE.DESCRICAO_LOCAL LOCAL_ENTREGA,",
         "       OC.REDESPACHO,", "       OC.USUARIO_FECHAMENTO_REDESPACHO,",
         "       OC.DATA_FECHAMENTO_REDESPACHO,", "       NVL(OC.SITUACAO_REDESPACHO, 'P') SITUACAO"});
    AdicionaTabelasOrdem(Q_Redespacho);
    AdicionaLocalEntrega(Q_Redespacho);
    AdicionaLinhas(
        Q_Redespacho,
        {" WHERE ((:AGUARDANDO = 'S' AND NVL(OC.SITUACAO_REDESPACHO, 'P') = 'P')",
         "     OR (:CONFERENCIA_FISICA = 'S' AND OC.SITUACAO_REDESPACHO = 'F'",
         "         AND OC.USUARIO_FECHAMENTO_REDESPACHO IS NOT NULL",
         "         AND OC.DATA_FECHAMENTO_REDESPACHO IS NOT NULL)",
         "     OR (:ACEITO = 'S' AND OC.SITUACAO_REDESPACHO = 'A')",
         "     OR (:RECUSADO = 'S' AND OC.SITUACAO_REDESPACHO = 'R')",
         "     OR (:CONCLUIDO = 'S' AND OC.SITUACAO_REDESPACHO = 'C'))",
         "   AND OC.CODIGO_EMPRESA = :CODIGO_EMPRESA",
         "   AND OC.PREVISAO_ENTREGA BETWEEN :DATA_INICIO AND :DATA_FIM", "   AND OC.REDESPACHO = 1",
         "   AND OC.APROVADO = 'S'",
         " ORDER BY OC.CODIGO_EMPRESA, OC.PREVISAO_ENTREGA, OC.ANO_ORDEM_COMPRA, OC.NUMERO_ORDEM_COMPRA"});
    DefineTiposData(Q_Redespacho, {"DATA_EMISSAO", "PREVISAO_ENTREGA", "DATA_CHEGADA_REDESPACHO",
                                   "DATA_CRIACAO", "DATA_FATURAMENTO", "DATA_FECHAMENTO_REDESPACHO"});
    DefineTiposNumero(Q_Redespacho,
                      {"CODIGO_EMPRESA", "ANO_ORDEM_COMPRA", "NUMERO_ORDEM_COMPRA", "CODIGO_FORNECEDOR",
                       "SEQUENCIAL_LOCAL_ENTREGA", "SEQUENCIAL_TRANSPORTADORA", "REDESPACHO"});
    Q_Redespacho.BeforeOpen = [this](db::Query& query) { Q_RedespachoBeforeOpen(query); };
    Q_Redespacho.AfterOpen = [this](db::Query& query) { Q_RedespachoAfterOpen(query); };

    // Branch 1: orders never checked.
    Qr_Compras.SQL().Add("SELECT");
    AdicionaOrdemSemConferencia(Qr_Compras);
    AdicionaLinhas(Qr_Compras,
                   {"   AND NOT EXISTS (SELECT 1",
                    "                     FROM VORTA_MAT.CONFERENCIA_FISICA_OC CFOC",
                    "                    WHERE CFOC.ANO_ORDEM_COMPRA = OC.ANO_ORDEM_COMPRA",
                    "                      AND CFOC.NUMERO_ORDEM_COMPRA = OC.NUMERO_ORDEM_COMPRA)"});
    AdicionaRedespachoAceito(Qr_Compras);
    AdicionaLinhas(Qr_Compras, {"   AND :AGUARDANDO = 'S'", "UNION ALL", "--Recebimento Parcial", "SELECT"});
    // Branch 2: orders whose checks are all concluded while their purchase process still waits for goods.
    AdicionaOrdemSemConferencia(Qr_Compras);
    AdicionaLinhas(Qr_Compras,
                   {"   AND NOT EXISTS (SELECT 1",
                    "          FROM VORTA_MAT.CONFERENCIA_FISICA_OC CFOC",
                    "         WHERE CFOC.ANO_ORDEM_COMPRA = OC.ANO_ORDEM_COMPRA",
                    "           AND CFOC.NUMERO_ORDEM_COMPRA = OC.NUMERO_ORDEM_COMPRA",
                    "           AND CFOC.SITUACAO <> 'C')",
                    "   AND EXISTS (SELECT 1",
                    "          FROM VORTA.DUAL",
                    "         WHERE EXISTS (SELECT 1",
                    "                  FROM VORTA_MAT.ORDEM_COMPRA O7",
                    "                 INNER JOIN VORTA_MAT.CONFERENCIA_FISICA_OC C7",
                    "                    ON C7.ANO_ORDEM_COMPRA = O7.ANO_ORDEM_COMPRA",
                    "                   AND C7.NUMERO_ORDEM_COMPRA = O7.NUMERO_ORDEM_COMPRA",
                    "                 WHERE O7.ANO_PROCESSO = OC.ANO_PROCESSO",
                    "                   AND O7.NUMERO_PROCESSO = OC.NUMERO_PROCESSO",
                    "                   AND O7.DATA_BAIXA IS NULL",
                    "                   AND EXISTS (SELECT 1",
                    "                          FROM VORTA_MAT.ITEM_COMPRA IC",
                    "                         WHERE IC.ANO_ORDEM_COMPRA = O7.ANO_ORDEM_COMPRA",
                    "                           AND IC.NUMERO_ORDEM_COMPRA = O7.NUMERO_ORDEM_COMPRA",
                    "                           AND IC.QUANTIDADE_RECEBIDA < IC.QUANTIDADE)",
                    "                   AND EXISTS (SELECT 1",
                    "                          FROM VORTA_MAT.ORDEM_COMPRA_ENTREGUE OCE",
                    "                         WHERE OCE.ANO_ORDEM_COMPRA = O7.ANO_ORDEM_COMPRA",
                    "                           AND OCE.NUMERO_ORDEM_COMPRA = O7.NUMERO_ORDEM_COMPRA)))"});
    AdicionaRedespachoAceito(Qr_Compras);
    AdicionaLinhas(Qr_Compras, {"   AND :AGUARDANDO = 'S'", "UNION ALL", "SELECT"});
    // Branch 3: one row per check of the order.
    AdicionaColunasOrdem(Qr_Compras);
    AdicionaLinhas(
        Qr_Compras,
        {"       NVL(CFOC.SITUACAO, 'A') SITUACAO,",
         "       CASE",
         "         WHEN CFOC.SITUACAO = 'A' THEN 'Aguardando'",
         "         WHEN CFOC.SITUACAO = 'F' AND NVL(NE.SITUACAO, 'A') <> 'F' THEN 'Conferência Física'",
         "         WHEN CFOC.SITUACAO = 'C' AND NVL(NE.SITUACAO, 'A') = 'F' THEN 'Concluído'",
         "         ELSE 'Aguardando'",
         "       END SITUACAO_COMPRA,",
         "       CFOC.NUMERO_NOTA_ENTRADA,",
         "       CFOC.SERIE,",
         "       CFOC.SEQUENCIAL_NOTA_ENTRADA,",
         "       NE.SITUACAO SITUACAO_NOTA,",
         "       DECODE(NE.SITUACAO, 'A', 'Aberta', 'F', 'Fechada', 'C', 'Cancelada', 'D', 'Divergência', "
         "'V', 'Advertência', 'R', 'Denegada') SITUACAO_DESCRICAO_NOTA,",
         "       OC.NUMERO_ORDEM,",
         "       OC.DATA_FATURAMENTO,",
         "       OC.DIRETA,",
         "       OC.OBSERVACAO,",
         "       OC.SEQUENCIAL_LOCAL_ENTREGA,",
         "       OC.SEQUENCIAL_TRANSPORTADORA,",
         "       LE.DESCRICAO_LOCAL LOCAL_ENTREGA,",
         "       CFOC.ID_CONFERENCIA_FISICA_OC,",
         "       CFOC.USUARIO_CRIACAO,",
         "       CFOC.DATA_CRIACAO,",
         "       CFOC.USUARIO_FECHAMENTO,",
         "       CFOC.DATA_FECHAMENTO,",
         "       CFOC.CODIGO_FORNECEDOR_NOTA"});
    AdicionaTabelasOrdem(Qr_Compras);
    AdicionaLinhas(Qr_Compras, {" INNER JOIN VORTA_MAT.CONFERENCIA_FISICA_OC CFOC",
                                "    ON CFOC.ANO_ORDEM_COMPRA = OC.ANO_ORDEM_COMPRA",
                                "   AND CFOC.NUMERO_ORDEM_COMPRA = OC.NUMERO_ORDEM_COMPRA"});
    AdicionaLocalEntrega(Qr_Compras);
    Qr_Compras.SQL().Add("  LEFT JOIN VORTA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = "
                         "CFOC.SEQUENCIAL_NOTA_ENTRADA");
    AdicionaFiltroOrdem(Qr_Compras);
    AdicionaLinhas(
        Qr_Compras,
        {"   AND ((:AGUARDANDO = 'S' AND CFOC.SITUACAO = 'A')",
         "     OR (:CONFERENCIA_FISICA = 'S' AND CFOC.SITUACAO = 'F')",
         "     OR (:CONCLUIDO = 'S' AND CFOC.SITUACAO = 'C'",
         "         AND CFOC.USUARIO_FECHAMENTO IS NOT NULL AND CFOC.DATA_FECHAMENTO IS NOT NULL))",
         "   AND (OC.REDESPACHO = 0 OR (OC.REDESPACHO = 1 AND OC.SITUACAO_REDESPACHO IN ('A', 'C')))",
         " ORDER BY CODIGO_EMPRESA, PREVISAO_ENTREGA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA,",
         "          ID_CONFERENCIA_FISICA_OC DESC"});
    // The first branch leaves most of the check's columns null, so their types are declared.
    DefineTiposData(Qr_Compras, {"DATA_EMISSAO", "PREVISAO_ENTREGA", "DATA_FATURAMENTO", "DATA_CRIACAO",
                                 "DATA_FECHAMENTO"});
    DefineTiposNumero(Qr_Compras,
                      {"CODIGO_EMPRESA", "ANO_ORDEM_COMPRA", "NUMERO_ORDEM_COMPRA", "CODIGO_FORNECEDOR",
                       "NUMERO_NOTA_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA", "SEQUENCIAL_LOCAL_ENTREGA",
                       "SEQUENCIAL_TRANSPORTADORA", "ID_CONFERENCIA_FISICA_OC", "CODIGO_FORNECEDOR_NOTA"});
    for (const char* campo :
         {"SERIE", "SITUACAO_NOTA", "SITUACAO_DESCRICAO_NOTA", "USUARIO_CRIACAO", "USUARIO_FECHAMENTO"}) {
        Qr_Compras.SetFieldType(campo, db::FieldType::String);
    }
    Qr_Compras.BeforeOpen = [this](db::Query& query) { Qr_ComprasBeforeOpen(query); };
    Qr_Compras.AfterOpen = [this](db::Query& query) { Qr_ComprasAfterOpen(query); };

    for (db::StoredProc* procedimento : {&SP_Gera_Conferencia_Fisica_Oc, &SP_Gera_ordem_Compra_Redespacho}) {
        procedimento->Params().CreateParam(db::FieldType::Float, "P_ANO_ORDEM_COMPRA");
        procedimento->Params().CreateParam(db::FieldType::Float, "P_NUMERO_ORDEM_COMPRA");
    }
}

void TF_ConferenciaFisicaRedespacho::CriaFiltros() {
    auto* painel = new QWidget(this);
    painel->setObjectName(QStringLiteral("Panel_Filtros"));
    auto* linha = new QHBoxLayout(painel);
    linha->setContentsMargins(8, 6, 8, 2);

    auto* rotuloEmpresa = new QLabel(QStringLiteral("Local de Entrega"), painel);
    cmbEmpresa = new LookupComboBox(Q_Empresa, "CODIGO_EMPRESA", "RAZAO_SOCIAL", painel);
    cmbEmpresa->setObjectName(QStringLiteral("cmbEmpresa"));
    cmbEmpresa->setMinimumWidth(320);
    rotuloEmpresa->setBuddy(cmbEmpresa);

    auto* rotuloPeriodo = new QLabel(QStringLiteral("Previsão Entrega"), painel);
    const auto criaData = [painel](const char* nome) {
        auto* editor = new ui::DateEdit(painel);
        editor->setObjectName(QString::fromLatin1(nome));
        return editor;
    };
    edtDataInicial = criaData("edtDataInicial");
    edtDataFinal = criaData("edtDataFinal");
    rotuloPeriodo->setBuddy(edtDataInicial);

    linha->addWidget(rotuloEmpresa);
    linha->addWidget(cmbEmpresa);
    linha->addSpacing(16);
    linha->addWidget(rotuloPeriodo);
    linha->addWidget(edtDataInicial);
    linha->addWidget(new QLabel(QStringLiteral("a"), painel));
    linha->addWidget(edtDataFinal);
    linha->addStretch();
    layout()->addWidget(painel);
}

void TF_ConferenciaFisicaRedespacho::CriaAbaCompras() {
    std::tie(TabS_Compra, Grid_Compras) =
        CriaAba(PgC_Suprimentos, "TabS_Compra", "Grid_Compras", [this](QGroupBox* situacao) {
            CkB_AguardandoCompra =
                CriaCaixa(situacao, "CkB_AguardandoCompra", QStringLiteral("Aguardando"), true);
            CkB_ConferenciaFisicaCompra = CriaCaixa(situacao, "CkB_ConferenciaFisicaCompra",
                                                    QStringLiteral("Conferência Física"), true);
            CkB_ConcluidoCompra =
                CriaCaixa(situacao, "CkB_ConcluidoCompra", QStringLiteral("Concluído"), false);
        });
    enum { OrdemCompra, ConferenciaFisica, Fechamento };
    View_Compras = CriaGrade(
        Qr_Compras, Grid_Compras, "View_Compras",
        {QStringLiteral("Ordem de Compra"), QStringLiteral("Conferência Física"),
         QStringLiteral("Fechamento")},
        ComColunasOrdem(
            {}, OrdemCompra, 200,
            {
                {.fieldName = "SITUACAO_COMPRA",
                 .caption = "Situação",
                 .band = ConferenciaFisica,
                 .width = 105},
                {.fieldName = "USUARIO_CRIACAO",
                 .caption = "Usuário Criação",
                 .band = ConferenciaFisica,
                 .width = 90},
                {.fieldName = "DATA_CRIACAO",
                 .caption = "Data Criação",
                 .band = ConferenciaFisica,
                 .width = 75,
                 .displayFormat = kFormatoData},
                {.fieldName = "NUMERO_NOTA_ENTRADA",
                 .caption = "Documento",
                 .band = ConferenciaFisica,
                 .width = 65},
                {.fieldName = "SERIE", .caption = "Série", .band = ConferenciaFisica, .width = 35},
                {.fieldName = "SITUACAO_DESCRICAO_NOTA",
                 .caption = "Situação Nota",
                 .band = ConferenciaFisica,
                 .width = 80},
                {.fieldName = "USUARIO_FECHAMENTO", .caption = "Usuário", .band = Fechamento, .width = 90},
                {.fieldName = "DATA_FECHAMENTO",
                 .caption = "Data",
                 .band = Fechamento,
                 .width = 75,
                 .displayFormat = kFormatoData},
            }));
    ui::Connect(View_Compras, &ui::DataGrid::RowDoubleClicked, this, [this] { View_RedespachoDblClick(); });
    PgC_Suprimentos->addTab(TabS_Compra, QStringLiteral("Compras"));
}

void TF_ConferenciaFisicaRedespacho::CriaAbaRedespachos() {
    std::tie(TabS_Redespachos, Grid_Redespacho) =
        CriaAba(PgC_Suprimentos, "TabS_Redespachos", "Grid_Redespacho", [this](QGroupBox* situacao) {
            CkB_Aguardando = CriaCaixa(situacao, "CkB_Aguardando", QStringLiteral("Aguardando"), true);
            CkB_ConferenciaFisica =
                CriaCaixa(situacao, "CkB_ConferenciaFisica", QStringLiteral("Conferência Física"), true);
            CkB_Aceito = CriaCaixa(situacao, "CkB_Aceito", QStringLiteral("Aceito"), false);
            CkB_Recusado = CriaCaixa(situacao, "CkB_Recusado", QStringLiteral("Recusado"), false);
            CkB_Concluido = CriaCaixa(situacao, "CkB_Concluido", QStringLiteral("Concluído"), false);
        });
    enum { OrdemCompra, Redespacho };
    View_Redespacho = CriaGrade(
        Q_Redespacho, Grid_Redespacho, "View_Redespacho",
        {QStringLiteral("Ordem de Compra"), QStringLiteral("Redespacho")},
        ComColunasOrdem(
            {
                {.fieldName = "CODIGO_EMPRESA", .caption = "Destino", .band = OrdemCompra, .width = 50},
                {.fieldName = "RAZAO_SOCIAL_EMPRESA",
                 .caption = "Razão Social",
                 .band = OrdemCompra,
                 .width = 180},
            },
            OrdemCompra, 180,
            {
                {.fieldName = "SITUACAO_REDESPACHO", .caption = "Situação", .band = Redespacho, .width = 105},
                {.fieldName = "DATA_CHEGADA_REDESPACHO",
                 .caption = "Chegada",
                 .band = Redespacho,
                 .width = 75,
                 .displayFormat = kFormatoData},
                {.fieldName = "DOCUMENTO_REDESPACHO",
                 .caption = "Documento",
                 .band = Redespacho,
                 .width = 80},
            }));
    ui::Connect(View_Redespacho, &ui::DataGrid::RowDoubleClicked, this,
                [this] { View_RedespachoDblClick(); });
    PgC_Suprimentos->addTab(TabS_Redespachos, QStringLiteral("Redespachos"));
}

void TF_ConferenciaFisicaRedespacho::FormCreate() {
    setWindowState(windowState() | Qt::WindowMaximized);
    Q_Empresa.Open();
    cmbEmpresa->RefreshList();
    cmbEmpresa->SetKeyValue(common::EmpresaAtual());
    const core::TDateTime hoje = core::DateOf(common::DataHoraServidor());
    DefineDataInicial(hoje);
    DefineDataFinal(hoje);
    B_LocalizaClick();
}

void TF_ConferenciaFisicaRedespacho::FormShow() {
    TF_Single_Form5::FormShow();
    const QSignalBlocker semEvento(PgC_Suprimentos);
    PgC_Suprimentos->setCurrentWidget(TabS_Compra);
    // The clerk starts in the list: arrow keys move through the orders, not through the sites.
    View_Compras->setFocus();
}

core::TDateTime TF_ConferenciaFisicaRedespacho::DataInicial() const {
    return DiaDe(edtDataInicial->date());
}

core::TDateTime TF_ConferenciaFisicaRedespacho::DataFinal() const {
    return DiaDe(edtDataFinal->date());
}

void TF_ConferenciaFisicaRedespacho::DefineDataInicial(core::TDateTime data) {
    edtDataInicial->setDate(DataDe(data));
}

void TF_ConferenciaFisicaRedespacho::DefineDataFinal(core::TDateTime data) {
    edtDataFinal->setDate(DataDe(data));
}

bool TF_ConferenciaFisicaRedespacho::AbaComprasAtiva() const {
    return PgC_Suprimentos->currentWidget() == TabS_Compra;
}

void TF_ConferenciaFisicaRedespacho::B_LocalizaClick() {
    for (ui::DateEdit* data : {edtDataInicial, edtDataFinal}) {
        if (!data->date().isValid()) {
            ui::ShowWarning("Atenção! A data " + data->displayText().toStdString() +
                            " da Previsão Entrega não é válida. Por favor, verifique!");
            data->setFocus();
            return;
        }
    }
    if (DataInicial() > DataFinal()) {
        ui::ShowWarning("Data Final deve ser maior que a Data Inicial!");
        edtDataFinal->setFocus();
        return;
    }
    if (!conferencia::LocalEntregaPermitido(cmbEmpresa->KeyValue())) {
        // No list of a site the user may not work for.
        EsvaziaListas();
        return;
    }
    if (AbaComprasAtiva()) {
        ReabreCompras();
    } else {
        ReabreRedespachos();
    }
}

void TF_ConferenciaFisicaRedespacho::PgC_SuprimentosChange() {
    B_Conferir->setEnabled(false);
    B_LocalizaClick();
}

void TF_ConferenciaFisicaRedespacho::View_RedespachoDblClick() {
    if (B_Conferir->isEnabled()) {
        B_ConferirClick();
    }
}

void TF_ConferenciaFisicaRedespacho::ReabreCompras() {
    Reabre(Qr_Compras, *View_Compras);
}

void TF_ConferenciaFisicaRedespacho::ReabreRedespachos() {
    Reabre(Q_Redespacho, *View_Redespacho);
}

// Runs a list again and keeps the clerk on the row they were on: the same check of the same order, else the
// same order (a check just created), else the same place in the list. A list that could not be opened shows
// no rows, and offers nothing to open.
void TF_ConferenciaFisicaRedespacho::Reabre(db::Query& lista, ui::DataGrid& grade) {
    int linha = -1;
    core::Variant ano, numero, conferencia = core::Variant::Null();
    if (lista.Active() && !lista.IsEmpty()) {
        linha = lista.RecNo() - 1;
        ano = lista.FieldByName("ANO_ORDEM_COMPRA").Value();
        numero = lista.FieldByName("NUMERO_ORDEM_COMPRA").Value();
        if (db::Field* campo = lista.FindField("ID_CONFERENCIA_FISICA_OC")) {
            conferencia = campo->Value();
        }
    }
    lista.Close();
    try {
        lista.Open();
    } catch (...) {
        grade.Refresh();
        B_Conferir->setEnabled(false);
        B_ImprimirEtiqueta->setEnabled(false);
        throw;
    }
    if (linha >= 0 && !lista.IsEmpty()) {
        const std::size_t campoAno = lista.FieldByName("ANO_ORDEM_COMPRA").Index();
        const std::size_t campoNumero = lista.FieldByName("NUMERO_ORDEM_COMPRA").Index();
        const db::Field* campoConferencia = lista.FindField("ID_CONFERENCIA_FISICA_OC");
        int mesmaOrdem = -1;
        int mesmaConferencia = -1;
        for (std::size_t i = 0; i < lista.RecordCount() && mesmaConferencia < 0; ++i) {
            if (!(lista.ValueAt(i, campoAno) == ano) || !(lista.ValueAt(i, campoNumero) == numero)) {
                continue;
            }
            mesmaOrdem = mesmaOrdem < 0 ? static_cast<int>(i) : mesmaOrdem;
            const core::Variant& id =
                campoConferencia == nullptr ? conferencia : lista.ValueAt(i, campoConferencia->Index());
            if (id.isEmptyOrNull() ? conferencia.isEmptyOrNull() : id == conferencia) {
                mesmaConferencia = static_cast<int>(i);
            }
        }
        const int destino = mesmaConferencia >= 0 ? mesmaConferencia
                            : mesmaOrdem >= 0     ? mesmaOrdem
                                              : std::min(linha, static_cast<int>(lista.RecordCount()) - 1);
        lista.SetRecNo(destino + 1);
    }
    grade.Refresh();
}

// Another site chosen: the lists of the site before are no longer shown, until B_Localiza lists this one.
void TF_ConferenciaFisicaRedespacho::EsvaziaListas() {
    for (auto [lista, grade] :
         {std::pair{&Qr_Compras, View_Compras}, std::pair{&Q_Redespacho, View_Redespacho}}) {
        lista->Close();
        grade->Refresh();
    }
    B_Conferir->setEnabled(false);
    B_ImprimirEtiqueta->setEnabled(false);
}

// The site and the period, shared by both lists; no site gives a null key.
void TF_ConferenciaFisicaRedespacho::DefineFiltrosComuns(db::Query& query) const {
    query.ParamByName("DATA_INICIO").SetAsDateTime(DataInicial());
    query.ParamByName("DATA_FIM").SetAsDateTime(DataFinal());
    common::NumeroOuNulo(query.ParamByName("CODIGO_EMPRESA"), cmbEmpresa->KeyValue());
}

void TF_ConferenciaFisicaRedespacho::Qr_ComprasBeforeOpen(db::Query& query) {
    DefineFiltrosComuns(query);
    query.ParamByName("AGUARDANDO").SetAsString(SimNao(CkB_AguardandoCompra));
    query.ParamByName("CONFERENCIA_FISICA").SetAsString(SimNao(CkB_ConferenciaFisicaCompra));
    query.ParamByName("CONCLUIDO").SetAsString(SimNao(CkB_ConcluidoCompra));
}

void TF_ConferenciaFisicaRedespacho::Qr_ComprasAfterOpen(db::Query& query) {
    const bool temLinhas = !query.IsEmpty();
    B_Conferir->setEnabled(temLinhas);
    B_ImprimirEtiqueta->setEnabled(temLinhas);
}

void TF_ConferenciaFisicaRedespacho::Q_RedespachoBeforeOpen(db::Query& query) {
    DefineFiltrosComuns(query);
    query.ParamByName("AGUARDANDO").SetAsString(SimNao(CkB_Aguardando));
    query.ParamByName("CONFERENCIA_FISICA").SetAsString(SimNao(CkB_ConferenciaFisica));
    query.ParamByName("ACEITO").SetAsString(SimNao(CkB_Aceito));
    query.ParamByName("RECUSADO").SetAsString(SimNao(CkB_Recusado));
    query.ParamByName("CONCLUIDO").SetAsString(SimNao(CkB_Concluido));
}

void TF_ConferenciaFisicaRedespacho::Q_RedespachoAfterOpen(db::Query& query) {
    const bool temLinhas = !query.IsEmpty();
    B_ImprimirEtiqueta->setEnabled(temLinhas);
    B_Conferir->setEnabled(temLinhas);
}

void TF_ConferenciaFisicaRedespacho::B_ConferirClick() {
    if (AbaComprasAtiva()) {
        AbreConferenciaCompra();
    } else {
        AbreConferenciaRedespacho();
    }
}

void TF_ConferenciaFisicaRedespacho::AbreConferenciaCompra() {
    if (!Qr_Compras.Active() || Qr_Compras.IsEmpty()) {
        return;
    }
    std::unique_ptr<TF_ConferenciaFisicaRedespachoComprasDetalhe> tela;
    try {
        tela = std::make_unique<TF_ConferenciaFisicaRedespachoComprasDetalhe>();
        common::LimpaClausulaIn(kChaveConferenciasExistentes);
        if (Qr_Compras.FieldByName("ID_CONFERENCIA_FISICA_OC").IsNull()) {
            const double ano = Qr_Compras.FieldByName("ANO_ORDEM_COMPRA").AsFloat();
            const double numero = Qr_Compras.FieldByName("NUMERO_ORDEM_COMPRA").AsFloat();
            // The check screen finds the new check as the one of the order not noted here.
            db::Query existentes(kAlias);
            AdicionaLinhas(existentes,
                           {"SELECT ID_CONFERENCIA_FISICA_OC", "  FROM VORTA_MAT.CONFERENCIA_FISICA_OC",
                            " WHERE ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA",
                            "   AND NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA"});
            conferencia::DefineChaveOrdem(existentes, ano, numero);
            existentes.Open();
            std::set<double> anotadas;
            for (; !existentes.Eof(); existentes.Next()) {
                anotadas.insert(existentes.Fields(0).AsFloat());
                common::InsereClausulaIn(kChaveConferenciasExistentes,
                                         core::Variant(existentes.Fields(0).AsFloat()));
            }
            SP_Gera_Conferencia_Fisica_Oc.ParamByName("P_ANO_ORDEM_COMPRA").SetAsFloat(ano);
            SP_Gera_Conferencia_Fisica_Oc.ParamByName("P_NUMERO_ORDEM_COMPRA").SetAsFloat(numero);
            SP_Gera_Conferencia_Fisica_Oc.ExecProc();
            // The scratch key is shared by every station: the screen is handed the new check itself.
            existentes.Close();
            existentes.Open();
            for (; !existentes.Eof(); existentes.Next()) {
                const double id = existentes.Fields(0).AsFloat();
                if (!anotadas.contains(id)) {
                    tela->Id_Conferencia_Fisica_Oc = std::max(tela->Id_Conferencia_Fisica_Oc, id);
                }
            }
        }
        tela->Numero_Nota_Entrada = NumeroOuZero(Qr_Compras.FieldByName("NUMERO_NOTA_ENTRADA"));
        tela->Serie = Qr_Compras.FieldByName("SERIE").AsString();
        tela->Codigo_Fornecedor_Nota = NumeroOuZero(Qr_Compras.FieldByName("CODIGO_FORNECEDOR_NOTA"));
        ui::Application::ShowModal(*tela);
    } catch (...) {
        // The console stays usable: the list is read again before the failure goes on to the user.
        const std::exception_ptr falha = std::current_exception();
        ui::Guard([this] { ReabreCompras(); });
        std::rethrow_exception(falha);
    }
    ReabreCompras();
}

void TF_ConferenciaFisicaRedespacho::AbreConferenciaRedespacho() {
    if (!Q_Redespacho.Active() || Q_Redespacho.IsEmpty()) {
        return;
    }
    auto tela = std::make_unique<TF_ConferenciaFisicaRedespachoDetalhe>();
    const double ano = Q_Redespacho.FieldByName("ANO_ORDEM_COMPRA").AsFloat();
    const double numero = Q_Redespacho.FieldByName("NUMERO_ORDEM_COMPRA").AsFloat();
    SP_Gera_ordem_Compra_Redespacho.ParamByName("P_ANO_ORDEM_COMPRA").SetAsFloat(ano);
    SP_Gera_ordem_Compra_Redespacho.ParamByName("P_NUMERO_ORDEM_COMPRA").SetAsFloat(numero);
    SP_Gera_ordem_Compra_Redespacho.ExecProc();
    tela->ano_ordem_compra = ano;
    tela->numero_ordem_compra = numero;
    tela->situacao_fechamento_redespacho = Q_Redespacho.FieldByName("SITUACAO").AsString();
    ui::Application::ShowModal(*tela);
}

void TF_ConferenciaFisicaRedespacho::B_ImprimirEtiquetaClick() {
    auto tela = std::make_unique<TF_ConferenciaFisicaRedespachoImprimeEtiqueta>();
    if (AbaComprasAtiva()) {
        tela->pnlDocumento->hide();
        tela->Redespacho = 0;
    } else {
        tela->pnlDocumento->show();
        tela->Redespacho = 1;
        if (Q_Redespacho.Active() && !Q_Redespacho.IsEmpty()) {
            tela->ano_ordem_compra = Q_Redespacho.FieldByName("ANO_ORDEM_COMPRA").AsFloat();
            tela->numero_ordem_compra = Q_Redespacho.FieldByName("NUMERO_ORDEM_COMPRA").AsFloat();
            tela->situacao_fechamento_redespacho = Q_Redespacho.FieldByName("SITUACAO").AsString();
        }
    }
    ui::Application::ShowModal(*tela);
}

} // namespace vorta::forms
