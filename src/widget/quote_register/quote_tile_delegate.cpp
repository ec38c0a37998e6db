/*
 * Paints one row of the quotation list straight from the QuoteListModel roles, keeping no state
 * between calls. The badge, text and amount boxes are worked out as if reading left to right and
 * then mirrored by QStyle::visualRect, so one set of sums serves both directions. The text box is
 * what the fixed badge and amount widths leave over, so a change to either has to be carried into
 * its width as well.
 */
#include "widget/quote_register/quote_tile_delegate.h"

#include "controller/quote_register/quote_register_controller.h"
#include "widget/general/kit_palette.h"
#include "widget/quote_register/quote_list_model.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>

void QuoteTileDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const QRect r = option.rect;
    const bool rtl = option.direction == Qt::RightToLeft;
    // The highlight follows the model's SelectedRole, not the view's selection flag in
    // option.state.
    const bool selected = index.data(QuoteListModel::SelectedRole).toBool();
    const bool converted = index.data(QuoteListModel::ConvertedRole).toBool();
    p->fillRect(r, selected ? KitPalette::alpha(KitPalette::navy, 0.08) : QColor(Qt::white));
    if (selected) {
        // Built at the left edge and then mirrored: in a tile 300 wide at x 0 it covers 0 to 2, or
        // 297 to 299 from right to left.
        const QRect bar(0, r.top(), 3, r.height());
        p->fillRect(QStyle::visualRect(option.direction, r, bar.translated(r.left(), 0)), KitPalette::navy);
    }
    p->setPen(KitPalette::line);
    p->drawLine(r.bottomLeft(), r.bottomRight());

    const auto place = [&](const QRect& logical) { return QStyle::visualRect(option.direction, r, logical); };
    const int pad = 12;
    // The number badge.
    const QRect badge = place(QRect(r.left() + pad, r.top() + (r.height() - 36) / 2, 36, 36));
    QPainterPath path;
    path.addRoundedRect(badge, 8, 8);
    p->fillPath(path, converted ? KitPalette::green : KitPalette::navy);
    QFont f = option.font;
    f.setBold(true);
    f.setPointSizeF(option.font.pointSizeF() * 0.8);
    p->setFont(f);
    p->setPen(Qt::white);
    p->drawText(badge, Qt::AlignCenter, QStringLiteral("#") + index.data(QuoteListModel::IdRole).toString());

    // The amount and the chip at the trailing side.
    const int amountWidth = 110;
    // In a tile 300 wide at x 0 the badge covers 12 to 47, the text 58 to 169 and the amount 177
    // to 286.
    const QRect amountBox = place(QRect(r.right() - pad - amountWidth, r.top() + 8, amountWidth, r.height() - 16));
    QFont amountFont = option.font;
    amountFont.setBold(true);
    p->setFont(amountFont);
    p->setPen(KitPalette::green);
    // Absolute sides: the rectangles are already mirrored for the direction.
    const Qt::Alignment end = rtl ? Qt::AlignLeft : Qt::AlignRight;
    // At the 64 pixel height the box is 48 high. A converted quotation gives up the lowest 20, so
    // the amount is centred in the upper 28, clear of the chip.
    p->drawText(amountBox.adjusted(0, 0, 0, converted ? -20 : 0), end | Qt::AlignVCenter,
                index.data(QuoteListModel::AmountRole).toString());
    if (converted) {
        QFont chipFont = option.font;
        chipFont.setPointSizeF(option.font.pointSizeF() * 0.75);
        p->setFont(chipFont);
        const QString chip = QuoteRegisterController::arEn("محول", "Converted");
        const int w = QFontMetrics(chipFont).horizontalAdvance(chip) + 12;
        QRect chipRect(0, amountBox.bottom() - 18, w, 18);
        chipRect.moveLeft(rtl ? amountBox.left() : amountBox.right() - w);
        QPainterPath c;
        c.addRoundedRect(chipRect, 9, 9);
        p->fillPath(c, KitPalette::alpha(KitPalette::green, 0.15));
        p->setPen(KitPalette::green);
        p->drawText(chipRect, Qt::AlignCenter, chip);
    }

    // The customer over the date, between the two.
    const QRect text = place(QRect(r.left() + pad + 36 + 10, r.top() + 8, r.width() - 2 * pad - 36 - 10 - amountWidth - 8,
                                   r.height() - 16));
    const Qt::Alignment start = rtl ? Qt::AlignRight : Qt::AlignLeft;
    QFont nameFont = option.font;
    nameFont.setBold(true);
    p->setFont(nameFont);
    p->setPen(KitPalette::darkNavy);
    // Measured with the bold font it is drawn in; the plain font could measure narrower and let a
    // long name run past its box.
    const QString name = QFontMetrics(nameFont).elidedText(index.data(QuoteListModel::NameRole).toString(),
                                                           Qt::ElideRight, text.width());
    p->drawText(text.adjusted(0, 0, 0, -text.height() / 2), start | Qt::AlignVCenter, name);
    p->setFont(option.font);
    p->setPen(KitPalette::grey);
    p->drawText(text.adjusted(0, text.height() / 2, 0, 0), start | Qt::AlignVCenter,
                index.data(QuoteListModel::DateRole).toString());
    p->restore();
}

// Without a width in option.rect the hint falls back to 300.
QSize QuoteTileDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return {option.rect.width() > 0 ? option.rect.width() : 300, kHeight};
}
