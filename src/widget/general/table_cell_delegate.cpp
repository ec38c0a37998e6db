/*
 * Paints the cells of a table from the rows behind KitTableModel and runs the buttons inside them.
 * actionRects is the one source of button geometry: painting, hit tests and tooltips all use it,
 * so a button reacts where it is drawn. Hover, press and keyboard focus are kept here as an action
 * number, the first two with their cell, and the pointer and key methods repaint the cells they
 * change. Text is measured through m_cache, which needs fonts() to have run for the current font.
 * A click or key press ends in trigger, which posts the action's callback.
 */
#include "widget/general/table_cell_delegate.h"

#include "core/localization/bidi_text.h"
#include "core/table/kit_table_model.h"
#include "widget/dynamic_currency_image/currency_pixmaps.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QToolTip>
#include <QtMath>

namespace {

// Pixel measures used by both the painting and sizeHint, so that a column is sized for what is
// drawn in it.
constexpr int kActionPadX = 12;
constexpr int kActionIcon = 16;
constexpr int kIconOnlyIcon = 18;
constexpr int kIconTextGap = 6;
constexpr int kBadgePadX = 10;
constexpr int kBadgePadY = 4;
constexpr qreal kActionRadius = 8;
constexpr int kDot = 7;
constexpr int kMarkIcon = 14;
constexpr int kMarkGap = 6;
constexpr int kCurrency = 14;
constexpr int kCurrencyGap = 4;

// The room a cell's mark takes before its text, the gap included.
int markWidth(const TableCell& c) {
    // A dot wins over an icon when a cell has both. The room is 7 + 6 = 13 px for a dot and 14 + 6
    // = 20 px for an icon.
    if (c.dot.isValid()) return kDot + kMarkGap;
    return c.icon != AppIcon::None ? kMarkIcon + kMarkGap : 0;
}

// Draws the cell's mark at the reading start of `line` (the text's colour
// for an icon).
void paintMark(QPainter* p, const QRect& line, const TableCell& c, const QColor& fg, Qt::LayoutDirection dir) {
    // Call this only when markWidth is not 0: without a dot it goes straight to drawing the icon.
    const int size = c.dot.isValid() ? kDot : kMarkIcon;
    const QRect mark(line.left(), line.top() + (line.height() - size) / 2, size, size);
    // The mark is placed as if reading left to right, then mirrored within the line, which puts it
    // at the right end in Arabic.
    const QRect shown = QStyle::visualRect(dir, line, mark);
    if (c.dot.isValid()) {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        p->setBrush(c.dot);
        p->drawEllipse(shown);
        p->restore();
    } else {
        p->drawPixmap(shown, AppIcons::pixmap(c.icon, fg, size, dir));
    }
}

// Even rows get a faint navy and odd ones a faint gold.
QColor rowTint(int row) { return KitPalette::alpha(row % 2 == 0 ? KitPalette::navy : KitPalette::gold, 0.05); }

QColor actionColor(const TableAction& a) {
    // Being disabled overrides the action's own colour.
    if (!a.enabled) return KitPalette::grey;
    return a.color.isValid() ? a.color : KitPalette::navy;
}

}  // namespace

TableCellDelegate::TableCellDelegate(QAbstractItemView* view) : QStyledItemDelegate(view), m_view(view) {}

QFont TableCellDelegate::cellFont(const QFont& base) {
    QFont f = base;
    f.setPixelSize(13);
    return f;
}

QFont TableCellDelegate::actionFont(const QFont& base) {
    QFont f = base;
    f.setPixelSize(13);
    f.setWeight(QFont::DemiBold);
    return f;
}

// Returns the fonts derived from `base`, rebuilding them only when it differs from the last one.
// The same step hands them to m_cache, so some callers need this call even when they drop its
// result. The reference holds until a call with another base font replaces the set.
const TableCellDelegate::Fonts& TableCellDelegate::fonts(const QFont& base) const {
    if (!m_fonts || !(m_fonts->base == base)) {
        const QFont text = cellFont(base);
        QFont bold = text;
        bold.setBold(true);
        const QFont action = actionFont(base);
        m_fonts.emplace(Fonts{base, text, bold, action, QFontMetrics(text), QFontMetrics(bold)});
        m_cache.setFonts(text, bold, action);
    }
    return *m_fonts;
}

