#include "platform/ui/grid/DataGrid.h"

#include "platform/core/FormatSettings.h"
#include "platform/core/NumberFormat.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MessageBox.h"

#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QResizeEvent>
#include <QSet>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>
#include <utility>

namespace vorta::ui {

// Cells are edited in a line edit; numeric fields take a sign, digits and the decimal separator of the
// module's format settings, with at most the column's decimals.
class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(DataGrid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        grid_.EditorOpened(editor, index);
        const auto* model = qobject_cast<const DatasetTableModel*>(index.model());
        if (model == nullptr) {
            return editor;
        }
        editor->setAlignment(model->Alignment(index.column()) | Qt::AlignVCenter);
        const db::FieldType type = model->FieldTypeOf(index.column());
        if (type == db::FieldType::Float || type == db::FieldType::Integer) {
            const int decimals =
                type == db::FieldType::Integer ? 0 : model->Column(index.column()).editDecimals;
            QString pattern = QStringLiteral("[-+]?\\d*");
            if (decimals != 0) {
                const QString separator = QRegularExpression::escape(
                    QString(QChar::fromLatin1(core::CurrentFormatSettings()->decimalSeparator)));
                pattern += QStringLiteral("(%1\\d%2)?")
                               .arg(separator, decimals < 0 ? QStringLiteral("*")
                                                            : QStringLiteral("{0,%1}").arg(decimals));
            }
            editor->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), editor));
        }
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (grid_.KeepsEditorText(editor)) {
            // The record changed under a text the user typed: the typing stays.
            return;
        }
        auto* line = static_cast<QLineEdit*>(editor);
        line->setText(index.data(Qt::EditRole).toString());
        // What the user types replaces the value.
        line->selectAll();
    }

private:
    DataGrid& grid_;
};

// The row of summaries under the cells, kept in line with the columns.
class GridFooter : public QWidget {
public:
    explicit GridFooter(DataGrid& grid) : QWidget(&grid), grid_(grid) { hide(); }

    QSize sizeHint() const override { return {0, fontMetrics().height() + 8}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().button());
        painter.setPen(palette().mid().color());
        painter.drawLine(rect().topLeft(), rect().topRight());
        painter.setPen(palette().buttonText().color());
        const QHeaderView& header = grid_.Header();
        const DatasetTableModel& model = grid_.Model();
        for (int column = 0; column < model.columnCount(); ++column) {
            const QString text = grid_.FooterText(column);
            if (text.isEmpty() || header.isSectionHidden(column)) {
                continue;
            }
            const QRect cell(header.sectionViewportPosition(column) + 3, 0, header.sectionSize(column) - 6,
                             height());
            painter.drawText(cell, static_cast<int>(model.Alignment(column) | Qt::AlignVCenter), text);
        }
    }

private:
    DataGrid& grid_;
};

DataGrid::DataGrid(db::Query& query, QWidget* parent)
    : DBGrid(parent), model_(new DatasetTableModel(query, this)), header_(new BandedHeaderView(this)),
      footer_(new GridFooter(*this)) {
    setHorizontalHeader(header_);
    setModel(model_);
    setItemDelegate(new GridDelegate(*this));
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // No SelectedClicked: Qt opens that editor only after a double-click interval, and drops every key typed
    // meanwhile. A click on the current cell opens its editor at once instead (mouseReleaseEvent).
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::DoubleClicked);
    setWordWrap(false);

    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        // The view's current cell, not the signal's: a move may have been taken back meanwhile. When
        // the query cannot leave its record (posting a pending edit failed), the grid goes back.
        const QModelIndex current = currentIndex();
        if (current.isValid() && !Guard([&] { model_->SetCurrentRow(current.row()); })) {
            FollowQuery(model_->CurrentRow());
        }
    });
    connect(model_, &DatasetTableModel::CurrentRowChanged, this, &DataGrid::FollowQuery);
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { emit RowDoubleClicked(index.row()); });

    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        MeasureContents();
        FitColumns();
    });
    connect(model_, &QAbstractItemModel::dataChanged, this, &DataGrid::MeasureChanged);

    const auto repaintFooter = [this] { footer_->update(); };
    connect(model_, &QAbstractItemModel::modelReset, footer_, repaintFooter);
    connect(model_, &QAbstractItemModel::dataChanged, footer_, repaintFooter);
    connect(header_, &QHeaderView::sectionResized, footer_, repaintFooter);
    connect(header_, &QHeaderView::sectionMoved, footer_, repaintFooter);
}

