/*
 * Prints product labels for the materials of a purchase check and previews the label of the
 * current grid row. Q_CabecalhoDetalhes opens first, and its BeforeOpen picks either the
 * redispatch order handed over (Redespacho = 1) or the console's current Compras row.
 * Q_ItemConferenciaFisica then takes its order and check from that header row and lists the items
 * with editable pieces per label, label count and print mark. Printing walks every marked row,
 * validating the site's layout from Q_Layout before each row and sending QTDE_IMPRESSAO copies of
 * one label request. The HLS conversion helpers here lighten the cells of the editable label
 * columns.
 */
#include "forms/conferencia/U_ConferenciaFisicaRedespachoImprimeEtiqueta.h"

#include "common/Parametros.h"
#include "forms/conferencia/U_ConferenciaFisicaRedespacho.h"
#include "labels/ArredondaEtiquetas.h"
#include "labels/PreviaEtiqueta.h"
#include "labels/U_GeraEtiquetaProducao.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Text.h"
#include "platform/db/DatabaseError.h"
#include "platform/print/zpl/DesenhoZpl.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/grid/DataGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace vorta::forms {

namespace {

constexpr const char* kAlias = "Data_Base";
// Odd rows are painted with this colour, and view_RecepcaoFisicaMaterialCustomDrawCell recognises
// an odd row by finding it already in the cell background.
const QColor kCorLinhaImpar(241, 240, 237);
const QColor kCorCabecalhoEtiqueta(255, 255, 128); // cxStyle25

// Columns of the items grid.
enum Coluna {
    // The order mirrors the column list in CriaGrade, so ColPecas (5) is the model index of PECAS
    // and must move whenever that list is reordered.
    ColMaterial,
    ColNome,
    ColUnidade,
    ColConferido,
    ColIdItem,
    ColPecas,
    ColTipo,
    ColTipoCodigo,
    ColQuantidade,
    ColImprimir
};

// The scale of hue, luminance and saturation of the colour dialogs: 0 to 240.
constexpr int kHlsMax = 240;
// Colour channels run from 0 to 255, and every conversion below scales between the two ranges with
// integer arithmetic rounded by adding half the divisor.
constexpr int kRgbMax = 255;

struct Hls {
    int h = 0;
    int l = 0;
    int s = 0;
};

// Converts to integer HLS. Example: (255, 255, 128) gives max 255 and min 128, so l =
// (383*240+255)/510 = 180. Since l > 120, s = (127*240+63)/127 = 240. Red is the maximum, so h =
// delta(b) - delta(g) = 40 - 0 = 40.
Hls ParaHls(const QColor& cor) {
    const int r = cor.red();
    const int g = cor.green();
    const int b = cor.blue();
    const int maior = std::max({r, g, b});
    const int menor = std::min({r, g, b});
    Hls hls;
    hls.l = ((maior + menor) * kHlsMax + kRgbMax) / (2 * kRgbMax);
    // A grey has no hue: saturation stays 0 and the hue takes the fixed value 160. Returning early
    // also keeps diferenca, a divisor below, from ever being zero.
    if (maior == menor) {
        hls.h = kHlsMax * 2 / 3;
        return hls;
    }
    const int soma = maior + menor;
    const int diferenca = maior - menor;
    hls.s = hls.l <= kHlsMax / 2 ? (diferenca * kHlsMax + soma / 2) / soma
                                 : (diferenca * kHlsMax + (2 * kRgbMax - soma) / 2) / (2 * kRgbMax - soma);
    const auto delta = [&](int canal) {
        return ((maior - canal) * (kHlsMax / 6) + diferenca / 2) / diferenca;
    };
    if (r == maior)
        hls.h = delta(b) - delta(g);
    else if (g == maior)
        hls.h = kHlsMax / 3 + delta(r) - delta(b);
    else
        hls.h = 2 * kHlsMax / 3 + delta(g) - delta(r);
    // Hue can leave the 0..240 range by one turn when red is the maximum and green is below blue,
    // so one wrap brings it back.
    if (hls.h < 0)
        hls.h += kHlsMax;
    if (hls.h > kHlsMax)
        hls.h -= kHlsMax;
    return hls;
}

// Gives one channel on the 0..240 scale from the hue position: it ramps from n1 to n2 over the
// first sixth, holds n2 up to one half, ramps back to n1 by two thirds, and stays n1 after that.
int MatizParaRgb(int n1, int n2, int matiz) {
    if (matiz < 0)
        matiz += kHlsMax;
    if (matiz > kHlsMax)
        matiz -= kHlsMax;
    if (matiz < kHlsMax / 6)
        return n1 + ((n2 - n1) * matiz + kHlsMax / 12) / (kHlsMax / 6);
    if (matiz < kHlsMax / 2)
        return n2;
    if (matiz < kHlsMax * 2 / 3)
        return n1 + ((n2 - n1) * (kHlsMax * 2 / 3 - matiz) + kHlsMax / 12) / (kHlsMax / 6);
    return n1;
}

// Converts back to RGB. Example: h 40, l 229, s 240 gives n2 = 469 - 229 = 240 and n1 = 218. That
// yields red 255, green 255 and blue (218*255+120)/240 = 232.
QColor ParaRgb(const Hls& hls) {
    const auto canal = [](int valor) { return std::clamp(valor, 0, kRgbMax); };
    if (hls.s == 0) {
        const int cinza = canal(hls.l * kRgbMax / kHlsMax);
        return {cinza, cinza, cinza};
    }
    const int n2 = hls.l <= kHlsMax / 2 ? (hls.l * (kHlsMax + hls.s) + kHlsMax / 2) / kHlsMax
                                        : hls.l + hls.s - (hls.l * hls.s + kHlsMax / 2) / kHlsMax;
    const int n1 = 2 * hls.l - n2;
    const auto componente = [&](int matiz) {
        return canal((MatizParaRgb(n1, n2, matiz) * kRgbMax + kHlsMax / 2) / kHlsMax);
    };
    // Red sits one third of a turn ahead of the hue and blue one third behind it, and MatizParaRgb
    // wraps either offset back into range.
    return {componente(hls.h + kHlsMax / 3), componente(hls.h), componente(hls.h - kHlsMax / 3)};
}

// A null field gives an empty text instead of a number.
std::string TextoNumero(db::Field& campo) {
    return campo.IsNull() ? std::string() : core::FloatToStr(campo.AsFloat());
}

// A whole number the way the suite rounds one: a half goes to the even neighbour.
int Inteiro(double valor) {
    return static_cast<int>(std::nearbyint(valor));
}

// Appended after "Verifique o Layout <id - descricao>" so that each validation message ends with
// its own reason.
const std::string kSufixoLayout =
    " informado nos \"Parâmetros de Materiais -> aba Geral -> Layout Etiqueta Material\", ele";

} // namespace