// Callers have set the fonts (fonts()) for the view's font first.
int TableCellDelegate::actionWidth(const TableAction& a) const {
    // Actions that show only an icon are squares, as wide as they are high.
    if (a.look == TableAction::Look::Icon || (a.text.isEmpty() && a.icon != AppIcon::None)) return kActionHeight;
    // A 50 px text with an icon gives 2 * 12 + 50 + 16 + 6 = 96 px.
    int w = 2 * kActionPadX + m_cache.advance(TablePaintCache::Action, a.text);
    if (a.icon != AppIcon::None) w += kActionIcon + (a.text.isEmpty() ? 0 : kIconTextGap);
    return w;
}

// Gives one rectangle for each action, in the order of cell.actions, so a position in this list is
// also the action's number.
QList<QRect> TableCellDelegate::actionRects(const QRect& cellRect, const TableCell& cell,
                                            Qt::LayoutDirection dir) const {
    // Sets the cache's fonts, which actionWidth measures with.
    fonts(m_view->font());
    QList<int> widths;
    int total = 0;
    for (const TableAction& a : cell.actions) {
        widths.append(actionWidth(a));
        total += widths.last();
    }
    // There is one gap fewer than there are buttons; the qMax keeps a cell without buttons from
    // getting a negative width.
    total += kActionGap * qMax(0, int(widths.size()) - 1);
    // Laid out left to right, then mirrored: the first action comes first in reading order.
    int x = cellRect.left() + (cellRect.width() - total) / 2;
    // Under a badge the buttons take the lower half of the cell.
    const QRect room = cell.stacked() ? cellRect.adjusted(0, cellRect.height() / 2, 0, 0) : cellRect;
    const int y = room.top() + (room.height() - kActionHeight) / 2;
    QList<QRect> rects;
    for (int w : widths) {
        // Mirrors within the whole cell: in a cell from 0 that is 200 px wide, a 40 px button at
        // 50 moves to 110 when reading right to left.
        rects.append(QStyle::visualRect(dir, cellRect, QRect(x, y, w, kActionHeight)));
        x += w + kActionGap;
    }
    return rects;
}

QRect TableCellDelegate::cellRect(const QModelIndex& index) const { return m_view->visualRect(index); }

// Takes a position in viewport coordinates and gives the action's number, or -1 between buttons
// and in cells without actions. Disabled actions are found too, so callers must check `enabled`
// themselves.
int TableCellDelegate::actionAt(const QModelIndex& index, const QPoint& viewportPos) const {
    const TableCell* cell = KitTableModel::cellAt(index);
    if (!cell || !cell->hasActions()) return -1;
    const QList<QRect> rects = actionRects(cellRect(index), *cell, m_view->layoutDirection());
    for (int i = 0; i < rects.size(); ++i)
        if (rects[i].contains(viewportPos)) return i;
    return -1;
}

