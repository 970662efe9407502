#pragma once

#include <QToolButton>

namespace vorta::forms {

// A flat tool-bar button that lays its picture above its caption itself. The tool bar's buttons are 26 pixels
// high; the style's own layout pads picture and caption so much that the caption is cut off at the bottom.
class BotaoBarra : public QToolButton {
    Q_OBJECT

public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vorta::forms