// The lightness is set from a percentage on a 0..255 scale, although HLS uses 0..240. Example: the
// label header colour with 90 gives l 229 and the colour (255, 255, 232); with 85 it gives l 216
// and (255, 255, 204).
QColor ClareiaCor(const QColor& cor, int percentual) {
    Hls hls = ParaHls(cor);
    hls.l = std::clamp(percentual, 0, 100) * 255 / 100;
    return ParaRgb(hls);
}

TF_ConferenciaFisicaRedespachoImprimeEtiqueta::TF_ConferenciaFisicaRedespachoImprimeEtiqueta(QWidget* parent)
    : TF_Single_Form5(parent), Q_CabecalhoDetalhes(kAlias), Q_ItemConferenciaFisica(kAlias),
      Q_Layout(kAlias) {
    setObjectName(QStringLiteral("F_ConferenciaFisicaRedespachoImprimeEtiqueta"));
    setWindowTitle(QStringLiteral("Detalhes Conferência Física de Suprimentos"));

    B_Imprimir = CriaBotaoBarra(QStringLiteral("B_Imprimir"), QStringLiteral("&Imprimir"), QString(),
                                style()->standardIcon(QStyle::SP_FileIcon));
    ui::Connect(B_Imprimir, &QToolButton::clicked, this, [this] { B_ImprimirClick(); });

    // The queries are defined before CriaGrade, which binds the grid to Q_ItemConferenciaFisica.
    DefineConsultas();
    auto* conteudo = new QWidget(this);
    // This layout must exist before CriaCabecalho, which reaches it through conteudo->layout() and
    // adds the header row above the body.
    auto* coluna = new QVBoxLayout(conteudo);
    CriaCabecalho(conteudo);
    auto* corpo = new QHBoxLayout();
    coluna->addLayout(corpo, 1);
    CriaGrade(conteudo);
    CriaPrevia(conteudo);
    corpo->addWidget(grd_RecepcaoFisicaMaterial, 3);
    corpo->addWidget(pnlPrevia, 2);
    layout()->addWidget(conteudo);
    resize(1100, 620);
}

TF_ConferenciaFisicaRedespachoImprimeEtiqueta::~TF_ConferenciaFisicaRedespachoImprimeEtiqueta() = default;

