#include "platform/ui/grid/BandedHeaderView.h"

#include "platform/ui/grid/DatasetTableModel.h"

#include <QPainter>
#include <QStyleOptionHeader>
#include <utility>

namespace vorta::ui {

BandedHeaderView::BandedHeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(true);
    setHighlightSections(false);
}

void BandedHeaderView::SetBands(QStringList captions) {
    bands_ = std::move(captions);
    updateGeometry();
    viewport()->update();
}

int BandedHeaderView::Band(int logicalIndex) const {
    if (model() == nullptr) {
        return -1;
    }
    bool ok = false;
    const int band =
        model()->headerData(logicalIndex, Qt::Horizontal, DatasetTableModel::BandRole).toInt(&ok);
    return ok && band >= 0 && band < bands_.size() ? band : -1;
}

int BandedHeaderView::CaptionRowHeight() const {
    return QHeaderView::sizeHint().height();
}

int BandedHeaderView::BandRowHeight() const {
    return bands_.isEmpty() ? 0 : CaptionRowHeight();
}

QSize BandedHeaderView::sizeHint() const {
    QSize size = QHeaderView::sizeHint();
    size.rheight() += BandRowHeight();
    return size;
}

QRect BandedHeaderView::BandRect(int logicalIndex) const {
    const int band = Band(logicalIndex);
    if (band < 0 || isSectionHidden(logicalIndex)) {
        return {};
    }
    // Widen the run to the left and to the right over shown columns of the same band.
    const int visual = visualIndex(logicalIndex);
    const auto farthest = [&](int step) {
        int found = logicalIndex;
        for (int v = visual + step; v >= 0 && v < count(); v += step) {
            const int logical = this->logicalIndex(v);
            if (isSectionHidden(logical)) {
                continue;
            }
            if (Band(logical) != band) {
                break;
            }
            found = logical;
        }
        return found;
    };
    const int first = farthest(-1);
    const int last = farthest(1);
    const int left = sectionViewportPosition(first);
    const int right = sectionViewportPosition(last) + sectionSize(last);
    return QRect(left, 0, right - left, BandRowHeight());
}

void BandedHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    const int bandHeight = BandRowHeight();
    if (bandHeight == 0) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    // The band cell is drawn whole and clipped to this section, so every section of the run paints its part
    // of one cell with the caption centred over the run.
    const QRect bandStrip(rect.left(), rect.top(), rect.width(), bandHeight);
    QRect band = BandRect(logicalIndex);
    const int bandIndex = Band(logicalIndex);
    if (band.isEmpty()) {
        band = bandStrip;
    }
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = band.translated(0, rect.top());
    option.section = logicalIndex;
    option.text = bandIndex >= 0 ? bands_.at(bandIndex) : QString();
    option.textAlignment = Qt::AlignCenter;
    option.position = QStyleOptionHeader::Middle;
    painter->save();
    painter->setClipRect(bandStrip);
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();

    painter->save();
    QHeaderView::paintSection(
        painter, QRect(rect.left(), rect.top() + bandHeight, rect.width(), rect.height() - bandHeight),
        logicalIndex);
    painter->restore();
}

} // namespace vorta::ui
