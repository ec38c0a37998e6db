/*
 * Draws cart lines as tiles and turns clicks on their two painted buttons into signals. The
 * wording of a line is worked out first as a Texts value, and sizeHint and paint both take it from
 * textsFor, so a tile's height agrees with what is drawn in it. Positions are computed for
 * left-to-right reading and then mirrored. The buttons are no widgets: buttonRect places them for
 * paint and for the hit test in editorEvent alike, so any move made there applies to both.
 */
#include "widget/sales/pos/local_custom_sales_cart_items_tile.h"

#include "controller/sales/cart_lines.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "widget/general/app_icons.h"
#include "widget/general/kit_palette.h"
#include "widget/sales/pos/cart_lines_model.h"

#include <QMouseEvent>
#include <cmath>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>

namespace {
constexpr int kTileHeight = 76;
// Leaves room for the add-on box, which starts 50 below the tile's top and is 54 high: it ends at
// 104 of the 110 that remain after the margins.
constexpr int kTileAddonsHeight = 112;
constexpr int kTileButton = 24;
// Width kept free at the end of the tile for the total and the buttons; the title, the details and
// the add-on box stop before it.
constexpr int kTileEndColumn = 92;

}  // namespace

QString LocalCustomSalesCartItemsTile::quantityText(double q) {
    // Whole quantities lose their decimals, so 3.0 becomes "3", while 2.5 goes through
    // Money::text.
    return q == std::floor(q) ? QString::number(qint64(q)) : Money::text(q);
}

LocalCustomSalesCartItemsTile::Texts LocalCustomSalesCartItemsTile::textsOf(const CartItemsModel& item, int index,
                                                                            bool taxInclusive,
                                                                            double effectiveUnitPrice,
                                                                            double effectiveTotal) {
    Texts t;
    t.number = QString::number(index + 1);
    t.title = translateDatabase(item.items.itemsNameAr.value_or(QString()), item.items.itemsNameEn.value_or(QString()));
    // A line restored with an empty unit has no unit to name.
    if (item.unit && !item.unit->trimmed().isEmpty()) t.title += QStringLiteral(" | ") + txt("158") + QLatin1Char(' ') + *item.unit;
    // With tax included the price shown is the one passed in by the caller, marked as net;
    // otherwise it is the line's own price.
    const QString price = taxInclusive ? Money::text(effectiveUnitPrice) + translateDatabase(" (صافي)", " (Net)") : Money::text(item.price);
    t.details = txt("131") + QLatin1Char(' ') + quantityText(item.quantity) + QStringLiteral(" | ") + txt("132") +
                QLatin1Char(' ') + price;
    const bool addons = item.hasAddons();
    if (addons) {
        t.addonNames = item.addonsDisplayText();
        t.addonsPrice = txt("458") + Money::text(item.addonsTotal);
    }
    // addonsTotal is added once and not multiplied by the quantity: a price of 10, a quantity of 3
    // and add-ons of 5 give 35.
    const double total = taxInclusive ? effectiveTotal : item.price * item.quantity + item.addonsTotal;
    t.total = Money::text(total);
    t.greenTotal = addons && !taxInclusive;
    t.totalToolTip = addons ? txt("459") + Money::text(item.price * item.quantity) + QLatin1Char('\n') + txt("458") +
                                  QLatin1Char(' ') + Money::text(item.addonsTotal)
                            : txt("191") + t.total;
    return t;
}

// The index must be a valid row of the cart, which sizeHint and paint check before they call. If
// m_textsOf is set it supplies all the texts, and the cart is not asked for effective prices.
LocalCustomSalesCartItemsTile::Texts LocalCustomSalesCartItemsTile::textsFor(const CartLines& cart, int index) const {
    const CartItemsModel& line = cart.cartItems.at(index);
    if (m_textsOf) return m_textsOf(cart, line, index);
    return textsOf(line, index, cart.taxInclusive, cart.getEffectiveUnitPrice(line), cart.getEffectiveTotal(line));
}

// The tile passed in is the item's full rectangle, not the inset one that paint calls tile. For an
// item at 0,0 that is 300 wide, Delete covers x 264 to 287 and Edit 234 to 257, with 6 between
// them, both from y 46. Read right to left, Delete moves to 12 to 35.
QRect LocalCustomSalesCartItemsTile::buttonRect(const QRect& tile, Qt::LayoutDirection dir, Button which) {
    const QRect inner = tile.adjusted(4, 2, -4, -2);
    const int top = inner.top() + 44;
    // QRect::right() is the last pixel inside the rectangle, hence the + 1 in the left edges
    // below.
    const int right = inner.right() - 8;
    QRect r = which == Button::Delete ? QRect(right - kTileButton + 1, top, kTileButton, kTileButton)
                                      : QRect(right - 2 * kTileButton - 6 + 1, top, kTileButton, kTileButton);
    return QStyle::visualRect(dir, tile, r);
}