void DataGrid::SetColumns(std::vector<GridColumn> columns) {
    model_->SetColumns(std::move(columns));
    ApplyColumnLayout();
}

void DataGrid::SetBands(QStringList bands) {
    header_->SetBands(std::move(bands));
    updateGeometries();
}

void DataGrid::Refresh() {
    model_->Refresh();
}

void DataGrid::SetColumnAutoWidth(bool fit) {
    autoWidth_ = fit;
    MeasureContents();
    ApplyColumnLayout();
}

void DataGrid::SetRowSelect(bool rowSelect) {
    setSelectionBehavior(rowSelect ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    if (currentIndex().isValid()) {
        setCurrentIndex(currentIndex());
    }
}

void DataGrid::AddFooterSummary(FooterSummary summary) {
    summaries_.push_back(std::move(summary));
    updateGeometries();
    footer_->update();
}

bool DataGrid::FooterVisible() const {
    return !summaries_.empty();
}

QString DataGrid::FooterText(int column) const {
    const auto summary = std::find_if(summaries_.begin(), summaries_.end(),
                                      [column](const FooterSummary& s) { return s.column == column; });
    if (summary == summaries_.end() || column >= model_->columnCount()) {
        return {};
    }
    double value = 0;
    if (summary->kind == SummaryKind::Count) {
        value = model_->rowCount();
    } else {
        for (int row = 0; row < model_->rowCount(); ++row) {
            value += model_->Value(row, column).toDouble();
        }
    }
    return QString::fromStdString(summary->format.empty() ? core::FloatToStr(value)
                                                          : core::FormatFloat(summary->format, value));
}

void DataGrid::ApplyColumnLayout() {
    for (int column = 0; column < model_->columnCount(); ++column) {
        const GridColumn& definition = model_->Column(column);
        setColumnHidden(column, !definition.visible);
        header_->resizeSection(column, definition.width);
    }
    FitColumns();
}

// Each shown column gets at least the room its caption and its widest value need; the rest of the grid's
// width is shared in the proportions of the columns' widths. When even the room needed does not fit, the
// grid scrolls sideways rather than cutting a caption or a value short.
void DataGrid::FitColumns() {
    if (!autoWidth_ || fitting_) {
        return;
    }
    fitting_ = true;
    if (font() != measuredFont_) {
        // Measured before the grid had its final font (the style's polish comes when it is first shown).
        MeasureContents();
    }
    std::vector<int> shown;
    for (int column = 0; column < model_->columnCount(); ++column) {
        if (!isColumnHidden(column)) {
            shown.push_back(column);
        }
    }
    std::vector<int> widths(shown.size(), 0);
    std::vector<bool> settled(shown.size(), false);
    int available = viewport()->width();
    for (bool again = true; again;) {
        again = false;
        long long total = 0;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            total += settled[i] ? 0 : std::max(1, model_->Column(shown[i]).width);
        }
        // A column whose share is less than it needs keeps what it needs; the others share again.
        for (std::size_t i = 0; i < shown.size() && total > 0; ++i) {
            const int need = NeededWidth(shown[i]);
            if (!settled[i] &&
                std::max(1, model_->Column(shown[i]).width) * static_cast<long long>(available) / total <
                    need) {
                widths[i] = need;
                settled[i] = true;
                available -= need;
                again = true;
            }
        }
    }
    int used = 0;
    long long total = 0;
    std::size_t last = shown.size();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (!settled[i]) {
            total += std::max(1, model_->Column(shown[i]).width);
            last = i;
        }
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (settled[i]) {
            continue;
        }
        widths[i] = i == last ? std::max(available - used, 0)
                              : static_cast<int>(std::max(1, model_->Column(shown[i]).width) *
                                                 static_cast<long long>(available) / total);
        used += widths[i];
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        header_->resizeSection(shown[i], std::max(widths[i], 1));
    }
    fitting_ = false;
}

