#include "forms/base/BotaoBarra.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace vorta::forms {

namespace {

// Space above the picture, inside the button's frame.
constexpr int MargemSuperior = 1;

} // namespace

void BotaoBarra::paintEvent(QPaintEvent*) {
    QStylePainter pintor(this);
    QStyleOptionToolButton opcao;
    initStyleOption(&opcao);
    const bool ativo = isEnabled() && (underMouse() || isDown() || isChecked());
    if (ativo) {
        pintor.drawPrimitive(QStyle::PE_PanelButtonTool, opcao);
    }

    const QSize tamanhoIcone = iconSize();
    const QIcon::Mode modo = !isEnabled() ? QIcon::Disabled : (underMouse() ? QIcon::Active : QIcon::Normal);
    const QPixmap figura = icon().pixmap(tamanhoIcone, devicePixelRatio(), modo);
    const QPoint cantoIcone((width() - tamanhoIcone.width()) / 2, MargemSuperior);
    pintor.drawPixmap(QRect(cantoIcone, tamanhoIcone), figura);

    const int topoTexto = MargemSuperior + tamanhoIcone.height() - 1;
    const QRect areaTexto(0, topoTexto, width(), height() - topoTexto);
    const QString texto = fontMetrics().elidedText(text(), Qt::ElideRight, areaTexto.width());
    pintor.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    pintor.drawText(areaTexto, Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic, texto);
}

} // namespace vorta::forms
