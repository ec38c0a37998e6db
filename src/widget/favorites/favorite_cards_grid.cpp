/*
 * Lays out and paints cards on a single widget and turns mouse clicks into open or remove
 * requests. Painting and hit testing both take their geometry from cardRect, which works out the
 * columns from the current width and mirrors the result for right-to-left, so a card is clicked
 * where it is drawn. A press records the card and whether its remove corner was hit; the release
 * compares that with its own position and queues one signal. The entries are set at construction,
 * so a stored index keeps its meaning.
 */
#include "widget/favorites/favorite_cards_grid.h"

#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QTextLayout>

namespace {

// At most two lines of text in rect, the second cut with an ellipsis.
void drawTwoLines(QPainter& p, const QRect& rect, const QString& text) {
    const QFontMetrics fm(p.font());
    QTextLayout layout(text, p.font());
    QTextOption opt(Qt::AlignHCenter);
    opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    opt.setTextDirection(p.layoutDirection());
    layout.setTextOption(opt);
    layout.beginLayout();
    QStringList lines;
    for (int n = 0; n < 2; ++n) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        // The line has no extent until its width is set, so textStart and textLength are read only
        // after this.
        line.setLineWidth(rect.width());
        // The second line takes all the remaining text rather than its own wrapped part, so that
        // elidedText below sees the overflow and can mark it.
        lines.append(text.mid(line.textStart(), n == 1 ? -1 : line.textLength()).trimmed());
    }
    layout.endLayout();
    if (lines.size() == 2) lines[1] = fm.elidedText(lines[1], Qt::ElideRight, rect.width());
    const int lineH = fm.height();
    // Centres the block vertically: two 16-pixel lines in a 45-pixel rect start (45 - 32) / 2 = 6
    // pixels down.
    int y = rect.top() + (rect.height() - lineH * int(lines.size())) / 2;
    for (const QString& l : lines) {
        p.drawText(QRect(rect.left(), y, rect.width(), lineH), Qt::AlignCenter, l);
        y += lineH;
    }
}

}  // namespace

FavoriteCardsGrid::FavoriteCardsGrid(QList<ScreenEntry> entries, QWidget* parent)
    : QWidget(parent), m_entries(std::move(entries)) {
    // Without tracking, move events arrive only while a button is held, and the hover outline
    // would not follow the pointer.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    QSizePolicy sp(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Makes a parent layout ask heightForWidth, so the grid grows taller as its cards wrap into
    // more rows.
    sp.setHeightForWidth(true);
    setSizePolicy(sp);
}

int FavoriteCardsGrid::columnsFor(int width) const {
    // The last card in a row needs no spacing after it, hence the added kSpacing: 504 gives 516 /
    // 172 = 3 columns. The minimum of one also keeps the divisions by the column count valid.
    return qMax(1, (width + kSpacing) / (kCardWidth + kSpacing));
}

int FavoriteCardsGrid::heightForWidth(int width) const {
    const int cols = columnsFor(width);
    // Rounds up: 5 cards in 3 columns make 2 rows, and the height is 2 * 104 + 12 + 8 = 228. No
    // cards give 0.
    const int rows = (int(m_entries.size()) + cols - 1) / cols;
    return rows == 0 ? 0 : rows * kCardHeight + (rows - 1) * kSpacing + 2 * 4;
}

QSize FavoriteCardsGrid::sizeHint() const {
    // Wide enough for all cards in one row, so the height that goes with it is that of a single
    // row.
    const int w = int(m_entries.size()) * (kCardWidth + kSpacing);
    return {w, heightForWidth(w)};
}

QSize FavoriteCardsGrid::minimumSizeHint() const { return {kCardWidth, kCardHeight}; }

QRect FavoriteCardsGrid::cardRect(int index) const {
    if (index < 0 || index >= m_entries.size()) return {};
    const int cols = columnsFor(width());
    // Placed as if left-to-right, inside the 4-pixel margin that heightForWidth counts twice, then
    // mirrored. Index 4 in 3 columns is column 1, row 1, at x 176, y 120.
    const QRect logical(4 + (index % cols) * (kCardWidth + kSpacing), 4 + (index / cols) * (kCardHeight + kSpacing),
                        kCardWidth, kCardHeight);
    return QStyle::visualRect(layoutDirection(), rect(), logical);
}

