#pragma once

// A suite database with stand-ins of the packages the error dialog and the accounting report call, the
// application object, and a way to act on the modal window that a call opens.

#include "platform/ui/Application.h"
#include "platform/ui/MessageBox.h"
#include "support/ActiveWindow.h"
#include "support/SuiteDatabaseFixture.h"

#include <QObject>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

namespace vorta::testing {

class ErroFixture : public SuiteDatabaseFixture {
protected:
    void SetUp() override {
        SuiteDatabaseFixture::SetUp();
        Execute("INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (7, 'Frigorífico Sul')");
        Execute("CREATE OR REPLACE PACKAGE VORTA.PKG_VORTA AS\n"
                "  FUNCTION GET_EMPRESA RETURN NUMBER;\n"
                "  PROCEDURE SET_EMPRESA(P_EMPRESA NUMBER);\n"
                "END;");
        Execute("CREATE OR REPLACE PACKAGE BODY VORTA.PKG_VORTA AS\n"
                "  V_EMPRESA NUMBER := 7;\n"
                "  FUNCTION GET_EMPRESA RETURN NUMBER IS BEGIN RETURN V_EMPRESA; END;\n"
                "  PROCEDURE SET_EMPRESA(P_EMPRESA NUMBER) IS BEGIN V_EMPRESA := P_EMPRESA; END;\n"
                "END;");
        Wording("'Texto do usuário: ' || P_MENSAGEM");
        Execute("CREATE OR REPLACE PACKAGE VORTA_FIS.PKG_INCONSISTENCIA_CONTABIL AS\n"
                "  PROCEDURE GRAVA_INCONSISTENCIA;\n"
                "  PROCEDURE ZERA_INCONSISTENCIA;\n"
                "END;");
        Recording("NULL;");
    }

    // The wording function returns `expressao` of its argument P_MENSAGEM.
    void Wording(const std::string& expressao) {
        Execute("CREATE OR REPLACE PACKAGE VORTA.PKG_ERRO AS\n"
                "  FUNCTION MENSAGEM_ERRO(P_MENSAGEM VARCHAR2) RETURN VARCHAR2;\n"
                "END;");
        Execute("CREATE OR REPLACE PACKAGE BODY VORTA.PKG_ERRO AS\n"
                "  FUNCTION MENSAGEM_ERRO(P_MENSAGEM VARCHAR2) RETURN VARCHAR2 IS\n"
                "  BEGIN\n"
                "    RETURN " +
                expressao +
                ";\n"
                "  END;\n"
                "END;");
    }

    // GRAVA_INCONSISTENCIA runs `corpo`; ZERA_INCONSISTENCIA does nothing.
    void Recording(const std::string& corpo) {
        Execute("CREATE OR REPLACE PACKAGE BODY VORTA_FIS.PKG_INCONSISTENCIA_CONTABIL AS\n"
                "  PROCEDURE GRAVA_INCONSISTENCIA IS\n"
                "  BEGIN\n" +
                corpo +
                "\n  END;\n"
                "  PROCEDURE ZERA_INCONSISTENCIA IS BEGIN NULL; END;\n"
                "END;");
    }

    static std::string Inconsistencia(int empresa, const std::string& data, int chave,
                                      const std::string& especie, const std::string& documento,
                                      const std::string& descricao) {
        return "INSERT INTO VORTA_FIS.INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, "
               "DOCUMENTO, DESCRICAO_ERRO) VALUES (" +
               std::to_string(empresa) + ", TO_DATE('" + data + "', 'DD/MM/YYYY'), " + std::to_string(chave) +
               ", '" + especie + "', '" + documento + "', '" + descricao + "')";
    }

    long long Count(const std::string& sql) {
        return Untraced([&] {
            db::Query query("Data_Base");
            query.SQL().Add(sql);
            query.Open();
            return static_cast<long long>(query.Fields(0).AsFloat());
        });
    }

    // Runs `acao` on the modal window that the test's next call opens, once it is active (it must close
    // it), and remembers that one was opened.
    void NoModal(std::function<void(QWidget*)> acao) {
        WhenModalActive(dono_, [this, acao = std::move(acao)](QWidget& modal) {
            ++modaisAbertos_;
            acao(&modal);
        });
    }
    int ModaisAbertos() const { return modaisAbertos_; }

    ui::Application app_;
    ui::MessageBoxInterceptor caixas_;

private:
    QObject dono_;
    int modaisAbertos_ = 0;
};

} // namespace vorta::testing
