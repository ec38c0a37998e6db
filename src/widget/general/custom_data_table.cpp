#include "widget/general/custom_data_table.h"

#include "widget/general/app_icons.h"
#include "widget/general/handling_data_view.h"
#include "widget/general/kit_palette.h"
#include "widget/general/table_cell_delegate.h"
#include "widget/general/table_scroll_bar.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QtMath>

CustomDataTable::CustomDataTable(const QStringList& columns, QList<TableRow> rows, QWidget* parent)
    : QTableView(parent), m_rows(new TableRowsModel(this)), m_delegate(new TableCellDelegate(this)) {
    setObjectName(QStringLiteral("customDataTable"));
    setHorizontalHeader(new TableHeaderView(this));
    // The view wired its own bar when it was made; the replacement needs the
    // same wiring (a register reads its next page when scrolled to the end).
    auto* bar = new TableScrollBar(Qt::Vertical, this);
    bar->setRange(0, 0);
    setVerticalScrollBar(bar);
    connect(bar, &QScrollBar::actionTriggered, this, &CustomDataTable::verticalScrollbarAction);
    connect(bar, &QScrollBar::valueChanged, this, &CustomDataTable::verticalScrollbarValueChanged);
    setItemDelegate(m_delegate);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setStretchLastSection(false);
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    // The keyboard reaches the action cells; Tab leaves the table.
    setFocusPolicy(Qt::StrongFocus);
    setTabKeyNavigation(false);
    // A press on an action in a half-shown row must not scroll the row away
    // from under the pointer before the release.
    setAutoScroll(false);
    setWordWrap(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    viewport()->setMouseTracking(true);
    QPalette pal = viewport()->palette();
    pal.setColor(QPalette::Base, Qt::white);
    viewport()->setPalette(pal);
    // Rows are born one line high: changing the height of 100,000 existing
    // rows afterwards costs a signal per row.
    verticalHeader()->setDefaultSectionSize(oneLineHeight());
    m_columns = columns;
    m_rows->setColumns(columns);
    m_rows->setRows(std::move(rows));
    attach(m_rows);
}

void CustomDataTable::setColumns(const QStringList& columns) {
    m_columns = columns;
    m_model->setColumns(columns);
}

void CustomDataTable::setRows(QList<TableRow> rows) {
    if (m_model != m_rows) attach(m_rows);
    m_rows->setRows(std::move(rows));
}

void CustomDataTable::showModel(KitTableModel* model) {
    if (!model || model == m_model) return;
    if (!model->parent()) model->setParent(this);
    if (m_columns.isEmpty()) m_columns = model->columns();
    else model->setColumns(m_columns);
    attach(model);
}

void CustomDataTable::attach(KitTableModel* model) {
    KitTableModel* old = m_model;
    if (old) disconnect(old, nullptr, this, nullptr);
    QItemSelectionModel* oldSelection = selectionModel();
    m_model = model;
    QTableView::setModel(model);
    delete oldSelection;
    // A register the page handed over ends with it.
    if (old && old != m_rows && old->parent() == this) old->deleteLater();
    connect(model, &QAbstractItemModel::modelReset, this, &CustomDataTable::measureAll);
    connect(model, &QAbstractItemModel::layoutChanged, this, &CustomDataTable::measureAll);
    connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        QList<int> rows;
        for (int r = first; r <= last && rows.size() < kSampleRows / 2; ++r) rows.append(r);
        measureRows(rows);
        fitColumns();
    });
    measureAll();
}

void CustomDataTable::setColumnWeights(const QList<double>& weights) {
    m_weights = weights;
    fitColumns();
}

QString CustomDataTable::cellText(int row, int column) const {
    const TableRow* r = rowAt(row);
    if (!r || column < 0 || column >= r->cells.size()) return {};
    return r->cells[column].text;
}

void CustomDataTable::setPictureSource(std::function<QImage(const QString& name, const QSize& size)> source) {
    m_delegate->setPictureSource(std::move(source));
    viewport()->update();
}