// Paints the ground first, then the line under the row, then the content on top. The painter is
// saved here and restored at the end, so the helpers may change its font, pen and clip freely.
void TableCellDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const TableRow* row = KitTableModel::rowOf(index);
    if (!row) return;
    p->save();
    const QRect& r = option.rect;
    // An accent beats the row's own background, which in turn beats the alternating tint.
    if (row->accent.isValid()) {
        p->fillRect(r, KitPalette::alpha(row->accent, 0.08));
        const int columns = index.model()->columnCount();
        // The accent bar stands at the left of the table in both directions. Reading right to
        // left, the last column is the leftmost one, so that column draws it.
        const bool leftEdge = option.direction == Qt::RightToLeft ? index.column() == columns - 1 : index.column() == 0;
        if (leftEdge) p->fillRect(QRect(r.left(), r.top(), kAccentBar, r.height()), row->accent);
    } else if (row->background.isValid()) {
        p->fillRect(r, row->background);
    } else {
        p->fillRect(r, rowTint(index.row()));
    }
    p->setPen(KitPalette::line);
    p->drawLine(r.bottomLeft(), r.bottomRight());
    // A row may have fewer cells than the table has columns; the rest show only the ground and the
    // line.
    if (index.column() < row->cells.size()) {
        const TableCell& cell = row->cells[index.column()];
        if (cell.hasActions()) {
            // The text gets the upper half, and actionRects puts the buttons in the lower one: a
            // 60 px cell is split at 30.
            if (cell.stacked()) paintText(p, r.adjusted(0, 0, 0, -r.height() / 2), cell, fonts(option.font), option.direction);
            paintActions(p, option, index, cell);
        } else {
            paintText(p, r, cell, fonts(option.font), option.direction);
            // Only cells without actions get a ring around the whole cell; in the others
            // paintActions rings the focused button.
            if (m_focusVisible && (option.state & QStyle::State_HasFocus)) {
                p->setRenderHint(QPainter::Antialiasing);
                p->setPen(QPen(KitPalette::gold, 1.5));
                p->setBrush(Qt::NoBrush);
                p->drawRoundedRect(QRectF(r).adjusted(2.5, 2.5, -2.5, -2.5), 4, 4);
            }
        }
    }
    p->restore();
}

