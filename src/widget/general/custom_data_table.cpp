#include "widget/general/custom_data_table.h"

#include "core/localization/bidi_text.h"

#include "widget/general/kit_palette.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

constexpr int kPadX = 12;
constexpr int kPadY = 10;

QFont cellFont(const QFont& base) {
    QFont f = base;
    f.setPixelSize(13);
    return f;
}

QColor rowTint(int row) { return KitPalette::alpha(row % 2 == 0 ? KitPalette::navy : KitPalette::gold, 0.05); }

// Paints every cell: the row's tint, the row line, the text centred.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        p->save();
        p->fillRect(option.rect, rowTint(index.row()));
        p->setPen(QPen(KitPalette::line, 1));
        p->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        const QString text = index.data(Qt::DisplayRole).toString();
        if (!text.isEmpty()) {
            p->setFont(cellFont(option.font));
            p->setPen(KitPalette::darkNavy);
            // Amounts, dates and codes keep reading left to right in Arabic ("-75.50", not "75.50-").
            p->drawText(option.rect.adjusted(kPadX, kPadY, -kPadX, -kPadY), Qt::AlignCenter | Qt::TextWordWrap,
                        isolateIfNeutral(text));
        }
        p->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QFontMetrics fm(cellFont(option.font));
        const QString text = index.data(Qt::DisplayRole).toString();
        int w = 0;
        for (const QString& line : text.split(QLatin1Char('\n'))) w = qMax(w, fm.horizontalAdvance(line));
        const int lines = qMax(1, int(text.count(QLatin1Char('\n'))) + 1);
        // Line height 1.4.
        const int h = int(fm.height() * 1.4 * lines);
        return {w + 2 * kPadX, h + 2 * kPadY};
    }
};

// The navy header; its outer corners are rounded to meet the table's border.
class HeaderView : public QHeaderView {
public:
    explicit HeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
        setDefaultAlignment(Qt::AlignCenter);
        setSectionsClickable(false);
        setHighlightSections(false);
        setFixedHeight(CustomDataTable::kHeaderHeight);
    }

protected:
    void paintSection(QPainter* p, const QRect& rect, int logicalIndex) const override {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const QRect vp = viewport()->rect();
        const bool atLeft = rect.left() <= vp.left();
        const bool atRight = rect.right() >= vp.right() - 1;
        p->fillRect(rect, Qt::white);
        const qreal r = CustomDataTable::kRadius - 1;
        QPainterPath path;
        const QRectF f(rect);
        path.moveTo(f.left(), f.bottom() + 1);
        if (atLeft) {
            path.lineTo(f.left(), f.top() + r);
            path.quadTo(f.left(), f.top(), f.left() + r, f.top());
        } else {
            path.lineTo(f.left(), f.top());
        }
        if (atRight) {
            path.lineTo(f.right() + 1 - r, f.top());
            path.quadTo(f.right() + 1, f.top(), f.right() + 1, f.top() + r);
        } else {
            path.lineTo(f.right() + 1, f.top());
        }
        path.lineTo(f.right() + 1, f.bottom() + 1);
        path.closeSubpath();
        p->fillPath(path, KitPalette::navy);
        QFont font = this->font();
        font.setPixelSize(13);
        font.setBold(true);
        p->setFont(font);
        p->setPen(Qt::white);
        const QString text = model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
        p->drawText(rect.adjusted(kPadX, 0, -kPadX, 0), Qt::AlignCenter | Qt::TextSingleLine, text);
        p->restore();
    }

    QSize sectionSizeFromContents(int logicalIndex) const override {
        QFont font = this->font();
        font.setPixelSize(13);
        font.setBold(true);
        const QString text = model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
        return {QFontMetrics(font).horizontalAdvance(text) + 2 * kPadX + 2, CustomDataTable::kHeaderHeight};
    }
};

// Holds an element centred in its cell, over the row's tint.
class ElementCell : public QWidget {
public:
    ElementCell(QWidget* element, int row) : m_row(row) {
        setObjectName(QStringLiteral("tableElementCell"));
        auto* h = new QHBoxLayout(this);
        h->setContentsMargins(kPadX, kPadY / 2, kPadX, kPadY / 2);
        h->addWidget(element, 0, Qt::AlignCenter);
        m_element = element;
    }
    QWidget* element() const { return m_element; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.fillRect(rect(), rowTint(m_row));
        p.setPen(QPen(KitPalette::line, 1));
        p.drawLine(rect().bottomLeft(), rect().bottomRight());
    }

private:
    QWidget* m_element;
    int m_row;
};

}  // namespace

CustomDataTable::CustomDataTable(const QStringList& columns, const QList<TableRow>& rows, QWidget* parent)
    : QTableWidget(parent) {
    setObjectName(QStringLiteral("customDataTable"));
    setHorizontalHeader(new HeaderView(this));
    setItemDelegate(new CellDelegate(this));
    verticalHeader()->hide();
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setWordWrap(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setStretchLastSection(false);
    setStyleSheet(QStringLiteral("QTableWidget#customDataTable { background: white; border: 1px solid %1; "
                                 "border-radius: %2px; }")
                      .arg(KitPalette::line.name())
                      .arg(kRadius));
    setColumns(columns);
    setRows(rows);
}

void CustomDataTable::setColumns(const QStringList& columns) {
    m_columns = columns;
    setColumnCount(columns.size());
    setHorizontalHeaderLabels(columns);
    fitColumns();
}

void CustomDataTable::setRows(const QList<TableRow>& rows) {
    clearContents();
    setRowCount(rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        const TableRow& row = rows[r];
        for (int c = 0; c < columnCount(); ++c) {
            const TableCell cell = c < row.size() ? row[c] : TableCell(QString());
            if (const QString* text = std::get_if<QString>(&cell)) {
                auto* item = new QTableWidgetItem(*text);
                item->setFlags(Qt::ItemIsEnabled);
                setItem(r, c, item);
            } else if (QWidget* element = std::get<QWidget*>(cell)) {
                setCellWidget(r, c, new ElementCell(element, r));
            }
        }
    }
    resizeRowsToContents();
    fitColumns();
}

QString CustomDataTable::cellText(int row, int column) const {
    const QTableWidgetItem* it = item(row, column);
    return it ? it->text() : QString();
}

QWidget* CustomDataTable::cellElement(int row, int column) const {
    auto* cell = dynamic_cast<ElementCell*>(cellWidget(row, column));
    return cell ? cell->element() : nullptr;
}

void CustomDataTable::fitColumns() {
    if (m_fitting || columnCount() == 0) return;
    m_fitting = true;
    QList<int> widths;
    int total = 0;
    for (int c = 0; c < columnCount(); ++c) {
        const int w = qMax(sizeHintForColumn(c), horizontalHeader()->sectionSizeHint(c));
        widths.append(w);
        total += w;
    }
    const int room = viewport()->width();
    if (total < room) {
        const int extra = room - total;
        for (int c = 0; c < widths.size(); ++c) widths[c] += extra / int(widths.size()) + (c < extra % widths.size() ? 1 : 0);
    }
    for (int c = 0; c < widths.size(); ++c) setColumnWidth(c, widths[c]);
    m_fitting = false;
}

void CustomDataTable::resizeEvent(QResizeEvent* e) {
    QTableWidget::resizeEvent(e);
    fitColumns();
}

bool CustomDataTable::viewportEvent(QEvent* e) {
    const bool r = QTableWidget::viewportEvent(e);
    // A vertical scroll bar coming or going changes the room for the columns.
    if (e->type() == QEvent::Resize) fitColumns();
    return r;
}