void CustomDataTable::pictureArrived() { viewport()->update(); }

QRect CustomDataTable::actionRect(const QModelIndex& index, int action) const {
    const TableCell* cell = KitTableModel::cellAt(index);
    if (!cell || action < 0 || action >= cell->actions.size()) return {};
    return m_delegate->actionRects(visualRect(index), *cell, layoutDirection()).value(action);
}

int CustomDataTable::oneLineHeight() const {
    const QFontMetrics fm(TableCellDelegate::cellFont(font()));
    // Line height 1.4, padded.
    return qCeil(fm.height() * 1.4) + 2 * TableCellDelegate::kPadY;
}

void CustomDataTable::measureAll() {
    const int columns = m_model->columnCount();
    m_intrinsic = QList<int>(columns, 0);
    for (int c = 0; c < columns; ++c) m_intrinsic[c] = horizontalHeader()->sectionSizeHint(c);
    m_rowHeight = 0;
    measureRows(m_model->sampleRows(kSampleRows));
    fitColumns();
}

void CustomDataTable::measureRows(const QList<int>& rows) {
    const int columns = m_model->columnCount();
    if (m_intrinsic.size() != columns) m_intrinsic.resize(columns);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    int height = m_rowHeight == 0 ? oneLineHeight() : m_rowHeight;
    for (int r : rows) {
        for (int c = 0; c < columns; ++c) {
            const QSize s = m_delegate->sizeHint(option, m_model->index(r, c));
            m_intrinsic[c] = qMax(m_intrinsic[c], s.width());
            height = qMax(height, s.height());
        }
    }
    if (height != m_rowHeight) {
        m_rowHeight = height;
        verticalHeader()->setDefaultSectionSize(height);
    }
}

namespace {

// A column whose cells carry buttons (edit, delete, print...): it keeps its
// width, so the buttons never go behind a scroll bar.
bool isActionColumn(const QAbstractItemModel* model, int column) {
    const int rows = qMin(model->rowCount(), 20);
    for (int r = 0; r < rows; ++r)
        if (const TableCell* cell = KitTableModel::cellAt(model->index(r, column)); cell && cell->hasActions()) return true;
    return false;
}

void shrinkTextColumns(const QAbstractItemModel* model, const QHeaderView* header, QList<int>& widths, int deficit) {
    // Text columns give up room, the widest first, down to their heading
    // (at least 80 px); their texts are then elided.
    const int columns = int(widths.size());
    QList<int> floors(columns, 0);
    QList<bool> shrinkable(columns, false);
    int maxWidth = 0;
    for (int c = 0; c < columns; ++c) {
        if (isActionColumn(model, c)) continue;
        floors[c] = qMin(widths[c], qMax(header->sectionSizeHint(c), 80));
        shrinkable[c] = widths[c] > floors[c];
        maxWidth = qMax(maxWidth, widths[c]);
    }
    const auto takenAt = [&](int level) {
        int taken = 0;
        for (int c = 0; c < columns; ++c)
            if (shrinkable[c]) taken += widths[c] - qMax(floors[c], qMin(widths[c], level));
        return taken;
    };
    // The highest level at which enough is taken.
    int low = 0, high = maxWidth;
    while (low < high) {
        const int mid = (low + high + 1) / 2;
        if (takenAt(mid) >= deficit) low = mid;
        else high = mid - 1;
    }
    for (int c = 0; c < columns; ++c)
        if (shrinkable[c]) widths[c] = qMax(floors[c], qMin(widths[c], low));
}

}  // namespace