// Tries the layouts in a fixed order and returns after the first that fits: badge, amount with
// currency symbol, text with mark, several lines, plain text. A badge therefore wins over a
// currency symbol, and a symbol over a mark.
void TableCellDelegate::paintText(QPainter* p, const QRect& rect, const TableCell& cell, const Fonts& f,
                                  Qt::LayoutDirection dir) const {
    if (cell.text.isEmpty()) return;
    p->setFont(cell.bold ? f.bold : f.text);
    const QFontMetrics& fm = cell.bold ? f.boldMetrics : f.textMetrics;
    const TablePaintCache::Face face = cell.bold ? TablePaintCache::Bold : TablePaintCache::Plain;
    const QColor fg = cell.foreground.isValid() ? cell.foreground : KitPalette::darkNavy;
    const int mark = markWidth(cell);
    if (cell.badge.isValid()) {
        const int h = fm.height() + 2 * kBadgePadY;
        // A 40 px text with a dot gives a pill of 40 + 20 + 13 = 73 px.
        QRect pill(0, 0, m_cache.advance(face, cell.text) + 2 * kBadgePadX + mark, h);
        pill.moveCenter(rect.center());
        m_cache.drawPill(p, pill, cell.badge);
        const QRect line = pill.adjusted(kBadgePadX, 0, -kBadgePadX, 0);
        if (mark) paintMark(p, line, cell, fg, dir);
        p->setPen(fg);
        // Leaves out the mark's room at the reading start and centres the text in the rest. In the
        // 73 px pill that rest is 60 px, so the text begins 13 + 10 = 23 px in, just where the
        // mark's room ends.
        m_cache.drawCentred(p, QStyle::visualRect(dir, pill, pill.adjusted(mark, 0, 0, 0)), face, isolateIfNeutral(cell.text));
        return;
    }
    const QRect inner = rect.adjusted(kPadX, 0, -kPadX, 0);
    // currencyAfter is the number of characters that come before the symbol. Text with line breaks
    // skips this layout and is drawn line by line below.
    if (cell.currencyAfter > 0 && !cell.text.contains(QLatin1Char('\n'))) {
        // The amount, the currency's symbol, then the rest, centred together
        // in reading order.
        const QString head = cell.text.left(cell.currencyAfter);
        const QString tail = cell.text.mid(cell.currencyAfter);
        const int headW = m_cache.advance(face, head);
        const int tailW = tail.isEmpty() ? 0 : m_cache.advance(face, tail);
        // A 50 px amount with a 20 px tail takes 50 + 4 + 14 + 4 + 20 = 92 px; without a tail the
        // second gap goes too.
        const int total = headW + kCurrencyGap + kCurrency + (tail.isEmpty() ? 0 : kCurrencyGap + tailW);
        QRect group(0, inner.top(), qMin(inner.width(), total), inner.height());
        group.moveLeft(inner.left() + (inner.width() - group.width()) / 2);
        const QRect headAt(group.left(), group.top(), headW, group.height());
        // QRect::right() is the last pixel inside, hence the + 1: a 50 px head at 0 ends at 49 and
        // the symbol starts at 54.
        const QRect symbolAt(headAt.right() + 1 + kCurrencyGap, group.top() + (group.height() - kCurrency) / 2, kCurrency, kCurrency);
        const QRect tailAt(symbolAt.right() + 1 + kCurrencyGap, group.top(), tailW, group.height());
        p->setPen(fg);
        m_cache.drawCentred(p, QStyle::visualRect(dir, group, headAt), face, isolateIfNeutral(head));
        // The symbol is fetched at the first cell that needs it and then kept. If it is null, its
        // room simply stays blank.
        if (!m_currency) m_currency = CurrencyPixmaps::chosenSymbol(kCurrency);
        if (!m_currency->isNull()) p->drawPixmap(QStyle::visualRect(dir, group, symbolAt), *m_currency);
        if (!tail.isEmpty()) m_cache.drawCentred(p, QStyle::visualRect(dir, group, tailAt), face, tail);
        return;
    }
    if (mark && !cell.text.contains(QLatin1Char('\n'))) {
        // The mark and the text centred together, the text cut first.
        QString shown = cell.text;
        const int room = inner.width() - mark;
        // Only the text gives way in a narrow column; the mark keeps its full room.
        if (m_cache.advance(face, shown) > room) shown = fm.elidedText(shown, Qt::ElideRight, room);
        QRect group(0, inner.top(), qMin(inner.width(), mark + m_cache.advance(face, shown)), inner.height());
        group.moveLeft(inner.left() + (inner.width() - group.width()) / 2);
        paintMark(p, group, cell, fg, dir);
        p->setPen(fg);
        m_cache.drawCentred(p, QStyle::visualRect(dir, group, group.adjusted(mark, 0, 0, 0)), face, isolateIfNeutral(shown));
        return;
    }
    p->setPen(fg);
    if (cell.text.contains(QLatin1Char('\n'))) {
        // Each line cut on its own in a column narrower than its text.
        QStringList lines = cell.text.split(QLatin1Char('\n'));
        for (QString& line : lines)
            if (fm.horizontalAdvance(line) > inner.width()) line = fm.elidedText(line, Qt::ElideRight, inner.width());
        p->drawText(inner, Qt::AlignCenter, isolateIfNeutral(lines.join(QLatin1Char('\n'))));
        return;
    }
    // Widths come from a sample of the rows; a longer text elsewhere is cut
    // at its reading end rather than spilling into the next cell.
    QString shown = cell.text;
    if (m_cache.advance(face, shown) > inner.width()) shown = fm.elidedText(shown, Qt::ElideRight, inner.width());
    // Amounts, dates and codes keep reading left to right in Arabic ("-75.50", not "75.50-").
    m_cache.drawCentred(p, inner, face, isolateIfNeutral(shown));
}

