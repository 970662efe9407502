#include "platform/ui/MessageBox.h"

#include "support/ActiveWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

namespace vorta::ui {
namespace {

TEST(MessageBoxInterceptor, RecordsEveryBoxAndAnswersConfirmations) {
    MessageBoxInterceptor boxes(false);
    boxes.QueueAnswer(true);
    ShowWarning("Atenção! Nenhum Material foi selecionado para impressão!");
    ShowError("Erro no filtro!", "Filtro");
    ShowInformation("Pronto");
    EXPECT_TRUE(AskConfirmation("Deseja enviar os dados para impressora?"));
    EXPECT_FALSE(AskConfirmation("De novo?")) << "the default answer once the queue is empty";

    const std::vector<RecordedMessage> expected{
        {MessageKind::Warning, "Aviso", "Atenção! Nenhum Material foi selecionado para impressão!"},
        {MessageKind::Error, "Filtro", "Erro no filtro!"},
        {MessageKind::Information, "Informação", "Pronto"},
        {MessageKind::Confirmation, "Confirmação", "Deseja enviar os dados para impressora?"},
        {MessageKind::Confirmation, "Confirmação", "De novo?"},
    };
    EXPECT_EQ(boxes.Messages(), expected);
}

TEST(MessageBoxInterceptor, NestedInterceptorRecordsUntilItEnds) {
    MessageBoxInterceptor outer;
    {
        MessageBoxInterceptor inner;
        ShowWarning("inner");
        EXPECT_EQ(inner.Messages().size(), 1u);
    }
    ShowWarning("outer");
    ASSERT_EQ(outer.Messages().size(), 1u);
    EXPECT_EQ(outer.Messages()[0].text, "outer");
}

TEST(MessageBox, RefusedOutsideTheUiThread) {
    MessageBoxInterceptor boxes;
    bool refused = false;
    std::thread([&refused] {
        try {
            ShowWarning("from a worker");
        } catch (const std::logic_error&) {
            refused = true;
        }
    }).join();
    EXPECT_TRUE(refused);
    EXPECT_TRUE(boxes.Messages().empty());
}

// Drives the real box that the next call shows, once it is active: reports its buttons and title, then acts
// on it.
class BoxDriver {
public:
    explicit BoxDriver(std::function<void(QMessageBox&)> action) {
        vorta::testing::WhenModalActive(owner_, [this, action = std::move(action)](QWidget& window) {
            auto* box = qobject_cast<QMessageBox*>(&window);
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* button : box->buttons())
                buttons << button->text();
            title = box->windowTitle();
            action(*box);
        });
    }
    QStringList buttons;
    QString title;

private:
    QObject owner_;
};

QAbstractButton* ButtonWithText(QMessageBox& box, const QString& text) {
    for (QAbstractButton* button : box.buttons()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

TEST(MessageBox, ConfirmationHasPortugueseButtons) {
    BoxDriver no([](QMessageBox& box) { ButtonWithText(box, "Não")->click(); });
    EXPECT_FALSE(AskConfirmation("Confirma?"));
    EXPECT_EQ(no.buttons, (QStringList{"Sim", "Não"}));
    EXPECT_EQ(no.title, "Confirmação");

    BoxDriver yes([](QMessageBox& box) { ButtonWithText(box, "Sim")->click(); });
    EXPECT_TRUE(AskConfirmation("Confirma?"));

    BoxDriver escape([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_FALSE(AskConfirmation("Confirma?"));

    BoxDriver enter([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
    EXPECT_TRUE(AskConfirmation("Confirma?")) << "Sim is the default button";
}

TEST(MessageBox, WarningHasOneOkButton) {
    BoxDriver ok([](QMessageBox& box) { ButtonWithText(box, "OK")->click(); });
    ShowWarning("Data/hora do servidor é muito diferente do computador local.");
    EXPECT_EQ(ok.buttons, QStringList{"OK"});
    EXPECT_EQ(ok.title, "Aviso");
}

} // namespace
} // namespace vorta::ui
