#include "widget/returns_register/refund_method_look.h"
#include "core/constant/kit_palette.h"

namespace {

struct RefundLabel {
    const char* stored;
    const char* english;  // the purchases side's English stored label
    const char* shownArabic;
    const char* shownOther;
    QColor salesColor;
    QColor purchasesColor;
};

const RefundLabel kRefundLabels[] = {
    {"نقدي", "Cash", "نقدي", "Cash", KitPalette::green, KitPalette::green},
    {"تحويل بنكي", "Bank transfer", "تحويل بنكي", "Bank Transfer", KitPalette::navy, KitPalette::navy},
    {"رصيد عميل", "Customer credit", "رصيد عميل", "Customer Credit", KitPalette::gold, KitPalette::gold},
    {"إستبدال", "Exchange", "إستبدال", "Exchange", KitPalette::blue, KitPalette::lightGold},
};

}  // namespace

RefundMethodLook RefundMethodLook::of(ReturnSide side, const QString& stored, bool arabic) {
    const bool purchases = side == ReturnSide::Purchases;
    // The purchase side's own word for the party's balance.
    if (purchases && (stored == QStringLiteral("رصيد المورد") || stored == QLatin1String("Supplier credit")))
        return {arabic ? QStringLiteral("رصيد المورد") : QStringLiteral("Supplier Credit"), QColor(KitPalette::gold)};
    if (!stored.isNull()) {
        for (const RefundLabel& l : kRefundLabels) {
            if (stored != QString::fromUtf8(l.stored) && !(purchases && stored == QLatin1String(l.english))) continue;
            return {arabic ? QString::fromUtf8(l.shownArabic) : QString::fromLatin1(l.shownOther),
                    QColor(purchases ? l.purchasesColor : l.salesColor)};
        }
    }
    return {arabic ? QStringLiteral("غير محدد") : QStringLiteral("Unspecified"),
            purchases ? KitPalette::midGrey : KitPalette::grey};
}