LocalCustomSalesCartItemsTile::Button LocalCustomSalesCartItemsTile::buttonAt(const QRect& tile,
                                                                              Qt::LayoutDirection dir,
                                                                              const QPoint& at) {
    if (buttonRect(tile, dir, Button::Edit).contains(at)) return Button::Edit;
    if (buttonRect(tile, dir, Button::Delete).contains(at)) return Button::Delete;
    return Button::None;
}

QSize LocalCustomSalesCartItemsTile::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
    const auto* model = qobject_cast<const CartLinesModel*>(index.model());
    bool addons = false;
    // A foreign model or a row beyond the cart's lines gets the plain height instead of an
    // out-of-range read.
    if (model && index.row() < model->cart()->cartItems.size())
        addons = !textsFor(*model->cart(), index.row()).addonNames.isEmpty();
    return {300, addons ? kTileAddonsHeight : kTileHeight};
}

namespace {

// A rounded card or badge of one size and colour, drawn once and then
// blitted: a tile's frame and badges are the same on every tile, and
// stroking antialiased rounded corners is most of a tile's paint.
QPixmap roundedShape(const QSize& size, qreal radius, const QColor& fill, const QColor& line, qreal ratio) {
    // The key has to hold everything that affects the drawing. If the ratio were left out, for
    // example, a screen with another scale would be given a pixmap of the wrong resolution.
    const QString key = QStringLiteral("cartTileShape:%1x%2:%3:%4:%5:%6")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(radius)
                            .arg(fill.rgba())
                            .arg(line.isValid() ? line.rgba() : 0u)
                            .arg(ratio);
    QPixmap shape;
    if (QPixmapCache::find(key, &shape)) return shape;
    // Allocated in device pixels: a badge of 32 by 32 at a ratio of 1.5 gets 48 by 48 pixels, and
    // the device pixel ratio set next makes it draw at 32 again.
    shape = QPixmap((QSizeF(size) * ratio).toSize());
    shape.setDevicePixelRatio(ratio);
    // A new pixmap has undefined content, so without this the corners outside the rounding could
    // show garbage.
    shape.fill(Qt::transparent);
    QPainter p(&shape);
    p.setRenderHint(QPainter::Antialiasing);
    QRectF r(QPointF(0, 0), QSizeF(size));
    if (line.isValid()) {
        p.setPen(QPen(line, 1));
        // A pen 1 wide is centred on the path, so the half-pixel inset keeps the whole outline
        // inside the pixmap.
        r = r.adjusted(0.5, 0.5, -0.5, -0.5);
    } else {
        p.setPen(Qt::NoPen);
    }
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
    // The painter has to let go of the pixmap before it is copied into the cache.
    p.end();
    QPixmapCache::insert(key, shape);
    return shape;
}

}  // namespace