void CustomDataTable::fitColumns() {
    const int columns = int(m_intrinsic.size());
    if (m_fitting || columns == 0) return;
    m_fitting = true;
    QList<int> widths = m_intrinsic;
    int total = 0;
    for (int w : widths) total += w;
    const int extra = viewport()->width() - total;
    // The elastic column gives way first, then every text column.
    if (extra < 0 && m_elastic >= 0 && m_elastic < columns)
        widths[m_elastic] = qMax(qMin(kElasticMinWidth, widths[m_elastic]), widths[m_elastic] + extra);
    if (extra < 0) {
        int now = 0;
        for (int w : widths) now += w;
        if (now > viewport()->width()) shrinkTextColumns(m_model, horizontalHeader(), widths, now - viewport()->width());
    }
    if (extra > 0) {
        QList<double> weights = m_weights.size() == columns ? m_weights : QList<double>(columns, 1.0);
        double sum = 0;
        for (double w : weights) sum += qMax(0.0, w);
        if (sum <= 0) {
            weights = QList<double>(columns, 1.0);
            sum = columns;
        }
        int given = 0;
        for (int c = 0; c < columns; ++c) {
            const int share = int(extra * qMax(0.0, weights[c]) / sum);
            widths[c] += share;
            given += share;
        }
        // What rounding left goes to the first columns, a pixel each.
        for (int c = 0; given < extra; c = (c + 1) % columns, ++given) widths[c] += 1;
    }
    for (int c = 0; c < columns; ++c)
        if (horizontalHeader()->sectionSize(c) != widths[c]) horizontalHeader()->resizeSection(c, widths[c]);
    m_fitting = false;
}

void CustomDataTable::setElasticColumn(int column) {
    m_elastic = column;
    fitColumns();
}

void CustomDataTable::resizeEvent(QResizeEvent* e) {
    QTableView::resizeEvent(e);
    fitColumns();
}

bool CustomDataTable::viewportEvent(QEvent* e) {
    const bool handled = QTableView::viewportEvent(e);
    switch (e->type()) {
    case QEvent::Resize:
        // A vertical scroll bar coming or going changes the room for the columns.
        fitColumns();
        break;
    case QEvent::Leave:
        m_delegate->pointerLeft();
        break;
    default:
        break;
    }
    return handled;
}

bool CustomDataTable::event(QEvent* e) {
    if (e->type() == QEvent::Paint) {
        // The table's own border: light, 1 pixel, rounded (the header and the
        // viewport round their own corners to meet it).
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(KitPalette::line, 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
        return true;
    }
    return QTableView::event(e);
}

void CustomDataTable::setNoResultsText(const QString& text) {
    if (m_noResultsText == text) return;
    m_noResultsText = text;
    viewport()->update();
}

void CustomDataTable::paintEvent(QPaintEvent* e) {
    QTableView::paintEvent(e);
    // Not while the page's state layer says more (loading, no data, a failure).
    bool layered = false;
    for (QWidget* w = parentWidget(); w && !layered; w = w->parentWidget())
        if (auto* state = qobject_cast<HandlingDataView*>(w)) layered = state->layer() != HandlingDataView::Layer::None;
    if (showsNoResults() && !layered) {
        QPainter p(viewport());
        p.setRenderHint(QPainter::Antialiasing);
        const QRect vp = viewport()->rect();
        const int iconSize = 40;
        QFont f = font();
        f.setPixelSize(15);
        const QFontMetrics fm(f);
        const int block = iconSize + 10 + fm.height();
        const int top = vp.center().y() - block / 2;
        p.drawPixmap(QRect(vp.center().x() - iconSize / 2, top, iconSize, iconSize),
                     AppIcons::pixmap(AppIcon::Search, KitPalette::grey, iconSize));
        p.setFont(f);
        p.setPen(KitPalette::grey);
        p.drawText(QRect(vp.left() + 8, top + iconSize + 10, vp.width() - 16, fm.height()), Qt::AlignCenter,
                   fm.elidedText(m_noResultsText, Qt::ElideRight, vp.width() - 16));
    }
    if (horizontalScrollBar()->isVisible()) return;
    const QRect vp = viewport()->rect();
    const qreal r = kRadius - 1;
    if (!e->rect().intersects(QRect(vp.left(), vp.bottom() - int(r), vp.width(), int(r) + 1))) return;
    // Round the bottom corners: outside the arc is the card behind the table.
    QPainter p(viewport());
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF f(vp);
    const qreal bottom = f.bottom() + 1;
    for (const bool left : {true, false}) {
        const qreal x = left ? f.left() : f.right() + 1;
        const qreal inward = left ? r : -r;
        QPainterPath outside;
        outside.moveTo(x, bottom - r);
        outside.lineTo(x, bottom);
        outside.lineTo(x + inward, bottom);
        outside.quadTo(x, bottom, x, bottom - r);
        p.fillPath(outside, Qt::white);
        QPainterPath arc;
        arc.moveTo(x + inward, bottom - 0.5);
        arc.quadTo(x + (left ? 0.5 : -0.5), bottom - 0.5, x + (left ? 0.5 : -0.5), bottom - r);
        p.strokePath(arc, QPen(KitPalette::line, 1));
    }
}

void CustomDataTable::mousePressEvent(QMouseEvent* e) {
    m_delegate->setFocusVisible(false);
    const QPoint pos = e->position().toPoint();
    const QModelIndex index = indexAt(pos);
    if (e->button() == Qt::LeftButton && m_delegate->actionAt(index, pos) >= 0) {
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        m_delegate->pointerPressed(index, pos);
        e->accept();
        return;
    }
    QTableView::mousePressEvent(e);
}

void CustomDataTable::mouseDoubleClickEvent(QMouseEvent* e) {
    // A quick second click on a button is a second press of it.
    const QPoint pos = e->position().toPoint();
    if (e->button() == Qt::LeftButton && m_delegate->pointerPressed(indexAt(pos), pos)) {
        e->accept();
        return;
    }
    QTableView::mouseDoubleClickEvent(e);
}

void CustomDataTable::mouseMoveEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    m_delegate->pointerMoved(indexAt(pos), pos);
    QTableView::mouseMoveEvent(e);
}

