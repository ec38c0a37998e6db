/*
 * Serves a list of fixed assets to a view, paints each asset as a card and turns a mouse release
 * on a card into an edit or dispose request. The model keeps the assets and prepares texts,
 * colours and states only when a role is asked for. The delegate reads these roles and keeps no
 * state of its own per card. Painting and hit testing both take their rectangles from partRect
 * with the same arguments, so the buttons react exactly where they are drawn.
 */
#include "widget/fixed_assets/fixed_asset_cards.h"

#include "controller/fixed_assets/fixed_assets_view_controller.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "widget/warehouse/warehouse_icon_font.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include "core/constant/kit_palette.h"

namespace {

// Left free on every side of an item, so neighbouring cards stand at least 12 pixels apart; a
// release in this margin does nothing.
constexpr int kCardMargin = 6;
constexpr int kButtonHeight = 30;

}  // namespace

void FixedAssetCardsModel::setAssets(const FixedAssetSelection& assets) {
    // The list may change only between the two reset calls. The view then drops its old indexes
    // and reads all rows again.
    beginResetModel();
    m_assets = assets;
    endResetModel();
}

// The list is flat: a valid parent is a card, and cards have no children.
int FixedAssetCardsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_assets.size()); }

QString FixedAssetCardsModel::amountText(const std::optional<double>& v) {
    return v ? Money::text(*v) : QStringLiteral("0");
}

// The match is exact, case included; an empty or unknown category falls through to the general
// glyph. The code points belong to WarehouseIconFont, which paint sets before drawing them.
QString FixedAssetCardsModel::glyphOf(const QString& category) {
    static const QList<std::pair<const char*, char16_t>> glyphs = {
        {"land", 0xe3f7}, {"building", 0xe0af}, {"vehicle", 0xe531}, {"furniture", 0xe16b},
        {"equipment", 0xe869}, {"computer", 0xe30a}};
    for (const auto& [k, g] : glyphs)
        if (category == QLatin1String(k)) return QString(QChar(g));
    return QString(QChar(char16_t(0xe574)));
}

QVariant FixedAssetCardsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_assets.size()) return {};
    const FixedAssetModel& a = m_assets.at(index.row());
    const QString category = a.assetCategory.value_or(QString());
    // Only the exact status "active" counts. A missing or different status gives the disposed text
    // and, through partRect, a card without a Dispose button.
    const bool active = a.status.value_or(QString()) == QLatin1String("active");
    switch (role) {
    case Qt::DisplayRole:
    // The card names an asset by its Arabic name in both languages.
    case NameRole: return a.nameAr.value_or(QString());
    case NumberRole: return a.assetNumber.value_or(QString());
    case CategoryNameRole: return FixedAssetsViewController::getCategoryName(category);
    case ColorRole: return FixedAssetsViewController::getCategoryColor(category);
    case GlyphRole: return glyphOf(category);
    case StatusTextRole: return active ? translateDatabase("نشط", "Active") : translateDatabase("مستبعد", "Disposed");
    case ActiveRole: return active;
    case CostTextRole: return amountText(a.purchaseCost);
    case DepreciationTextRole: return amountText(a.accumulatedDepreciation);
    case BookTextRole: return amountText(a.netBookValue);
    default: return {};
    }
}

QSize FixedAssetCardDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    // The page sets the width that puts four cards in a row.
    const int width = property("cardWidth").toInt();
    // An unset property reads as 0 and falls back to 260. Setting it does not notify the view,
    // which must lay out its items again. Of the 250 in height, 238 remain inside the margins: the
    // amounts end at 186 and the buttons start at 197, so a taller section above needs a taller
    // card.
    return {width > 0 ? width : 260, 250};
}