// What a cell takes around its text: the item view's text margins and the grid line.
int DataGrid::CellMargins() const {
    return 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + (showGrid() ? 1 : 0);
}

int DataGrid::NeededWidth(int column) const {
    const std::size_t index = static_cast<std::size_t>(column);
    const int content = index < contentWidths_.size() ? contentWidths_[index] : 0;
    return std::max(header_->sectionSizeHint(column), content);
}

// The room each column's widest value needs, the cell's margins and grid line included. Values repeat a lot
// (dates, states, users), so each distinct text is measured once.
void DataGrid::MeasureContents() {
    contentWidths_.assign(static_cast<std::size_t>(model_->columnCount()), 0);
    measuredFont_ = font();
    if (!autoWidth_) {
        return;
    }
    const QFontMetrics metrics(font());
    const int margins = CellMargins();
    for (int column = 0; column < model_->columnCount(); ++column) {
        if (model_->Column(column).checkBox) {
            continue;
        }
        QSet<QString> measured;
        int widest = 0;
        for (int row = 0; row < model_->rowCount(); ++row) {
            QString text = model_->DisplayText(row, column);
            if (!measured.contains(text)) {
                widest = std::max(widest, metrics.horizontalAdvance(text));
                measured.insert(std::move(text));
            }
        }
        contentWidths_[static_cast<std::size_t>(column)] = widest == 0 ? 0 : widest + margins;
    }
}

// An edited value may need more room than the column has.
void DataGrid::MeasureChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight) {
    if (!autoWidth_ || contentWidths_.size() != static_cast<std::size_t>(model_->columnCount())) {
        return;
    }
    const QFontMetrics metrics(font());
    const int margins = CellMargins();
    bool grew = false;
    for (int column = topLeft.column(); column <= bottomRight.column(); ++column) {
        int& width = contentWidths_[static_cast<std::size_t>(column)];
        for (int row = topLeft.row(); row <= bottomRight.row() && !model_->Column(column).checkBox; ++row) {
            const int need = metrics.horizontalAdvance(model_->DisplayText(row, column)) + margins;
            if (need > width) {
                width = need;
                grew = true;
            }
        }
    }
    if (grew) {
        FitColumns();
    }
}

void DataGrid::FollowQuery(int row) {
    if (row < 0 || row >= model_->rowCount() || currentIndex().row() == row) {
        return;
    }
    int column = currentIndex().isValid() ? currentIndex().column() : FocusableColumnNear(-1, true);
    setCurrentIndex(model_->index(row, std::max(column, 0)));
}

// The nearest shown, focusable column after (or before) the column in the on-screen order; -1 for none.
// Column -1 searches from the start.
int DataGrid::FocusableColumnNear(int column, bool forward) const {
    const int from = column < 0 ? -1 : header_->visualIndex(column);
    const int step = forward ? 1 : -1;
    for (int visual = from + step; visual >= 0 && visual < header_->count(); visual += step) {
        const int logical = header_->logicalIndex(visual);
        if (!isColumnHidden(logical) && model_->Column(logical).focusable) {
            return logical;
        }
    }
    return -1;
}

void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    DBGrid::currentChanged(current, previous);
    if (EditorRefused() && current != editorIndex_) {
        // The move committed an editor whose text the grid did not take: the current cell stays with it.
        setCurrentIndex(editorIndex_);
        return;
    }
    if (!current.isValid() || model_->Column(current.column()).focusable) {
        return;
    }
    // Moving left within the row looks left first; every other move looks right first. Walking right by key
    // past the row's last focusable column goes on in the next row; a click stays in its row.
    const bool sameRow = previous.isValid() && previous.row() == current.row();
    const bool backward =
        sameRow && header_->visualIndex(current.column()) < header_->visualIndex(previous.column());
    int row = current.row();
    int column = FocusableColumnNear(current.column(), !backward);
    if (column < 0 && sameRow && !backward && QGuiApplication::mouseButtons() == Qt::NoButton &&
        row + 1 < model_->rowCount()) {
        ++row;
        column = FocusableColumnNear(-1, true);
    }
    if (column < 0) {
        column = FocusableColumnNear(current.column(), backward);
    }
    if (column >= 0) {
        setCurrentIndex(model_->index(row, column));
    }
}