void CustomDataTable::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    const QModelIndex index = indexAt(pos);
    if (e->button() == Qt::LeftButton && m_delegate->pointerReleased(index, pos)) {
        e->accept();
        return;
    }
    // A click beside the actions opens the row, where the page wants that.
    if (e->button() == Qt::LeftButton && m_rowTapped && index.isValid() && m_delegate->actionAt(index, pos) < 0)
        if (const TableRow* row = m_model->rowAt(index.row())) {
            const QVariant key = row->key;
            e->accept();
            m_rowTapped(key);
            return;
        }
    QTableView::mouseReleaseEvent(e);
}

void CustomDataTable::keyPressEvent(QKeyEvent* e) {
    const QModelIndex current = currentIndex();
    if (!m_delegate->isFocusVisible()) {
        m_delegate->setFocusVisible(true);
        if (current.isValid()) viewport()->update(visualRect(current));
    }
    if (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier) {
        switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (m_delegate->activate(current)) {
                e->accept();
                return;
            }
            break;
        case Qt::Key_Left:
        case Qt::Key_Right: {
            const bool towardsEnd = (e->key() == Qt::Key_Right) == (layoutDirection() == Qt::LeftToRight);
            if (m_delegate->stepFocus(current, towardsEnd ? 1 : -1)) {
                e->accept();
                return;
            }
            break;
        }
        default:
            break;
        }
    }
    QTableView::keyPressEvent(e);
}

void CustomDataTable::focusInEvent(QFocusEvent* e) {
    const Qt::FocusReason why = e->reason();
    m_delegate->setFocusVisible(why == Qt::TabFocusReason || why == Qt::BacktabFocusReason || why == Qt::ShortcutFocusReason);
    QTableView::focusInEvent(e);
}

void CustomDataTable::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    m_delegate->setFocusedAction(0);
    QTableView::currentChanged(current, previous);
    // Automatic scrolling is off (see the constructor), so the keyboard
    // brings its cell into view itself.
    if (m_delegate->isFocusVisible() && current.isValid()) scrollTo(current);
}
