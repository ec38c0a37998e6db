/*
 * Draws an invoice line as a card and turns mouse releases on it into callbacks. Painting and hit
 * testing both take the tick, minus and plus places from partRect, so what is drawn is what
 * reacts. The delegate keeps no state of a row: paint, sizeHint and editorEvent read the picked
 * flag and the quantities from the index through ReturnLinesModel's roles. A click only runs a
 * callback, and the card looks different once the model reports other values.
 */
#include "widget/returns/return_line_delegate.h"

#include "core/functions/money.h"
#include "documents/print/print_format.h"
#include "core/localization/my_translation.h"
#include "core/functions/json_read.h"
#include "widget/returns/return_lines_model.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include "core/constant/kit_palette.h"

namespace {

const QColor kLineGreen = KitPalette::green;
const QColor kLineRed = KitPalette::red;
const QColor kLineInk = KitPalette::darkNavy;
const QColor kLineGrey = KitPalette::grey;

// A part's rectangle laid out left to right, before mirroring.
QRect logicalPart(const QRect& card, ReturnLineDelegate::Part part) {
    // Offsets count from the card's right and top edges. In a cell 400 wide at 0,0 the card spans
    // x 2 to 397 from y 3, so the tick starts at x 363, plus at 353 and minus at 259. Minus ends
    // at 288, which leaves 64 px before plus for the quantity.
    switch (part) {
    case ReturnLineDelegate::Part::Tick: return {card.right() - 34, card.top() + 16, 24, 24};
    case ReturnLineDelegate::Part::Plus: return {card.right() - 44, card.top() + 68, 30, 30};
    case ReturnLineDelegate::Part::Minus: return {card.right() - 44 - 30 - 64, card.top() + 68, 30, 30};
    }
    // A null rectangle contains no point, so a value outside the enum can never be hit.
    return {};
}

// The inset leaves 6 px between the cards of two adjoining rows.
QRect cardOf(const QRect& cell) { return cell.adjusted(2, 3, -2, -3); }

// Leaves its own pen and brush on the painter, so the caller sets them again before drawing more.
void drawRoundButton(QPainter* p, const QRect& r, const QColor& color, bool plus, bool enabled) {
    p->setPen(Qt::NoPen);
    p->setBrush(enabled ? color : KitPalette::neutral80);
    p->drawRoundedRect(r, 8, 8);
    p->setPen(QPen(Qt::white, 2.4));
    const QPoint c = r.center();
    p->drawLine(c.x() - 7, c.y(), c.x() + 7, c.y());
    if (plus) p->drawLine(c.x(), c.y() - 7, c.x(), c.y() + 7);
}

}  // namespace

// A callback may be left empty: editorEvent tests each one before calling it.
ReturnLineDelegate::ReturnLineDelegate(Actions actions, QObject* parent)
    : QStyledItemDelegate(parent), m_actions(std::move(actions)) {}

QRect ReturnLineDelegate::partRect(const QRect& cell, Part part, Qt::LayoutDirection direction) {
    // Mirrors within the cell. For right to left, the tick that ends 13 px before the right edge
    // of a 400 px cell starts 13 px from its left edge.
    return QStyle::visualRect(direction, cell, logicalPart(cardOf(cell), part));
}

QSize ReturnLineDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The height follows the picked flag, 66 px or 116 px, so the view has to ask again after a
    // pick. The 400 stands in while the option carries no width yet.
    return {option.rect.width() > 0 ? option.rect.width() : 400,
            rowHeight(index.data(ReturnLinesModel::PickedRole).toBool())};
}

void ReturnLineDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const bool picked = index.data(ReturnLinesModel::PickedRole).toBool();
    const double quantity = index.data(ReturnLinesModel::QuantityRole).toDouble();
    const double returned = index.data(ReturnLinesModel::ReturnQuantityRole).toDouble();
    const Qt::LayoutDirection dir = option.direction;
    const QRect card = cardOf(option.rect);
    const auto visual = [&](const QRect& r) { return QStyle::visualRect(dir, option.rect, r); };
    const Qt::Alignment lead = Qt::AlignLeading | Qt::AlignVCenter;

    p->save();
    // Leading alignment follows the card's direction, whatever painter the
    // view hands over (the zoom frame's scene paints left to right).
    p->setLayoutDirection(dir);
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(QPen(picked ? kLineGreen : KitPalette::line, picked ? 1.5 : 1));
    p->setBrush(picked ? KitPalette::mintWash : QColor(Qt::white));
    // The half pixel inset puts a 1 px antialiased stroke on whole pixels instead of smearing it
    // over two.
    p->drawRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);

    QFont bold = option.font;
    bold.setBold(true);
    p->setFont(bold);
    p->setPen(kLineInk);
    // The text ends 48 px before the card's far edge, clear of the tick box that begins 34 px
    // before it.
    const QRect nameRect(card.left() + 12, card.top() + 6, card.width() - 60, 22);
    p->drawText(visual(nameRect), lead, index.data(Qt::DisplayRole).toString());
    p->setFont(option.font);
    p->setPen(kLineGrey);
    const QString chips = txt("264") + Print::quantity(quantity) + QStringLiteral("   •   ") +
                          Money::text(index.data(ReturnLinesModel::UnitPriceRole).toDouble());
    p->drawText(visual(QRect(card.left() + 12, card.top() + 30, card.width() - 60, 20)), lead, chips);

    const QRect tick = partRect(option.rect, Part::Tick, dir);
    p->setPen(QPen(picked ? kLineGreen : kLineGrey, 1.6));
    p->setBrush(picked ? kLineGreen : QColor(Qt::white));
    p->drawRoundedRect(tick, 5, 5);
    if (picked) {
        p->setPen(QPen(Qt::white, 2.4));
        p->drawLine(tick.left() + 5, tick.center().y(), tick.center().x() - 1, tick.bottom() - 6);
        p->drawLine(tick.center().x() - 1, tick.bottom() - 6, tick.right() - 5, tick.top() + 6);
    }

    // An unpicked row is only 66 px high, and this part starts 65 px below the cell's top, so it
    // has room in a picked row only.
    if (picked) {
        // Inset by the same 8 px on both sides, so it is its own mirror image and needs no
        // visual().
        const QRect row(card.left() + 8, card.top() + 62, card.width() - 16, 40);
        p->setPen(QPen(kLineGreen, 1));
        p->setBrush(Qt::white);
        p->drawRoundedRect(QRectF(row), 8, 8);
        p->setPen(kLineInk);
        p->drawText(visual(QRect(row.left() + 10, row.top(), row.width() / 2, row.height())), lead, txt("564"));
        const QRect minus = partRect(option.rect, Part::Minus, dir);
        const QRect plus = partRect(option.rect, Part::Plus, dir);
        // The greyed states use the same limits as editorEvent: with 5 on the invoice and 5
        // returned, plus is grey and its click does nothing.
        drawRoundButton(p, minus, kLineRed, false, returned > 0);
        drawRoundButton(p, plus, kLineGreen, true, returned < quantity);
        p->setFont(bold);
        p->setPen(kLineInk);
        // Spans both buttons whichever of them lies on the left. Cutting 30 px, a button's width,
        // from each end leaves the 64 px between them: x 289 to 352 in the 400 px cell.
        const QRect value = QRect(minus.topLeft(), plus.bottomRight()).normalized().united(
            QRect(plus.topLeft(), minus.bottomRight()).normalized());
        p->drawText(value.adjusted(30, 0, -30, 0), Qt::AlignCenter, Print::quantity(returned));
    }
    p->restore();
}

bool ReturnLineDelegate::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) {
    if (event->type() != QEvent::MouseButtonRelease) return false;
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    const qint64 id = index.data(ReturnLinesModel::LineIdRole).toLongLong();
    const bool picked = index.data(ReturnLinesModel::PickedRole).toBool();
    const double quantity = index.data(ReturnLinesModel::QuantityRole).toDouble();
    const double returned = index.data(ReturnLinesModel::ReturnQuantityRole).toDouble();
    const Qt::LayoutDirection dir = option.direction;
    // Tested before the picked check because the tick box works in both states. The callback gets
    // the wanted state, not the current one.
    if (partRect(option.rect, Part::Tick, dir).contains(at)) {
        if (m_actions.onTick) m_actions.onTick(id, !picked);
        return true;
    }
    // partRect gives places for minus and plus on an unpicked row too, though they are not drawn
    // there.
    if (!picked) return false;
    if (partRect(option.rect, Part::Minus, dir).contains(at) && returned > 0) {
        if (m_actions.onMinus) m_actions.onMinus(id);
        return true;
    }
    if (partRect(option.rect, Part::Plus, dir).contains(at) && returned < quantity) {
        if (m_actions.onPlus) m_actions.onPlus(id);
        return true;
    }
    return false;
}