void LocalCustomSalesCartItemsTile::paint(QPainter* p, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const {
    const auto* model = qobject_cast<const CartLinesModel*>(index.model());
    // Nothing is drawn for a row that the cart no longer has, so the at() calls below stay in
    // range.
    if (!model || index.row() >= model->cart()->cartItems.size()) return;
    model->paintedOn(option.widget);
    const CartLines* cart = model->cart();
    const CartItemsModel& line = cart->cartItems.at(index.row());
    const Texts t = textsFor(*cart, index.row());
    const Qt::LayoutDirection dir = option.direction;
    const QRect tile = option.rect.adjusted(4, 1, -4, -1);
    // Mirrors a rectangle within the tile for right-to-left reading. Text inside it does not move
    // along, which is why the alignment is resolved separately in lead.
    auto at = [&](const QRect& r) { return QStyle::visualRect(dir, tile, r); };
    const int lead = int(QStyle::visualAlignment(dir, Qt::AlignLeading | Qt::AlignVCenter));

    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const qreal ratio = p->device() ? p->device()->devicePixelRatioF() : 1.0;
    p->drawPixmap(tile.topLeft(), roundedShape(tile.size(), 10, Qt::white, KitPalette::line, ratio));

    const QRect badge = at(QRect(tile.left() + 8, tile.top() + 10, 32, 32));
    p->drawPixmap(badge.topLeft(), roundedShape(badge.size(), 8, KitPalette::darkNavy, QColor(), ratio));
    p->setPen(Qt::white);
    p->drawText(badge, Qt::AlignCenter, t.number);

    const int textLeft = tile.left() + 48;
    // An item 300 wide has a tile of 292, which leaves 152 for the text.
    const int textWidth = tile.width() - 48 - kTileEndColumn;
    QFont bold = option.font;
    bold.setBold(true);
    p->setFont(bold);
    p->setPen(KitPalette::darkNavy);
    // The title is shortened with the bold metrics because it is drawn bold; the regular ones
    // would let it run too wide.
    const QFontMetrics bm(bold);
    p->drawText(at(QRect(textLeft, tile.top() + 8, textWidth, bm.height())), lead,
                bm.elidedText(t.title, Qt::ElideRight, textWidth));
    p->setFont(option.font);
    p->setPen(KitPalette::grey.darker(130));
    p->drawText(at(QRect(textLeft, tile.top() + 12 + bm.height(), textWidth, option.fontMetrics.height())), lead,
                option.fontMetrics.elidedText(t.details, Qt::ElideRight, textWidth));
    if (!t.addonNames.isEmpty()) {
        const QRect box = at(QRect(textLeft, tile.top() + 50, textWidth, 54));
        p->setPen(Qt::NoPen);
        p->setBrush(KitPalette::alpha(KitPalette::gold, 0.15));
        p->drawRoundedRect(box, 6, 6);
        p->setPen(KitPalette::darkNavy);
        // Inside the box the names have y 2 to 33, and the price follows from 34 to 51, so long
        // names wrap without reaching the price.
        p->drawText(box.adjusted(6, 2, -6, -20), lead | Qt::TextWordWrap, t.addonNames);
        p->drawText(box.adjusted(6, 34, -6, -2), lead, t.addonsPrice);
    }

    const QRect totalBadge = at(QRect(tile.right() - kTileEndColumn + 4, tile.top() + 8, kTileEndColumn - 12, 28));
    p->drawPixmap(totalBadge.topLeft(), roundedShape(totalBadge.size(), 8,
                                                     t.greenTotal ? KitPalette::green : KitPalette::navy, QColor(),
                                                     ratio));
    p->setPen(Qt::white);
    p->setFont(bold);
    p->drawText(totalBadge, Qt::AlignCenter, t.total);
    // Tax included takes precedence over add-ons. The plus also asks the line itself, since the
    // names in t may come from m_textsOf.
    const AppIcon mark = cart->taxInclusive ? AppIcon::Percent
                         : (!t.addonNames.isEmpty() && line.hasAddons()) ? AppIcon::Plus
                                                                          : AppIcon::None;
    if (mark != AppIcon::None) {
        // Sits under the total and beside the buttons: in an item 300 wide it covers x 207 to 218,
        // and Edit begins at 234.
        const QRect markRect = at(QRect(tile.right() - kTileEndColumn + 4, tile.top() + 37, 12, 12));
        p->drawPixmap(markRect, AppIcons::pixmap(mark, KitPalette::navy, 12));
    }
    // The icon takes the inner 16 of the button's 24, while a click counts on the full 24. A
    // disabled Edit is drawn in the pale line colour.
    p->drawPixmap(buttonRect(option.rect, dir, Button::Edit).adjusted(4, 4, -4, -4),
                  AppIcons::pixmap(AppIcon::Edit, m_editEnabled ? KitPalette::navy : KitPalette::line, 16));
    p->drawPixmap(buttonRect(option.rect, dir, Button::Delete).adjusted(4, 4, -4, -4),
                  AppIcons::pixmap(AppIcon::Delete, KitPalette::red, 16));
    p->restore();
}

bool LocalCustomSalesCartItemsTile::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                                                const QModelIndex& index) {
    // Acts on the release alone; other events return false and stay with the view's normal
    // handling.
    if (event->type() != QEvent::MouseButtonRelease) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    switch (buttonAt(option.rect, option.direction, mouse->position().toPoint())) {
    case Button::Edit:
        // A click on a disabled Edit emits nothing but still counts as handled, so it is not taken
        // for a click on the tile.
        if (m_editEnabled) emit editRequested(index.row());
        return true;
    case Button::Delete:
        emit deleteRequested(index.row());
        return true;
    case Button::None:
        return false;
    }
    return false;
}