void TF_ConferenciaFisicaRedespachoImprimeEtiqueta::DefineConsultas() {
    // Two branches, one of which gives rows: the order alone ("Compras"), or the order with one of its
    // purchase checks ("Redespachos").
    const std::string colunasOrdem(conferencia::kColunasCabecalhoOrdem);
    // The first branch returns the order alone when :REDESPACHO is 0, with NULL for every check
    // column. The second returns the order with its check when :REDESPACHO is 1. Only one branch
    // can give rows, and a missing check state shows as 'A'.
    Q_CabecalhoDetalhes.SQL().SetText(
        colunasOrdem +
        "       OC.PREVISAO_ENTREGA,\n"
        "       OC.SITUACAO_REDESPACHO SITUACAO,\n"
        "       DECODE(OC.SITUACAO_REDESPACHO, 'P', 'Aguardando', 'F', 'Conferência Física', 'A', 'Aceito',\n"
        "              'R', 'Recusado', 'C', 'Concluído', 'Aguardando') SITUACAO_DESCRICAO,\n"
        "       NULL NUMERO_NOTA_ENTRADA,\n"
        "       NULL ID_CONFERENCIA_FISICA_OC,\n"
        "       NULL SERIE,\n"
        "       NULL SEQUENCIAL_NOTA_ENTRADA,\n"
        "       NULL USUARIO_FECHAMENTO,\n"
        "       NULL DATA_FECHAMENTO,\n"
        "       NULL REDESPACHO\n" +
        std::string(conferencia::kOrdemCabecalho) +
        "\n"
        "   AND :REDESPACHO = 0\n"
        "UNION\n" +
        colunasOrdem +
        "       OC.PREVISAO_ENTREGA,\n"
        "       NVL(CFOC.SITUACAO, 'A'),\n"
        "       DECODE(CFOC.SITUACAO, 'F', 'Conferência Física', 'C', 'Concluído', 'Aguardando'),\n" +
        std::string(conferencia::kColunasConferencia) + "\n" + std::string(conferencia::kOrdemConferencia) +
        std::string(conferencia::kCondicoesConferencia) + "\n   AND :REDESPACHO = 1");
    // The types are fixed by name so that both UNION branches, one of which gives NULL columns,
    // read the same way.
    for (const char* campo : {"DATA_EMISSAO", "PREVISAO_ENTREGA", "DATA_FECHAMENTO"})
        Q_CabecalhoDetalhes.SetFieldType(campo, db::FieldType::DateTime);
    for (const char* campo : {"NUMERO_NOTA_ENTRADA", "ID_CONFERENCIA_FISICA_OC", "SEQUENCIAL_NOTA_ENTRADA",
                              "REDESPACHO", "CODIGO_EMPRESA", "ANO_ORDEM_COMPRA", "NUMERO_ORDEM_COMPRA"})
        Q_CabecalhoDetalhes.SetFieldType(campo, db::FieldType::Float);
    for (const char* campo : {"SERIE", "USUARIO_FECHAMENTO", "SITUACAO"})
        Q_CabecalhoDetalhes.SetFieldType(campo, db::FieldType::String);
    Q_CabecalhoDetalhes.SetCachedUpdates(true);
    Q_CabecalhoDetalhes.BeforeOpen = [this](db::Query& query) { Q_CabecalhoDetalhesBeforeOpen(query); };

    // The inner join with MATERIAL_SAIDA_CODBARRAS for :CODIGO_EMPRESA drops materials that have
    // no barcode row for that site. With :ID_CONFERENCIA_FISICA_OC = 0, the items of every check
    // of the order are listed.
    Q_ItemConferenciaFisica.SQL().SetText(
        "SELECT ITEM.CODIGO_MATERIAL,\n"
        "       M.NOME MATERIAL,\n"
        "       ITEM.CODIGO_UNIDADE_MEDIDA,\n"
        "       ITEM.QUANTIDADE_CONFERIDA,\n"
        "       ITEM.ID_ITEM_CONFERENCIA_FISICA_OC,\n"
        "       1 PECAS,\n"
        "       ITEM.QUANTIDADE_CONFERIDA QTDE_IMPRESSAO,\n"
        "       0 IMPRIMIR,\n"
        "       NVL(CB.TIPO_CODIGO_BARRA, 0) TIPO_CODIGO_BARRA,\n"
        "       DECODE(CB.TIPO_CODIGO_BARRA, 1, 'Prefixo 2', 'Simples') TIPO_CODIGO_BARRA_DESCRICAO\n"
        "  FROM VORTA_MAT.ITEM_CONFERENCIA_FISICA_OC ITEM\n"
        " INNER JOIN VORTA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = ITEM.CODIGO_MATERIAL\n"
        " INNER JOIN VORTA_MAT.MATERIAL_SAIDA_CODBARRAS CB\n"
        "    ON CB.CODIGO_MATERIAL = ITEM.CODIGO_MATERIAL\n"
        "   AND CB.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        " WHERE ITEM.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA\n"
        "   AND ITEM.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA\n"
        "   AND (ITEM.ID_CONFERENCIA_FISICA_OC = :ID_CONFERENCIA_FISICA_OC OR :ID_CONFERENCIA_FISICA_OC = "
        "0)\n"
        " ORDER BY ITEM.ID_ITEM_CONFERENCIA_FISICA_OC");
    Q_ItemConferenciaFisica.SetFieldType("QUANTIDADE_CONFERIDA", db::FieldType::Float);
    Q_ItemConferenciaFisica.SetFieldType("QTDE_IMPRESSAO", db::FieldType::Float);
    Q_ItemConferenciaFisica.SetFieldType("PECAS", db::FieldType::Integer);
    Q_ItemConferenciaFisica.SetFieldType("IMPRIMIR", db::FieldType::Integer);
    Q_ItemConferenciaFisica.SetFieldType("TIPO_CODIGO_BARRA", db::FieldType::Integer);
    // The edits stay in the screen: nothing ever applies them.
    Q_ItemConferenciaFisica.SetCachedUpdates(true);
    Q_ItemConferenciaFisica.BeforeOpen = [this](db::Query& query) {
        Q_ItemConferenciaFisicaBeforeOpen(query);
    };

    // The label layout is the one named in the site's materials parameters, so a site without
    // parameters or without a layout gives no row.
    Q_Layout.SQL().SetText("select l.id_layout_exp,\n"
                           "       l.id_idioma,\n"
                           "       l.ativo,\n"
                           "       l.descricao,\n"
                           "       l.sql\n"
                           "  from vorta_ven.layout_exp l,\n"
                           "       vorta_mat.parametro_materiais p\n"
                           " where p.id_layout_etq_material = l.id_layout_exp\n"
                           "   and p.codigo_empresa = :codigo_empresa");
}