// Draws each button in layers: its ground by look, the focus ring, then the picture or the icon
// and text. Relies on the caller to restore the painter, whose clip it changes.
void TableCellDelegate::paintActions(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index,
                                     const TableCell& cell) const {
    const QList<QRect> rects = actionRects(option.rect, cell, option.direction);
    const Fonts& f = fonts(option.font);
    p->setFont(f.action);
    p->setRenderHint(QPainter::Antialiasing);
    // Buttons wider together than their cell are cut at its edge and do not draw over the
    // neighbours.
    p->setClipRect(option.rect);
    const bool cellFocused = m_focusVisible && (option.state & QStyle::State_HasFocus);
    for (int i = 0; i < rects.size(); ++i) {
        const TableAction& a = cell.actions[i];
        const QColor c = actionColor(a);
        // Both the cell and the action number must match, and a disabled action shows neither
        // hover nor press.
        const bool hovered = a.enabled && m_hover == index && m_hoverAction == i;
        const bool pressed = a.enabled && m_pressed == index && m_pressedAction == i;
        const QRectF box = QRectF(rects[i]).adjusted(0.5, 0.5, -0.5, -0.5);
        QColor fg = c;
        p->setPen(Qt::NoPen);
        switch (a.look) {
        case TableAction::Look::Filled:
            // Press is tested before hover, because a pressed button normally has the pointer over
            // it as well.
            p->setBrush(pressed ? c.darker(125) : hovered ? c.lighter(115) : c);
            p->drawRoundedRect(box, kActionRadius, kActionRadius);
            fg = Qt::white;
            break;
        case TableAction::Look::Outlined:
            p->setBrush(pressed ? KitPalette::alpha(c, 0.18) : hovered ? KitPalette::alpha(c, 0.10) : Qt::transparent);
            p->setPen(QPen(c, 1.5));
            // With both insets the line runs 1 px inside the button; half of the 1.5 px pen is
            // 0.75, so the outline stays within the rectangle.
            p->drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), kActionRadius, kActionRadius);
            break;
        case TableAction::Look::Icon:
            // This look has no ground at rest, only a round one under the pointer.
            if (hovered || pressed) {
                p->setBrush(KitPalette::alpha(c, pressed ? 0.2 : 0.12));
                p->drawEllipse(box);
            }
            break;
        }
        if (cellFocused && m_focusAction == i) {
            p->setBrush(Qt::NoBrush);
            p->setPen(QPen(KitPalette::gold, 2));
            // The ring lies 2 px outside the button, with its corners widened by as much to stay
            // parallel.
            p->drawRoundedRect(box.adjusted(-2, -2, 2, 2), kActionRadius + 2, kActionRadius + 2);
        }
        // An action without text counts as icon only whatever its look, matching the square
        // actionWidth gives it when it has an icon.
        const bool iconOnly = a.look == TableAction::Look::Icon || a.text.isEmpty();
        const int iconSize = iconOnly ? kIconOnlyIcon : kActionIcon;
        // The gap belongs to the icon's width here. In a 96 px button, 22 px of icon and 50 px of
        // text leave 24, so the group starts 12 px in, which is the padding.
        const int iconW = a.icon == AppIcon::None ? 0 : iconSize + (iconOnly ? 0 : kIconTextGap);
        const int textW = iconOnly ? 0 : m_cache.advance(TablePaintCache::Action, a.text);
        const QRect b = rects[i];
        // Icon then text, centred together, mirrored with the reading direction.
        const QRect group(b.left() + (b.width() - iconW - textW) / 2, b.top(), iconW + textW, b.height());
        // Pictures need a provider in m_pictures; without one, or when it returns a null image,
        // the icon is drawn instead.
        const QImage picture = iconOnly && !a.picture.isEmpty() && m_pictures ? m_pictures(a.picture, b.size()) : QImage();
        if (!picture.isNull()) {
            // The picture fills the action's round, cut from its middle.
            QPainterPath round;
            round.addEllipse(QRectF(b));
            p->save();
            // Intersecting keeps the cell's clip in force as well, so a picture cannot leave its
            // cell.
            p->setClipPath(round, Qt::IntersectClip);
            // A picture 10 px wider than the button loses 5 px on either side; it is cut and not
            // scaled.
            const QRect source((picture.width() - b.width()) / 2, (picture.height() - b.height()) / 2, b.width(),
                               b.height());
            p->drawImage(b, picture, source);
            p->restore();
        } else if (iconW) {
            const QRect icon(group.left(), b.top() + (b.height() - iconSize) / 2, iconSize, iconSize);
            p->drawPixmap(QStyle::visualRect(option.direction, b, icon),
                          AppIcons::pixmap(a.icon, fg, iconSize, option.direction));
        }
        if (textW) {
            p->setPen(fg);
            const QRect text(group.left() + iconW, b.top(), textW + 1, b.height());
            m_cache.drawCentred(p, QStyle::visualRect(option.direction, b, text), TablePaintCache::Action, a.text);
        }
    }
}

