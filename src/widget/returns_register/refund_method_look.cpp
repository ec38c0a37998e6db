#include "widget/returns_register/refund_method_look.h"
#include "core/constant/kit_palette.h"
#include "core/services/sqlite/return_settlement.h"

namespace {

struct RefundColours {
    QColor sales;
    QColor purchases;
};

// By ReturnSettlement's methods, in its order.
const RefundColours kColours[] = {
    {KitPalette::green, KitPalette::green},
    {KitPalette::navy, KitPalette::navy},
    {KitPalette::gold, KitPalette::gold},
    {KitPalette::blue, KitPalette::lightGold},
};

}  // namespace

RefundMethodLook RefundMethodLook::of(ReturnSide side, const QString& stored, bool arabic) {
    const bool purchases = side == ReturnSide::Purchases;
    const ReturnSettlement::Refund refund = ReturnSettlement::refundOf(stored);
    if (stored.isNull() || refund == ReturnSettlement::Refund::Other)
        return {arabic ? QStringLiteral("غير محدد") : QStringLiteral("Unspecified"),
                purchases ? KitPalette::midGrey : KitPalette::grey};
    // The purchase side's own word for the party's balance (the table's
    // further forms of the party's credit), named as the registers name it.
    const QStringList& supplierWords = ReturnSettlement::refundForms().at(int(ReturnSettlement::Refund::PartyCredit)).more;
    if (purchases && supplierWords.contains(stored.trimmed()))
        return {arabic ? supplierWords.at(0) : QStringLiteral("Supplier Credit"), QColor(KitPalette::gold)};
    const RefundColours& c = kColours[int(refund)];
    return {ReturnSettlement::shownText(refund, arabic), QColor(purchases ? c.purchases : c.sales)};
}