void TF_ConferenciaFisicaRedespachoImprimeEtiqueta::CriaCabecalho(QWidget* conteudo) {
    auto* cabecalho = new QHBoxLayout();
    auto* campos = new QFormLayout();
    Edt_Situacao = CriaCabecalhoOrdem(conteudo, campos, QStringLiteral("Edt_Situacao"));
    Edt_Fornecedor = conferencia::TextoSomenteLeitura(conteudo, campos, QStringLiteral("Edt_Fornecedor"),
                                                      QStringLiteral("Fornecedor"), 1);
    cabecalho->addLayout(campos, 3);

    auto* direita = new QVBoxLayout();
    direita->addWidget(GroupBox_OrdemCompra);

    pnlDocumento = new QWidget(conteudo);
    pnlDocumento->setObjectName(QStringLiteral("pnlDocumento"));
    auto* documento = new QFormLayout(pnlDocumento);
    documento->setContentsMargins(0, 0, 0, 0);
    const auto cinza = [](QLineEdit* edit) {
        edit->setEnabled(false);
        QPalette paleta = edit->palette();
        paleta.setColor(QPalette::Base, QColor(212, 208, 200));
        edit->setPalette(paleta);
    };
    Edt_Documento = new QLineEdit(pnlDocumento);
    Edt_Documento->setObjectName(QStringLiteral("Edt_Documento"));
    cinza(Edt_Documento);
    documento->addRow(QStringLiteral("Documento"), Edt_Documento);
    Edt_Serie = new QLineEdit(pnlDocumento);
    Edt_Serie->setObjectName(QStringLiteral("Edt_Serie"));
    cinza(Edt_Serie);
    documento->addRow(QStringLiteral("Série"), Edt_Serie);
    direita->addWidget(pnlDocumento);

    pnlPorta = new QWidget(conteudo);
    pnlPorta->setObjectName(QStringLiteral("pnlPorta"));
    auto* porta = new QHBoxLayout(pnlPorta);
    porta->setContentsMargins(0, 0, 0, 0);
    auto* rotulo = new QLabel(QStringLiteral("Porta"), pnlPorta);
    cbPorta = new QComboBox(pnlPorta);
    cbPorta->setObjectName(QStringLiteral("cbPorta"));
    // The port can be typed or picked. NoInsert keeps typed text out of the list, and index -1
    // leaves the field empty until FormShow or the clerk fills it.
    cbPorta->setEditable(true);
    cbPorta->setInsertPolicy(QComboBox::NoInsert);
    cbPorta->addItems({QStringLiteral("PRN"), QStringLiteral("TSPRN"), QStringLiteral("GENERIC"),
                       QStringLiteral("LPT1"), QStringLiteral("LPT2"), QStringLiteral("LPT3"),
                       QStringLiteral("LPT4"), QStringLiteral("COM1"), QStringLiteral("COM2"),
                       QStringLiteral("COM3"), QStringLiteral("COM4")});
    cbPorta->setCurrentIndex(-1);
    cbPorta->setMinimumWidth(220);
    rotulo->setBuddy(cbPorta);
    porta->addWidget(rotulo);
    porta->addWidget(cbPorta, 1);
    direita->addWidget(pnlPorta);
    cabecalho->addLayout(direita, 2);
    static_cast<QVBoxLayout*>(conteudo->layout())->addLayout(cabecalho);
}