QRect FixedAssetCardDelegate::partRect(const QRect& card, Part part, bool active, Qt::LayoutDirection direction) {
    const QRect inner = card.adjusted(kCardMargin, kCardMargin, -kCardMargin, -kCardMargin);
    if (part == Part::Card) return inner;
    const QRect row(inner.left() + 10, inner.bottom() - 10 - kButtonHeight, inner.width() - 20, kButtonHeight);
    // An asset that is not active gives Edit the whole row and Dispose an empty rectangle, which
    // paint and editorEvent both test for.
    if (!active) return part == Part::Edit ? row : QRect();
    const int half = (row.width() - 8) / 2;
    QRect first(row.left(), row.top(), half, row.height());
    // Placed from the right edge, so an odd width widens the gap and not the row. An item 260 wide
    // has a row from 16 to 243 and halves of 110: the buttons cover 16 to 125 and 134 to 243, with
    // 8 between them.
    QRect second(row.right() - half + 1, row.top(), half, row.height());
    if (direction == Qt::RightToLeft) std::swap(first, second);
    return part == Part::Edit ? first : second;
}

void FixedAssetCardDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The view paints its other cards with the same painter, so the font, pen, brush and clip set
    // here must be undone by the restore at the end.
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const Qt::LayoutDirection dir = option.direction;
    const bool rtl = dir == Qt::RightToLeft;
    const QColor colour(index.data(FixedAssetCardsModel::ColorRole).toString());
    const bool active = index.data(FixedAssetCardsModel::ActiveRole).toBool();
    const QRect card = partRect(option.rect, Part::Card, active, dir);
    QPainterPath shape;
    shape.addRoundedRect(card, 12, 12);
    p->fillPath(shape, Qt::white);
    p->setPen(KitPalette::paleBlue);
    p->drawPath(shape);
    // The colour strip is a plain rectangle; the clip rounds its upper corners to the card's
    // shape.
    p->setClipPath(shape);
    p->fillRect(QRect(card.left(), card.top(), card.width(), 4), colour);
    p->setClipping(false);

    const QFont base = option.font;
    const int pad = 12;
    // Header: icon on a tint, category name over number, status chip.
    QRect icon(rtl ? card.right() - pad - 36 : card.left() + pad, card.top() + 14, 36, 36);
    QColor tint = colour;
    tint.setAlpha(30);
    p->setPen(Qt::NoPen);
    p->setBrush(tint);
    p->drawRoundedRect(icon, 8, 8);
    p->setFont(WarehouseIconFont::font(22));
    p->setPen(colour);
    p->drawText(icon, Qt::AlignCenter, index.data(FixedAssetCardsModel::GlyphRole).toString());

    const QString chip = index.data(FixedAssetCardsModel::StatusTextRole).toString();
    QFont small = base;
    small.setPointSizeF(base.pointSizeF() * 0.85);
    p->setFont(small);
    // Measured in the small font that also paints the chip, with 8 pixels free at each side of the
    // text.
    const int chipWidth = QFontMetrics(small).horizontalAdvance(chip) + 16;
    QRect chipRect(rtl ? card.left() + pad : card.right() - pad - chipWidth, card.top() + 20, chipWidth, 22);
    p->setPen(Qt::NoPen);
    p->setBrush(active ? KitPalette::paleGreen : KitPalette::paleRed);
    p->drawRoundedRect(chipRect, 11, 11);
    p->setPen(active ? KitPalette::green : KitPalette::red);
    p->drawText(chipRect, Qt::AlignCenter, chip);

    // The title gets what lies between icon and chip, so both must be placed first. On a card from
    // 6 to 253 with a chip 60 wide, left to right, it runs from 61 to 173.
    const int textStart = rtl ? chipRect.right() + 8 : icon.right() + 8;
    const int textEnd = rtl ? icon.left() - 8 : chipRect.left() - 8;
    const QRect titleBox(textStart, card.top() + 12, textEnd - textStart, 40);
    p->setPen(KitPalette::grey);
    // AlignLeading follows the painter's layout direction, so the alignment needs no rtl switch as
    // the rectangles do.
    p->drawText(QRect(titleBox.left(), titleBox.top(), titleBox.width(), 18), Qt::AlignLeading | Qt::AlignVCenter,
                index.data(FixedAssetCardsModel::CategoryNameRole).toString());
    QFont bold = base;
    bold.setBold(true);
    p->setFont(bold);
    p->setPen(colour);
    p->drawText(QRect(titleBox.left(), titleBox.top() + 18, titleBox.width(), 22), Qt::AlignLeading | Qt::AlignVCenter,
                index.data(FixedAssetCardsModel::NumberRole).toString());

    // Name, two lines at most.
    p->setPen(KitPalette::navy);
    const QRect nameBox(card.left() + pad, card.top() + 58, card.width() - 2 * pad, 40);
    // Cut before wrapping, to the length of two lines less 20 pixels, as wrapping at words leaves
    // some of the first line unused. A box 224 wide allows 428.
    const QString name = QFontMetrics(bold).elidedText(index.data(FixedAssetCardsModel::NameRole).toString(), Qt::ElideRight,
                                                        nameBox.width() * 2 - 20);
    p->drawText(nameBox, Qt::AlignLeading | Qt::AlignTop | Qt::TextWordWrap, name);

    // Amounts.
    QRect box(card.left() + pad, card.top() + 102, card.width() - 2 * pad, 84);
    p->setPen(Qt::NoPen);
    p->setBrush(KitPalette::iceWash);
    p->drawRoundedRect(box, 8, 8);
    p->setFont(base);
    const QList<std::pair<QString, int>> rows = {{translateDatabase("التكلفة", "Cost"), FixedAssetCardsModel::CostTextRole},
                                                 {translateDatabase("الإهلاك", "Depreciation"), FixedAssetCardsModel::DepreciationTextRole},
                                                 {translateDatabase("القيمة الدفترية", "Book Value"), FixedAssetCardsModel::BookTextRole}};
    for (int i = 0; i < rows.size(); ++i) {
        // Label and amount share one rectangle and are drawn from its opposite ends. Three lines
        // of 26 after the first 4 pixels take 82 of the box's 84.
        const QRect line(box.left() + 8, box.top() + 4 + i * 26, box.width() - 16, 26);
        p->setPen(KitPalette::storm);
        p->drawText(line, Qt::AlignLeading | Qt::AlignVCenter, rows[i].first);
        p->setPen(KitPalette::navy);
        p->drawText(line, Qt::AlignTrailing | Qt::AlignVCenter, index.data(rows[i].second).toString());
    }

    // Buttons.
    const auto button = [&](Part part, const QString& text, const QColor& fill) {
        const QRect r = partRect(option.rect, part, active, dir);
        if (r.isEmpty()) return;
        p->setPen(Qt::NoPen);
        p->setBrush(fill);
        p->drawRoundedRect(r, 8, 8);
        p->setPen(Qt::white);
        p->setFont(bold);
        p->drawText(r, Qt::AlignCenter, text);
    };
    button(Part::Edit, translateDatabase("تعديل", "Edit"), KitPalette::navy);
    button(Part::Dispose, translateDatabase("استبعاد", "Dispose"), KitPalette::red);
    p->restore();
}

bool FixedAssetCardDelegate::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) {
    // Without a handler the event is left unhandled. The type test also makes the cast to
    // QMouseEvent below valid.
    if (event->type() != QEvent::MouseButtonRelease || !onActivated) return false;
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    const bool active = index.data(FixedAssetCardsModel::ActiveRole).toBool();
    const Qt::LayoutDirection dir = option.direction;
    const QRect dispose = partRect(option.rect, Part::Dispose, active, dir);
    // Dispose lies inside the card, so it must be tested first or its release would count as an
    // edit. With an active asset at 0, 0, 260 wide and left to right, the point 180, 210 disposes
    // and 50, 210 edits; once the asset is not active, both edit.
    if (!dispose.isEmpty() && dispose.contains(at)) {
        onActivated(index.row(), Part::Dispose);
        return true;
    }
    if (partRect(option.rect, Part::Card, active, dir).contains(at)) {
        // The Edit button and the rest of the card both edit.
        onActivated(index.row(), Part::Edit);
        return true;
    }
    return false;
}
