#pragma once

#include <QHeaderView>
#include <QStringList>

namespace vorta::ui {

// A horizontal header of two rows: the bands above, the column captions below. A band covers the run of
// consecutive shown columns (in their on-screen order) whose headerData(DatasetTableModel::BandRole) names
// it; hidden columns do not break a run. Without bands the header is the ordinary single row.
class BandedHeaderView : public QHeaderView {
    Q_OBJECT

public:
    explicit BandedHeaderView(QWidget* parent = nullptr);

    void SetBands(QStringList captions);
    const QStringList& Bands() const { return bands_; }

    // The band of a column, -1 when it has none (or names no band of the list).
    int Band(int logicalIndex) const;
    // The band cell above a shown column, in the header's coordinates; empty for a hidden column or one
    // without a band.
    QRect BandRect(int logicalIndex) const;
    // Height of the band row; 0 without bands.
    int BandRowHeight() const;

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    int CaptionRowHeight() const;

    QStringList bands_;
};

} // namespace vorta::ui