void TF_ConferenciaFisicaRedespachoImprimeEtiqueta::CriaGrade(QWidget* conteudo) {
    grd_RecepcaoFisicaMaterial = new QFrame(conteudo);
    grd_RecepcaoFisicaMaterial->setObjectName(QStringLiteral("grd_RecepcaoFisicaMaterial"));
    auto* grade = new QVBoxLayout(grd_RecepcaoFisicaMaterial);
    grade->setContentsMargins(0, 0, 0, 0);
    view_RecepcaoFisicaMaterial = new ui::DataGrid(Q_ItemConferenciaFisica, grd_RecepcaoFisicaMaterial);
    view_RecepcaoFisicaMaterial->setObjectName(QStringLiteral("view_RecepcaoFisicaMaterial"));
    view_RecepcaoFisicaMaterial->setFrameShape(QFrame::NoFrame);
    grade->addWidget(view_RecepcaoFisicaMaterial);

    ui::CellStyle cabecalhoEtiqueta;
    cabecalhoEtiqueta.background = kCorCabecalhoEtiqueta;
    enum { Recepcao, Etiqueta };
    view_RecepcaoFisicaMaterial->SetBands(
        {QStringLiteral("Recepção Física de Material"), QStringLiteral("Etiqueta")});
    view_RecepcaoFisicaMaterial->SetColumns({
        {.fieldName = "CODIGO_MATERIAL",
         .caption = "Material",
         .band = Recepcao,
         .width = 70,
         .focusable = false},
        {.fieldName = "MATERIAL", .caption = "Nome", .band = Recepcao, .width = 260, .focusable = false},
        {.fieldName = "CODIGO_UNIDADE_MEDIDA",
         .caption = "Unidade",
         .band = Recepcao,
         .width = 60,
         .focusable = false},
        {.fieldName = "QUANTIDADE_CONFERIDA",
         .caption = "Conferido",
         .band = Recepcao,
         .width = 80,
         .focusable = false},
        {.fieldName = "ID_ITEM_CONFERENCIA_FISICA_OC", .band = Recepcao, .visible = false},
        {.fieldName = "PECAS",
         .caption = "Peças",
         .band = Etiqueta,
         .width = 60,
         .displayFormat = "0",
         .readOnly = false,
         .editDecimals = 0,
         .headerStyle = cabecalhoEtiqueta},
        {.fieldName = "TIPO_CODIGO_BARRA_DESCRICAO",
         .caption = "Tipo",
         .band = Etiqueta,
         .width = 80,
         .focusable = false},
        {.fieldName = "TIPO_CODIGO_BARRA", .band = Etiqueta, .visible = false},
        {.fieldName = "QTDE_IMPRESSAO",
         .caption = "Quantidade",
         .band = Etiqueta,
         .width = 80,
         .readOnly = false,
         .headerStyle = cabecalhoEtiqueta},
        {.fieldName = "IMPRIMIR",
         .caption = "Imprimir",
         .band = Etiqueta,
         .width = 60,
         .readOnly = false,
         .checkBox = true},
    });
    view_RecepcaoFisicaMaterial->SetColumnAutoWidth(true);
    ui::DatasetTableModel& modelo = view_RecepcaoFisicaMaterial->Model();
    ui::CellStyle impar;
    impar.background = kCorLinhaImpar;
    modelo.SetOddRowStyle(impar);
    modelo.OnCustomDrawCell = [this](int linha, int coluna, ui::CellStyle& estilo) {
        view_RecepcaoFisicaMaterialCustomDrawCell(linha, coluna, estilo);
    };
    modelo.OnEditValue = [this](int, int coluna, core::Variant& valor) {
        return coluna != ColPecas || view_RecepcaoFisicaMaterialPECASPropertiesEditValueChanged(valor);
    };
    ui::Connect(view_RecepcaoFisicaMaterial->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this] { AtualizaPrevia(); });
    ui::Connect(&modelo, &QAbstractItemModel::dataChanged, this, [this] { AtualizaPrevia(); });
}

void TF_ConferenciaFisicaRedespachoImprimeEtiqueta::CriaPrevia(QWidget* conteudo) {
    pnlPrevia = new QGroupBox(QStringLiteral("Etiqueta"), conteudo);
    pnlPrevia->setObjectName(QStringLiteral("pnlPrevia"));
    auto* previa = new QVBoxLayout(pnlPrevia);
    lblPrevia = new QLabel(pnlPrevia);
    lblPrevia->setObjectName(QStringLiteral("lblPrevia"));
    lblPrevia->setAlignment(Qt::AlignCenter);
    lblPrevia->setWordWrap(true);
    lblPrevia->setMinimumSize(320, 200);
    lblComandosPrevia = new QLabel(pnlPrevia);
    lblComandosPrevia->setObjectName(QStringLiteral("lblComandosPrevia"));
    lblComandosPrevia->setWordWrap(true);
    previa->addWidget(lblPrevia, 1);
    previa->addWidget(lblComandosPrevia);
}

void TF_ConferenciaFisicaRedespachoImprimeEtiqueta::FormShow() {
    TF_Single_Form5::FormShow();
    // Only the first line of PORT.INI in the working directory is read. Its first 7 characters are
    // dropped and the rest is trimmed, so a line of 7 characters or fewer gives an empty port.
    std::ifstream portIni(std::filesystem::current_path() / "PORT.INI");
    std::string linha;
    if (portIni && std::getline(portIni, linha))
        cbPorta->setEditText(QString::fromStdString(core::Trim(linha.size() > 7 ? linha.substr(7) : "")));
    // The header opens before the items because Q_ItemConferenciaFisicaBeforeOpen reads its order
    // and check from the header row.
    Q_CabecalhoDetalhes.Close();
    Q_CabecalhoDetalhes.Open();
    MostraCabecalho();
    Q_ItemConferenciaFisica.Close();
    Q_ItemConferenciaFisica.Open();
    view_RecepcaoFisicaMaterial->Refresh();
    AtualizaPrevia();
}

void TF_ConferenciaFisicaRedespachoImprimeEtiqueta::MostraCabecalho() {
    MostraCabecalhoOrdem(Q_CabecalhoDetalhes, "SITUACAO_DESCRICAO");
    Edt_Fornecedor->setText(conferencia::TextoCampo(Q_CabecalhoDetalhes, "FORNECEDOR"));
    Edt_Documento->setText(conferencia::TextoCampo(Q_CabecalhoDetalhes, "NUMERO_NOTA_ENTRADA"));
    Edt_Serie->setText(conferencia::TextoCampo(Q_CabecalhoDetalhes, "SERIE"));
}

