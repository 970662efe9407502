#include "forms/conferencia/CabecalhoOrdem.h"

#include "platform/core/DateTimeFormat.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace vorta::forms::conferencia {

void DefineChaveOrdem(db::Query& query, double ano, double numero) {
    query.ParamByName("ANO_ORDEM_COMPRA").SetAsFloat(ano);
    query.ParamByName("NUMERO_ORDEM_COMPRA").SetAsFloat(numero);
}

QString TextoCampo(db::Query& query, std::string_view campo) {
    if (!query.Active() || query.IsEmpty()) {
        return {};
    }
    const db::Field& field = query.FieldByName(campo);
    if (field.IsNull()) {
        return {};
    }
    if (field.DataType() == db::FieldType::Date || field.DataType() == db::FieldType::DateTime) {
        return QString::fromStdString(core::DateToStr(field.AsDateTime()));
    }
    return QString::fromStdString(field.AsString());
}

QLineEdit* TextoSomenteLeitura(QWidget* pai, QFormLayout* layout, const QString& nome, const QString& rotulo,
                               int linha) {
    auto* texto = new QLineEdit(pai);
    texto->setObjectName(nome);
    texto->setReadOnly(true);
    texto->setFocusPolicy(Qt::NoFocus);
    layout->insertRow(linha, rotulo, texto);
    return texto;
}

QLineEdit* CabecalhoOrdem::CriaCabecalhoOrdem(QWidget* pai, QFormLayout* campos,
                                              const QString& nomeSituacao) {
    Edt_EmpresaDestino =
        TextoSomenteLeitura(pai, campos, QStringLiteral("Edt_EmpresaDestino"), QStringLiteral("Destino"));
    Edt_DataEmissao =
        TextoSomenteLeitura(pai, campos, QStringLiteral("Edt_DataEmissao"), QStringLiteral("Emissão"));
    Edt_PrevisaoEntrega = TextoSomenteLeitura(pai, campos, QStringLiteral("Edt_PrevisaoEntrega"),
                                              QStringLiteral("Previsão de Entrega"));
    GroupBox_OrdemCompra = new QGroupBox(QStringLiteral("   Ordem Compra   "), pai);
    GroupBox_OrdemCompra->setObjectName(QStringLiteral("GroupBox_OrdemCompra"));
    auto* ordem = new QFormLayout(GroupBox_OrdemCompra);
    Edt_DocumentoOC = TextoSomenteLeitura(GroupBox_OrdemCompra, ordem, QStringLiteral("Edt_DocumentoOC"),
                                          QStringLiteral("Documento"));
    situacao_ = TextoSomenteLeitura(GroupBox_OrdemCompra, ordem, nomeSituacao, QStringLiteral("Situação"));
    return situacao_;
}

void CabecalhoOrdem::MostraCabecalhoOrdem(db::Query& query, std::string_view campoSituacao) {
    Edt_EmpresaDestino->setText(TextoCampo(query, "EMPRESA_DESTINO"));
    Edt_DataEmissao->setText(TextoCampo(query, "DATA_EMISSAO"));
    Edt_PrevisaoEntrega->setText(TextoCampo(query, "PREVISAO_ENTREGA"));
    Edt_DocumentoOC->setText(TextoCampo(query, "DOCUMENTO_OC"));
    situacao_->setText(TextoCampo(query, campoSituacao));
}

} // namespace vorta::forms::conferencia