// Adds up the same parts that the painting lays out, so a change to the layout there needs its
// match here.
QSize TableCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const TableCell* cell = KitTableModel::cellAt(index);
    if (!cell) return {2 * kPadX, 2 * kPadY};
    if (cell->hasActions()) {
        // Called for its effect on the cache, which actionWidth measures with.
        fonts(option.font);
        int w = 0;
        for (const TableAction& a : cell->actions) w += actionWidth(a);
        w += kActionGap * int(cell->actions.size() - 1);
        if (cell->stacked()) {
            const Fonts& f = fonts(option.font);
            const QFontMetrics& fm = cell->bold ? f.boldMetrics : f.textMetrics;
            const int badge = m_cache.advance(cell->bold ? TablePaintCache::Bold : TablePaintCache::Plain, cell->text) +
                              2 * kBadgePadX;
            const int badgeHeight = fm.height() + 2 * kBadgePadY;
            // Painting splits such a cell in two equal halves, so both get the height of the
            // taller part, button or badge.
            return {qMax(w, badge) + 2 * kPadX, 2 * qMax(kActionHeight, badgeHeight) + 2 * kPadY};
        }
        return {w + 2 * kPadX, kActionHeight + kPadY};
    }
    const Fonts& f = fonts(option.font);
    const QFontMetrics& fm = cell->bold ? f.boldMetrics : f.textMetrics;
    int w = 0;
    int lines = 1;
    if (cell->text.contains(QLatin1Char('\n'))) {
        const QStringList parts = cell->text.split(QLatin1Char('\n'));
        lines = int(parts.size());
        // The widest line decides the width.
        for (const QString& line : parts) w = qMax(w, fm.horizontalAdvance(line));
    } else {
        w = m_cache.advance(cell->bold ? TablePaintCache::Bold : TablePaintCache::Plain, cell->text);
    }
    if (cell->badge.isValid()) w += 2 * kBadgePadX;
    w += markWidth(*cell);
    // Counts both gaps, 14 + 8 = 22 px, also when no text follows the symbol.
    if (cell->currencyAfter > 0) w += kCurrency + 2 * kCurrencyGap;
    // Line height 1.4.
    const int h = qCeil(fm.height() * 1.4 * lines);
    // The height is rounded up before the padding: two lines of a 16 px font take 44.8, so 45.
    return {w + 2 * kPadX, h + 2 * kPadY};
}

// Handles tooltips over cells with actions, each button having its own; the rest goes to the base
// class.
bool TableCellDelegate::helpEvent(QHelpEvent* e, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) {
    if (e->type() != QEvent::ToolTip) return QStyledItemDelegate::helpEvent(e, view, option, index);
    const TableCell* cell = KitTableModel::cellAt(index);
    if (!cell || !cell->hasActions()) return QStyledItemDelegate::helpEvent(e, view, option, index);
    const int a = actionAt(index, e->pos());
    if (a < 0) {
        // Between the buttons, a tip left over from one of them is taken down, and the event
        // counts as handled.
        QToolTip::hideText();
        return true;
    }
    const TableAction& action = cell->actions[a];
    // The action's own tip comes first. Without one, a button that shows no text falls back to its
    // id, and a button with text gets no tip.
    const QString tip = !action.toolTip.isEmpty() ? action.toolTip : action.text.isEmpty() ? action.id : QString();
    if (tip.isEmpty()) QToolTip::hideText();
    else QToolTip::showText(e->globalPos(), tip, view->viewport(), actionRects(option.rect, *cell, option.direction)[a]);
    return true;
}

void TableCellDelegate::repaint(const QModelIndex& index) const {
    // Callers pass the old and the new cell without checking, so an invalid index must be let
    // through quietly.
    if (index.isValid()) m_view->viewport()->update(cellRect(index));
}