// Returns the newest check of the order. MAX gives NULL when there is no check, which comes back
// as 0, and an item query with 0 takes every check of the order.
double TF_ConferenciaFisicaRedespachoImprimeEtiqueta::ConferenciaDoRedespacho() const {
    db::Query consulta(kAlias);
    consulta.SQL().SetText("SELECT MAX(ID_CONFERENCIA_FISICA_OC) ID_CONFERENCIA_FISICA_OC\n"
                           "  FROM VORTA_MAT.CONFERENCIA_FISICA_OC\n"
                           " WHERE ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA\n"
                           "   AND NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA");
    conferencia::DefineChaveOrdem(consulta, ano_ordem_compra, numero_ordem_compra);
    consulta.Open();
    return consulta.Fields(0).IsNull() ? 0 : consulta.Fields(0).AsFloat();
}

void TF_ConferenciaFisicaRedespachoImprimeEtiqueta::Q_CabecalhoDetalhesBeforeOpen(db::Query& query) {
    double conferencia = 0;
    double numero = 0;
    double ano = 0;
    // With Redespacho 1 the screen's own order key is used, otherwise the console's current
    // Compras row. With neither, every key stays 0.
    if (Redespacho == 1) {
        // The redispatch row the console handed over, with its latest purchase check.
        conferencia = ConferenciaDoRedespacho();
        numero = numero_ordem_compra;
        ano = ano_ordem_compra;
    } else if (F_ConferenciaFisicaRedespacho && F_ConferenciaFisicaRedespacho->Qr_Compras.Active() &&
               !F_ConferenciaFisicaRedespacho->Qr_Compras.IsEmpty()) {
        db::Query& compras = F_ConferenciaFisicaRedespacho->Qr_Compras;
        const auto valor = [&compras](const char* campo) {
            db::Field& field = compras.FieldByName(campo);
            return field.IsNull() ? 0.0 : field.AsFloat();
        };
        conferencia = valor("ID_CONFERENCIA_FISICA_OC");
        numero = valor("NUMERO_ORDEM_COMPRA");
        ano = valor("ANO_ORDEM_COMPRA");
    }
    query.ParamByName("ID_CONFERENCIA_FISICA_OC").SetAsFloat(conferencia);
    conferencia::DefineChaveOrdem(query, ano, numero);
    // The same value selects which UNION branch gives rows, so only 0 or 1 can match.
    query.ParamByName("REDESPACHO").SetAsInteger(Redespacho);
}

void TF_ConferenciaFisicaRedespachoImprimeEtiqueta::Q_ItemConferenciaFisicaBeforeOpen(db::Query& query) {
    // Each value falls back to 0 when the header is closed, empty or null. The first branch's NULL
    // check id therefore becomes 0, which lists every check of the order.
    const auto cabecalho = [this](const char* campo) {
        if (!Q_CabecalhoDetalhes.Active() || Q_CabecalhoDetalhes.IsEmpty())
            return 0.0;
        db::Field& field = Q_CabecalhoDetalhes.FieldByName(campo);
        return field.IsNull() ? 0.0 : field.AsFloat();
    };
    conferencia::DefineChaveOrdem(query, cabecalho("ANO_ORDEM_COMPRA"), cabecalho("NUMERO_ORDEM_COMPRA"));
    query.ParamByName("ID_CONFERENCIA_FISICA_OC").SetAsFloat(cabecalho("ID_CONFERENCIA_FISICA_OC"));
    common::NumeroOuNulo(query.ParamByName("CODIGO_EMPRESA"), Empresa());
}

// Returning true accepts the value, possibly after rewriting it. Returning false keeps the editor
// open. An emptied cell is refused without a message.
bool TF_ConferenciaFisicaRedespachoImprimeEtiqueta::
    view_RecepcaoFisicaMaterialPECASPropertiesEditValueChanged(core::Variant& valor) {
    if (valor.isEmptyOrNull())
        return false;
    const double pecas = valor.toDouble();
    db::Query& itens = Q_ItemConferenciaFisica;
    // Type 0 is a simple barcode, which allows only one piece: the value is forced to 1 and
    // accepted, and QTDE_IMPRESSAO is left as it was.
    if (pecas > 1 && itens.FieldByName("TIPO_CODIGO_BARRA").AsInteger() == 0) {
        valor = core::Variant(1);
        ui::ShowWarning("Atenção! Não é permitido informar mais do que uma Peça para Etiquetas Simples.");
        return true;
    }
    // No box holds less than one piece: the count stays in the editor to be corrected.
    if (pecas < 1) {
        ui::ShowWarning("Atenção! Informe ao menos uma Peça por Etiqueta.");
        return false;
    }
    // Any other count at or above 1 recalculates the number of labels from the checked quantity
    // and the pieces per label.
    itens.Edit();
    itens.FieldByName("QTDE_IMPRESSAO")
        .SetAsFloat(labels::ArredondaEtiquetas(itens.FieldByName("QUANTIDADE_CONFERIDA").AsFloat(), pecas));
    return true;
}

void TF_ConferenciaFisicaRedespachoImprimeEtiqueta::view_RecepcaoFisicaMaterialCustomDrawCell(
    int, int coluna, ui::CellStyle& estilo) const {
    estilo.textColor = QApplication::palette().color(QPalette::WindowText);
    // Only columns with a header colour, which are Peças and Quantidade, are tinted. Their colour
    // is lightened to 85 on odd rows and 90 on even rows, so the odd-row banding stays visible.
    const QColor cabecalho = view_RecepcaoFisicaMaterial->Model().Column(coluna).headerStyle.background;
    if (cabecalho.isValid())
        estilo.background = ClareiaCor(cabecalho, estilo.background == kCorLinhaImpar ? 85 : 90);
}

