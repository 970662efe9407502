#pragma once

// The lookup dialogs against a small database of their own: a table of cities with accented names, two
// states and an active flag, under the module's alias Data_Base. Helpers drive a dialog shown modally the
// way a user does: typing, choosing in the combos, clicking, pressing keys.

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/StatementTrace.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/grid/DataGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QTimer>
#include <QtTest/QTest>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace vorta::testing {

struct Cidade {
    int codigo;
    const char* nome;
    const char* uf;
    int ativo;
};

// CODIGO, NOME, UF, ATIVO.
inline const std::vector<Cidade> kCidades = {
    {1, "SÃO PAULO", "SP", 1},
    {2, "São Carlos", "SP", 1},
    {3, "CAMPINAS", "SP", 0},
    {4, "Curitiba", "PR", 1},
    {5, "MARINGÁ", "PR", 1},
    {6, "Londrina", "PR", 0},
    {7, "Santa Bárbara d'Oeste", "SP", 1},
};

struct Enviado {
    std::string texto;
    db::ParamValues parametros;
};

class PesquisaFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string modelo = (std::filesystem::temp_directory_path() / "vorta-pesquisa-XXXXXX").string();
        ASSERT_NE(::mkdtemp(modelo.data()), nullptr);
        pasta_ = modelo;
        base_ = std::make_unique<db::Database>("Data_Base", "SQLITE");
        base_->Params().Add("PATH=" + (pasta_ / "pesquisa.db").string());
        base_->Params().Add("USER NAME=CONFERENTE");
        base_->Open();
        Executa("CREATE TABLE CIDADE (CODIGO NUMBER(6) NOT NULL, NOME VARCHAR2(40), UF VARCHAR2(2), "
                "ATIVO NUMBER(1))");
        for (const Cidade& cidade : kCidades) {
            db::Query insere("Data_Base");
            insere.SQL().Add("INSERT INTO CIDADE (CODIGO, NOME, UF, ATIVO) VALUES (:c, :n, :u, :a)");
            insere.ParamByName("c").SetAsInteger(cidade.codigo);
            insere.ParamByName("n").SetAsString(cidade.nome);
            insere.ParamByName("u").SetAsString(cidade.uf);
            insere.ParamByName("a").SetAsInteger(cidade.ativo);
            insere.ExecSQL();
        }
        rastro_ = std::make_unique<db::ScopedStatementTrace>([this](const db::TracedStatement& enviado) {
            enviados_.push_back({enviado.text, enviado.params});
        });
        app_.SetExceptionHandler(
            [this](std::exception_ptr erro) { erros_.push_back(ui::ExceptionMessage(erro)); });
    }

    void TearDown() override {
        rastro_.reset();
        base_.reset();
        std::filesystem::remove_all(pasta_);
    }

    void Executa(const std::string& sql) {
        db::Query query("Data_Base");
        query.SQL().Add(sql);
        query.ExecSQL();
    }

    // Runs `abre`, which shows `dialogo` modally; once the dialog is the active window `acoes` drive it. A
    // dialog still open afterwards is cancelled. Returns whether the dialog was shown.
    bool ComDialogo(QDialog& dialogo, const std::function<void()>& abre, const std::function<void()>& acoes) {
        bool visto = false;
        QTimer vigia;
        vigia.setInterval(5);
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            if (visto || QApplication::activeModalWidget() != &dialogo) {
                return;
            }
            visto = true;
            vigia.stop();
            QApplication::setActiveWindow(&dialogo);
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialogo));
            acoes();
            if (dialogo.isVisible()) {
                dialogo.reject();
            }
        });
        vigia.start();
        abre();
        return visto;
    }

    // Replaces the edit's text by typing: select all, then the keys of `texto` (an empty text erases).
    static void Digita(QLineEdit* campo, const QString& texto) {
        campo->setFocus();
        QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
        if (texto.isEmpty()) {
            QTest::keyClick(campo, Qt::Key_Delete);
        }
        for (const QChar letra : texto) {
            // Accented letters as a keyboard types them: the letter's key, and the letter as text.
            QTest::sendKeyEvent(QTest::Click, campo, static_cast<Qt::Key>(letra.toUpper().unicode()),
                                QString(letra), Qt::NoModifier);
        }
        ASSERT_EQ(campo->text(), texto);
    }

    // Chooses an entry of a drop-down list with the keyboard.
    static void Escolhe(QComboBox* lista, const QString& texto) {
        lista->setFocus();
        QTest::keyClick(lista, Qt::Key_Home);
        for (int i = 0; i < lista->count() && lista->currentText() != texto; ++i) {
            QTest::keyClick(lista, Qt::Key_Down);
        }
        ASSERT_EQ(lista->currentText(), texto);
    }

    static void Clica(QAbstractButton* botao) { QTest::mouseClick(botao, Qt::LeftButton); }

    static void Tecla(QWidget* onde, Qt::Key tecla) {
        onde->setFocus();
        QTest::keyClick(onde, tecla);
    }

    static void ClicaTitulo(ui::DataGrid& grade, int coluna) {
        QHeaderView* titulos = grade.horizontalHeader();
        const QPoint ponto(titulos->sectionViewportPosition(coluna) + titulos->sectionSize(coluna) / 2,
                           titulos->height() / 2);
        QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {}, ponto);
    }

    static void DuploClique(ui::DataGrid& grade, int linha, int coluna) {
        const QPoint ponto = grade.visualRect(grade.model()->index(linha, coluna)).center();
        QTest::mouseClick(grade.viewport(), Qt::LeftButton, {}, ponto);
        QTest::mouseDClick(grade.viewport(), Qt::LeftButton, {}, ponto);
    }

    // The values of a grid's column, row by row, as text.
    static std::vector<std::string> Coluna(const ui::DataGrid& grade, const std::string& campo) {
        const ui::DatasetTableModel& modelo = grade.Model();
        const int coluna = modelo.ColumnOfField(campo);
        std::vector<std::string> valores;
        for (int linha = 0; coluna >= 0 && linha < modelo.rowCount(); ++linha) {
            valores.push_back(modelo.Value(linha, coluna).toString());
        }
        return valores;
    }

    ui::Application app_;
    ui::MessageBoxInterceptor caixas_;
    std::vector<Enviado> enviados_;
    std::vector<std::string> erros_;

private:
    std::filesystem::path pasta_;
    std::unique_ptr<db::Database> base_;
    std::unique_ptr<db::ScopedStatementTrace> rastro_;
};

} // namespace vorta::testing
