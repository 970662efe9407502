#pragma once

// A suite database with one site, a supplier network, materials and the application object, for the check
// screens' tests: a head-office supplier 10 and its branch 11 (one network), a supplier 20 of another
// network, materials 1 and 2.

#include "common/DocumentKeys.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/StatementTrace.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/grid/DataGrid.h"
#include "support/ActiveWindow.h"
#include "support/SuiteDatabaseFixture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QWidget>
#include <QWindow>
#include <QtTest/QTest>
#include <cstddef>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace vorta::forms::testing {

class ConferenciaFixture : public vorta::testing::SuiteDatabaseFixture {
protected:
    void SetUp() override {
        SuiteDatabaseFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        for (const char* sql : {
                 "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'MATRIZ')",
                 "INSERT INTO VORTA.USUARIO (USUARIO, NOME) VALUES ('CONFERENTE', 'Conferente')",
                 "INSERT INTO VORTA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('CONFERENTE', 1)",
                 "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC) "
                 "VALUES (10, 'FORNECEDOR A', '12345678000195')",
                 "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, CGC_MATRIZ) "
                 "VALUES (11, 'FILIAL A', '12345678000276', '12345678000195')",
                 "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC) "
                 "VALUES (20, 'OUTRA REDE', '98765432000198')",
                 "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA) "
                 "VALUES (1, 'PARAFUSO', 'UN')",
                 "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA) "
                 "VALUES (2, 'ARRUELA', 'KG')",
             }) {
            Execute(sql);
        }
        aplicacao_ = std::make_unique<ui::Application>();
    }

    void TearDown() override {
        falha_.reset();
        aplicacao_.reset();
        SuiteDatabaseFixture::TearDown();
    }

    // The date and time of the latest state change recorded, as the check screens tell them.
    std::string QuandoAlterou() {
        return Valor("SELECT TO_CHAR(DATA, 'DD/MM/YYYY') || ' às ' || TO_CHAR(DATA, 'HH24:MI') "
                     "FROM VORTA_MAT.ALTERACAO_SITUACAO WHERE ID_ALTERACAO_SITUACAO = "
                     "(SELECT MAX(ID_ALTERACAO_SITUACAO) FROM VORTA_MAT.ALTERACAO_SITUACAO)");
    }

    // The single value of a one-row query as text ("<null>" for NULL, "<no row>" without a row).
    std::string Valor(const std::string& sql) {
        return Untraced([&] {
            db::Query query("Data_Base");
            query.SQL().SetText(sql);
            query.Open();
            if (query.IsEmpty()) {
                return std::string("<no row>");
            }
            return query.Fields(0).IsNull() ? std::string("<null>") : query.Fields(0).AsString();
        });
    }

    // An NF-e access key of the issuer's registry number, with its check digit.
    static std::string Chave(const std::string& cnpj, const std::string& serie, const std::string& numero) {
        const std::string base = "35"
                                 "2612" +
                                 cnpj + "55" + serie + numero +
                                 "1"
                                 "00000001";
        return base + common::DigitoModulo11(base, 9, false);
    }

    // Makes the database step number `passo` (counted from now, 1 for the next statement) fail as the
    // engine would; 0 lets every statement through. Counts every statement sent.
    void FalhaNoPasso(std::size_t passo) {
        passos_ = 0;
        falha_.reset();
        falha_.emplace([this, passo](const db::TracedStatement&) {
            if (++passos_ == passo) {
                throw db::DatabaseError("ORA-20999: falha simulada no passo " + std::to_string(passo));
            }
        });
    }
    std::size_t Passos() const { return passos_; }

    // Shows a screen as the console does (without modality) and waits until it is active.
    static void Mostra(QWidget& tela) { vorta::testing::ShowActive(tela); }

    // Types a quantity into a row of a check's grid as the clerk does: a click on the row's "Quantidade
    // Conferida" cell, the keys at once, and Enter unless `enter` is false (the editor then stays open).
    static void Digita(ui::DataGrid& grade, int linha, const QString& quantidade, bool enter = true) {
        ClicaQuantidade(grade, linha);
        Teclas(quantidade);
        if (enter) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
    }
    static void ClicaQuantidade(ui::DataGrid& grade, int linha) {
        const QModelIndex celula = grade.Model().index(linha, 3);
        grade.scrollTo(celula);
        QTest::mouseClick(grade.viewport(), Qt::LeftButton, {}, grade.visualRect(celula).center());
    }
    // Keys typed into whatever has the focus, one after another.
    static void Teclas(const QString& texto) {
        for (const QChar tecla : texto) {
            QTest::keyClick(QApplication::focusWidget(), tecla.toLatin1());
        }
    }
    // The text of the grid's open cell editor; "<closed>" when none is open.
    static QString Editor(ui::DataGrid& grade) {
        const auto* editor = qobject_cast<QLineEdit*>(grade.Editor());
        return editor == nullptr ? QStringLiteral("<closed>") : editor->text();
    }
    // Closes the window as its title bar does.
    static void FechaJanela(QWidget& tela) {
        QCloseEvent fechar;
        QCoreApplication::sendEvent(tela.windowHandle(), &fechar);
    }
    static QString Mostrado(ui::DataGrid& grade, int linha) {
        return grade.Model().index(linha, 3).data(Qt::DisplayRole).toString();
    }

    // The messages shown, the error messages from the application's default handler included.
    bool Mostrou(ui::MessageKind tipo, const std::string& trecho) const {
        for (const auto& mensagem : mensagens_.Messages()) {
            if (mensagem.kind == tipo && mensagem.text.find(trecho) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // Every message shown, one a line, for failure reports.
    std::string Textos() const {
        std::string textos;
        for (const auto& mensagem : mensagens_.Messages()) {
            textos += mensagem.text + "\n";
        }
        return textos;
    }

    ui::MessageBoxInterceptor mensagens_;
    std::unique_ptr<ui::Application> aplicacao_;

private:
    std::optional<db::ScopedStatementTrace> falha_;
    std::size_t passos_ = 0;
};

} // namespace vorta::forms::testing