int TF_ConferenciaFisicaRedespachoImprimeEtiqueta::QuantidadeItensMarcados() {
    db::Query& itens = Q_ItemConferenciaFisica;
    if (!itens.Active())
        return 0;
    // The marks are read by row index through ValueAt, so counting them leaves the current row and
    // the preview untouched.
    const std::size_t imprimir = itens.FieldByName("IMPRIMIR").Index();
    int marcados = 0;
    for (std::size_t linha = 0; linha < itens.RecordCount(); ++linha)
        marcados += itens.ValueAt(linha, imprimir).toString() == "1" ? 1 : 0;
    return marcados;
}

void TF_ConferenciaFisicaRedespachoImprimeEtiqueta::B_ImprimirClick() {
    if (!view_RecepcaoFisicaMaterial->CommitEditor())
        return;
    // Each check stops before anything is sent: the port, at least one mark, then the clerk's
    // confirmation.
    if (core::Trim(cbPorta->currentText().toStdString()).empty()) {
        ui::ShowWarning("A porta de impressão não foi selecionada!");
        return;
    }
    if (QuantidadeItensMarcados() == 0) {
        ui::ShowWarning("Nenhum Material foi selecionado para impressão!");
        return;
    }
    if (!ui::AskConfirmation("Deseja enviar os dados para impressora?"))
        return;
    // In every case: back on the first row, with the grid drawn again.
    struct Retoma {
        TF_ConferenciaFisicaRedespachoImprimeEtiqueta& tela;
        ~Retoma() {
            tela.Q_ItemConferenciaFisica.First();
            tela.view_RecepcaoFisicaMaterial->Refresh();
            tela.view_RecepcaoFisicaMaterial->setUpdatesEnabled(true);
        }
    } retoma{*this};
    // Updates stay off while the loop moves the cursor row by row, and Retoma turns them back on.
    view_RecepcaoFisicaMaterial->setUpdatesEnabled(false);
    db::Query& itens = Q_ItemConferenciaFisica;
    // The loop stops at the first marked item whose layout fails validation, without the
    // "Impressão enviada!" message. Items already sent stay sent.
    for (itens.First(); !itens.Eof(); itens.Next())
        if (itens.FieldByName("IMPRIMIR").AsString() == "1" && !ImprimeEtiquetaItem())
            return;
    ui::ShowInformation("Impressão enviada!");
}

// The site is the console's: its delivery site filter.
core::Variant TF_ConferenciaFisicaRedespachoImprimeEtiqueta::Empresa() const {
    // Without a console there is no site, and the layout and items queries get a null site.
    return F_ConferenciaFisicaRedespacho ? F_ConferenciaFisicaRedespacho->cmbEmpresa->KeyValue()
                                         : core::Variant::Null();
}

void TF_ConferenciaFisicaRedespachoImprimeEtiqueta::AbreLayout() {
    Q_Layout.Close();
    common::NumeroOuNulo(Q_Layout.ParamByName("codigo_empresa"), Empresa());
    Q_Layout.Open();
}

std::string TF_ConferenciaFisicaRedespachoImprimeEtiqueta::NomeLayout() {
    // With no layout the name is " - ", so the messages read "Layout  -  informado ...".
    if (Q_Layout.IsEmpty())
        return " - ";
    return TextoNumero(Q_Layout.FieldByName("id_layout_exp")) + " - " +
           Q_Layout.FieldByName("descricao").AsString();
}

bool TF_ConferenciaFisicaRedespachoImprimeEtiqueta::ValidaLayout() {
    // The layout is reopened on every call, which happens once per marked item, so a parameter
    // change between items is seen.
    AbreLayout();
    const std::string nome = NomeLayout();
    const std::string verifique = "Atenção! Verifique o Layout " + nome + kSufixoLayout;
    if (Q_Layout.IsEmpty()) {
        ui::ShowWarning(verifique + " não foi encontrado.");
        return false;
    }
    if (Q_Layout.FieldByName("ativo").AsInteger() == 0) {
        ui::ShowWarning("Layout (" + nome + ") encontra-se inativo!!");
        return false;
    }
    const std::string sql = Q_Layout.FieldByName("sql").AsString();
    // The search includes the trailing space, so ":QUANTIDADE" directly followed by a line break
    // or the end of the text is rejected.
    if (sql.find(":QUANTIDADE ") == std::string::npos) {
        ui::ShowWarning(verifique + " não possui o parâmetro \"QUANTIDADE\".");
        return false;
    }

    // The trial run: one piece, no product.
    std::string codigoBarras;
    try {
        db::Query teste(kAlias);
        teste.SQL().Add(sql);
        teste.ParamByName("QUANTIDADE").SetAsFloat(1);
        // The trial run binds one piece and a null product when the layout declares
        // codigo_produto, so only the query's shape is tested.
        if (db::Param* produto = teste.Params().FindParam("codigo_produto")) {
            produto->SetDataType(db::FieldType::Float);
            produto->Clear();
        }
        teste.Open();
        db::Field* campo = teste.FindField("codigo_barras");
        if (campo == nullptr) {
            ui::ShowWarning(verifique + " não possui o campo \"codigo_barras\".");
            return false;
        }
        codigoBarras = teste.IsEmpty() ? std::string() : campo->AsString();
    } catch (const std::exception& erro) {
        std::string detalhes = erro.what();
        // A database error's context text is added to the details shown with the error message.
        if (const auto* banco = dynamic_cast<const db::DatabaseError*>(&erro);
            banco && !banco->context().empty())
            detalhes += "\n\n" + banco->context();
        ui::ShowWarningWithDetails("O Layout (" + nome + ") encontra-se inválido!", detalhes);
        return false;
    }
    // A count above 1 after rounding requires the "(2)" and "(Q)" markers in codigo_barras.
    // Example: QTDE_IMPRESSAO 1.5 rounds to 2 and needs them, while 0.5 rounds to 0 and does not.
    if (Inteiro(Q_ItemConferenciaFisica.FieldByName("QTDE_IMPRESSAO").AsFloat()) > 1 &&
        (codigoBarras.find("(2)") == std::string::npos || codigoBarras.find("(Q)") == std::string::npos)) {
        ui::ShowWarning(verifique + " no campo codigo_barras não possui os campos \"(2)\" e \"(Q)\".");
        return false;
    }
    return true;
}