// Tracks the button under the pointer, repainting the cell it left and the one it entered, and
// sets the hand cursor over enabled actions.
void TableCellDelegate::pointerMoved(const QModelIndex& index, const QPoint& pos) {
    const int a = index.isValid() ? actionAt(index, pos) : -1;
    // A cell counts as hovered only while the pointer is on one of its buttons. Moves across blank
    // parts thus compare equal below and repaint nothing.
    const QModelIndex now = a >= 0 ? index : QModelIndex();
    if (now == m_hover && a == m_hoverAction) return;
    const QModelIndex was = m_hover;
    m_hover = now;
    m_hoverAction = a;
    repaint(was);
    repaint(now);
    const TableCell* cell = KitTableModel::cellAt(now);
    // Whenever `now` is valid, `a` came from actionAt and is within the cell's actions.
    if (cell && cell->actions[a].enabled) m_view->viewport()->setCursor(Qt::PointingHandCursor);
    else m_view->viewport()->unsetCursor();
}

// Leaving is a move to no cell, which clears the hover and the cursor in the same way.
void TableCellDelegate::pointerLeft() { pointerMoved(QModelIndex(), QPoint()); }

// Returns true when the press landed on a button, also a disabled one: that takes the focus but
// starts no press.
bool TableCellDelegate::pointerPressed(const QModelIndex& index, const QPoint& pos) {
    const int a = actionAt(index, pos);
    if (a < 0) return false;
    // Keyboard focus follows the pointer, so stepFocus and activate go on from the button last
    // pressed.
    m_focusAction = a;
    if (KitTableModel::cellAt(index)->actions[a].enabled) {
        m_pressed = index;
        m_pressedAction = a;
    }
    repaint(index);
    return true;
}

// Returns true whenever a press was under way, even if the release came elsewhere and nothing was
// triggered.
bool TableCellDelegate::pointerReleased(const QModelIndex& index, const QPoint& pos) {
    if (!m_pressed.isValid()) return false;
    const QModelIndex was = m_pressed;
    const int action = m_pressedAction;
    // The press ends here whatever follows, so the button does not stay drawn as pressed.
    m_pressed = QModelIndex();
    m_pressedAction = -1;
    repaint(was);
    // Only a release on the button that was pressed triggers it; sliding off before letting go
    // cancels the click.
    if (index == was && actionAt(index, pos) == action) trigger(was, action);
    return true;
}

bool TableCellDelegate::activate(const QModelIndex& index) {
    const TableCell* cell = KitTableModel::cellAt(index);
    if (!cell || !cell->hasActions()) return false;
    // One focus number serves all cells, so it may be too high for this one: coming from the third
    // button (2) to a cell with a single button, it becomes 0.
    m_focusAction = qBound(0, m_focusAction, int(cell->actions.size()) - 1);
    trigger(index, m_focusAction);
    return true;
}

// Moves the focus by the given step in reading order, which is the order of the actions, so no
// mirroring is needed. At either end it changes nothing and returns false.
bool TableCellDelegate::stepFocus(const QModelIndex& index, int towardsReadingEnd) {
    const TableCell* cell = KitTableModel::cellAt(index);
    if (!cell || !cell->hasActions()) return false;
    const int next = m_focusAction + towardsReadingEnd;
    if (next < 0 || next >= cell->actions.size()) return false;
    m_focusAction = next;
    repaint(index);
    return true;
}

// Posts the action's callback with the key of its row. Both are copied into the posted call, so it
// does not depend on the row still being there when it runs. The view is the call's context: if
// the view is destroyed first, the call is dropped.
void TableCellDelegate::trigger(const QModelIndex& index, int action) {
    const TableRow* row = KitTableModel::rowOf(index);
    const TableCell* cell = KitTableModel::cellAt(index);
    if (!row || !cell || action < 0 || action >= cell->actions.size()) return;
    const TableAction& a = cell->actions[action];
    // Disabled actions stop here, which covers the keyboard path, since activate does not check
    // for them.
    if (!a.enabled || !a.onTriggered) return;
    // After the event that pressed it: the callback may rebuild the rows or close the page.
    QMetaObject::invokeMethod(m_view, [fn = a.onTriggered, key = row->key] { fn(key); }, Qt::QueuedConnection);
}