void DataGrid::EditorOpened(QWidget* editor, const QModelIndex& index) {
    editor_ = editor;
    editorIndex_ = index;
    typed_ = false;
    refused_ = false;
    connect(static_cast<QLineEdit*>(editor), &QLineEdit::textEdited, this, [this] { typed_ = true; });
}

bool DataGrid::CommitEditor() {
    if (editor_ == nullptr) {
        return true;
    }
    QWidget* editor = editor_;
    commitData(editor);
    if (EditorRefused()) {
        editor->setFocus();
        return false;
    }
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

void DataGrid::commitData(QWidget* editor) {
    if (editor == nullptr || editor != editor_) {
        DBGrid::commitData(editor);
        return;
    }
    if (committing_) {
        // The focus left the editor for this commit's own message.
        return;
    }
    committing_ = true;
    typed_ = false;
    refused_ = false;
    const QString text = static_cast<QLineEdit*>(editor)->text();
    const QModelIndex index = editorIndex_;
    const DatasetTableModel::EditOutcome outcome = model_->ApplyEdit(index, text);
    if (outcome == DatasetTableModel::EditOutcome::Unreadable ||
        outcome == DatasetTableModel::EditOutcome::Refused) {
        refused_ = true;
    }
    if (outcome == DatasetTableModel::EditOutcome::Unreadable) {
        Guard([&] {
            ShowWarning("Atenção! \"" + text.trimmed().toStdString() + "\" não é um valor válido para " +
                        model_->Column(index.column()).caption.toStdString() + ". Por favor, verifique!");
        });
    }
    committing_ = false;
}

void DataGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (editor != nullptr && editor == editor_) {
        if (committing_) {
            // Whoever runs the commit closes the editor once the text was taken.
            return;
        }
        // Whatever closes the editor, the typed text is committed first, unless the user cancelled it.
        const bool cancelled = hint == QAbstractItemDelegate::RevertModelCache;
        if (typed_ && !cancelled) {
            commitData(editor);
        }
        if (refused_ && !cancelled) {
            editor->setFocus();
            return;
        }
        editor_ = nullptr;
        refused_ = false;
        typed_ = false;
    }
    DBGrid::closeEditor(editor, hint);
}

void DataGrid::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (EditorRefused() && index != editorIndex_) {
        // The text the grid did not take waits in its editor.
        editor_->setFocus();
        event->accept();
        return;
    }
    pressedCurrent_ = event->button() == Qt::LeftButton && index.isValid() && index == currentIndex() &&
                      selectionModel()->isSelected(index) && editor_ == nullptr;
    DBGrid::mousePressEvent(event);
}

void DataGrid::mouseReleaseEvent(QMouseEvent* event) {
    DBGrid::mouseReleaseEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (pressedCurrent_ && index == currentIndex() && editor_ == nullptr &&
        (model_->flags(index) & Qt::ItemIsEditable)) {
        edit(index);
    }
    pressedCurrent_ = false;
}

// Keys the editor leaves to the grid (the arrows up and down, the page keys) move the current cell: the
// editor is committed first, and a text it did not take keeps it where it is.
void DataGrid::keyPressEvent(QKeyEvent* event) {
    if (editor_ != nullptr && !CommitEditor()) {
        event->accept();
        return;
    }
    DBGrid::keyPressEvent(event);
}

void DataGrid::updateGeometries() {
    DBGrid::updateGeometries();
    const int footerHeight = FooterVisible() ? footer_->sizeHint().height() : 0;
    const QMargins margins = viewportMargins();
    if (margins.bottom() != footerHeight) {
        setViewportMargins(margins.left(), margins.top(), margins.right(), footerHeight);
    }
    const QRect area = viewport()->geometry();
    footer_->setGeometry(area.left(), area.bottom() + 1, area.width(), footerHeight);
    footer_->setVisible(footerHeight > 0);
}

void DataGrid::resizeEvent(QResizeEvent* event) {
    DBGrid::resizeEvent(event);
    FitColumns();
}

void DataGrid::scrollContentsBy(int dx, int dy) {
    DBGrid::scrollContentsBy(dx, dy);
    footer_->update();
}

} // namespace vorta::ui