// Reads the current row of both Q_Layout and Q_ItemConferenciaFisica, so the callers position
// those rows first. The request is always for one label, and copies are made by calling CriarEtq
// again.
labels::TEtiqueta TF_ConferenciaFisicaRedespachoImprimeEtiqueta::Pedido() {
    db::Query& itens = Q_ItemConferenciaFisica;
    db::Query& layout = Q_Layout;
    labels::TEtiqueta etiqueta;
    etiqueta.imprimeTesteira = true;
    etiqueta.portaImpressora = core::Trim(cbPorta->currentText().toStdString());
    etiqueta.idLayoutImpressao = layout.FieldByName("id_layout_exp").AsFloat();
    etiqueta.idIdioma = core::Variant(layout.FieldByName("id_idioma").AsFloat());
    etiqueta.codigoEmpresa = Empresa();
    etiqueta.qtdEtiquetas = 1;
    etiqueta.qtdPC = itens.FieldByName("PECAS").AsInteger();
    etiqueta.codigoProduto = itens.FieldByName("CODIGO_MATERIAL").AsString();
    return etiqueta;
}

bool TF_ConferenciaFisicaRedespachoImprimeEtiqueta::ImprimeEtiquetaItem() {
    if (!ValidaLayout())
        return false;
    // Example: QTDE_IMPRESSAO 2.5 rounds to 2 calls. A count that rounds to 0 or less sends
    // nothing and still reports success.
    const int etiquetas = Inteiro(Q_ItemConferenciaFisica.FieldByName("QTDE_IMPRESSAO").AsFloat());
    const labels::TEtiqueta etiqueta = Pedido();
    for (int i = 0; i < etiquetas; ++i)
        labels::TGeraEtiquetaTesteira::CriarEtq(etiqueta, false);
    return true;
}

// Runs on row change, on any edit and at the end of FormShow, so it redraws the label from the
// current row.
void TF_ConferenciaFisicaRedespachoImprimeEtiqueta::AtualizaPrevia() {
    lblComandosPrevia->clear();
    db::Query& itens = Q_ItemConferenciaFisica;
    if (!itens.Active() || itens.IsEmpty()) {
        lblPrevia->setPixmap({});
        lblPrevia->setText(QStringLiteral("Nenhum material para etiquetar."));
        return;
    }
    try {
        AbreLayout();
        // A missing layout is raised as an error so that the same catch shows its text in place of
        // the picture.
        if (Q_Layout.IsEmpty())
            throw std::runtime_error("O Local de Entrega não tem Layout Etiqueta Material.");
        const labels::PreviaEtiqueta previa = labels::MontaPreviaEtiqueta(Pedido());
        const print::zpl::EtiquetaDesenhada desenho =
            print::zpl::DesenhaEtiquetaZpl(previa.texto, previa.dpi);
        // The picture is scaled into the label's current size, never beyond its maximum and never
        // below 320x200.
        const QSize espaco =
            lblPrevia->size().boundedTo(lblPrevia->maximumSize()).expandedTo(QSize(320, 200));
        lblPrevia->setPixmap(
            QPixmap::fromImage(desenho.imagem.scaled(espaco, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        lblPrevia->setToolTip(QString::fromStdString(core::FloatToStr(previa.dpi)) + QStringLiteral(" dpi"));
        // ZPL commands the drawing could not render are listed under the picture, so the preview
        // is known to be partial.
        if (!desenho.naoDesenhados.empty()) {
            QStringList comandos;
            for (const std::string& comando : desenho.naoDesenhados)
                comandos << QString::fromStdString(comando);
            lblComandosPrevia->setText(QStringLiteral("Não desenhados: ") +
                                       comandos.join(QStringLiteral(", ")));
        }
    } catch (const std::exception& erro) {
        lblPrevia->setPixmap({});
        lblPrevia->setText(QString::fromStdString(erro.what()));
    }
}

} // namespace vorta::forms