QRect FavoriteCardsGrid::removeButtonRect(int index) const {
    const QRect card = cardRect(index);
    if (card.isNull()) return {};
    const QRect logical(card.right() - kRemoveSize - 4, card.top() + 4, kRemoveSize, kRemoveSize);
    // The top end corner: the top left in right-to-left.
    return layoutDirection() == Qt::RightToLeft
               ? QRect(card.left() + 4, card.top() + 4, kRemoveSize, kRemoveSize)
               : logical;
}

int FavoriteCardsGrid::cardAt(const QPoint& p) const {
    // Asking cardRect for each card covers mirroring and wrapping; a point in the gaps or the
    // margin gives -1.
    for (int i = 0; i < m_entries.size(); ++i)
        if (cardRect(i).contains(p)) return i;
    return -1;
}

void FavoriteCardsGrid::setHovered(int index) {
    // Mouse moves within one card stop here, so the grid repaints only when the hovered card
    // changes.
    if (index == m_hovered) return;
    m_hovered = index;
    setCursor(index >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

void FavoriteCardsGrid::mouseMoveEvent(QMouseEvent* e) { setHovered(cardAt(e->position().toPoint())); }

void FavoriteCardsGrid::leaveEvent(QEvent*) { setHovered(-1); }

void FavoriteCardsGrid::mousePressEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    // Brings the hover up to date first, since m_pressed is taken from it and a press may come
    // without a move before it.
    setHovered(cardAt(p));
    m_pressed = e->button() == Qt::LeftButton ? m_hovered : -1;
    m_pressedRemove = m_pressed >= 0 && removeButtonRect(m_pressed).contains(p);
}

void FavoriteCardsGrid::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    // Whichever button is released, the pending press is cleared, so it cannot pair with a later
    // release.
    const int pressed = std::exchange(m_pressed, -1);
    if (pressed < 0 || e->button() != Qt::LeftButton || cardAt(p) != pressed) return;
    const QString id = m_entries.at(pressed).id;
    // Removal needs both press and release on the corner button; any other left click that begins
    // and ends on the same card opens it.
    const bool remove = m_pressedRemove && removeButtonRect(pressed).contains(p);
    // Reported once the click is over: either answer may delete this grid.
    QMetaObject::invokeMethod(
        this, [this, id, remove] { remove ? Q_EMIT removeRequested(id) : Q_EMIT openRequested(id); },
        Qt::QueuedConnection);
}

void FavoriteCardsGrid::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setLayoutDirection(layoutDirection());
    QFont f = font();
    f.setPixelSize(13);
    f.setBold(true);
    for (int i = 0; i < m_entries.size(); ++i) {
        const ScreenEntry& entry = m_entries.at(i);
        // The inset of 1 keeps the 2-pixel hover outline, which is centred on the path, inside
        // cardRect.
        const QRectF card = QRectF(cardRect(i)).adjusted(1, 1, -1, -1);
        const bool hovered = i == m_hovered;
        if (hovered) {
            QPainterPath shadow;
            shadow.addRoundedRect(card.translated(0, 3), 14, 14);
            p.fillPath(shadow, KitPalette::alpha(KitPalette::navy, 0.12));
        }
        QPainterPath path;
        path.addRoundedRect(card, 14, 14);
        p.fillPath(path, Qt::white);
        p.setPen(QPen(hovered ? KitPalette::navy : KitPalette::line, hovered ? 2 : 1));
        p.drawPath(path);
        const QRect iconRect(int(card.center().x()) - 16, int(card.top()) + 14, 32, 32);
        p.drawPixmap(iconRect, AppIcons::pixmap(entry.icon, KitPalette::navy, 32, layoutDirection()));
        p.setFont(f);
        p.setPen(KitPalette::darkNavy);
        // The title gets what is left below the icon: for a card in the first row the rect starts
        // at y 56 and is 45 high, ending 6 pixels above the card's lower edge.
        drawTwoLines(p, QRect(int(card.left()) + 8, iconRect.bottom() + 6, int(card.width()) - 16,
                              int(card.bottom()) - iconRect.bottom() - 12),
                     entry.title());
        if (hovered) {
            const QRectF x = removeButtonRect(i);
            p.setPen(Qt::NoPen);
            p.setBrush(KitPalette::red);
            p.drawEllipse(x);
            p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
            const QRectF cross = x.adjusted(7, 7, -7, -7);
            p.drawLine(cross.topLeft(), cross.bottomRight());
            p.drawLine(cross.topRight(), cross.bottomLeft());
        }
    }
}
