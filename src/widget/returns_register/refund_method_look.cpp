#include "widget/returns_register/refund_method_look.h"

namespace {

struct RefundLabel {
    const char* stored;
    const char* english;  // the purchases side's English stored label
    const char* shownArabic;
    const char* shownOther;
    QRgb salesColor;
    QRgb purchasesColor;
};

const RefundLabel kRefundLabels[] = {
    {"نقدي", "Cash", "نقدي", "Cash", 0x3D6B2A, 0x3D6B2A},
    {"تحويل بنكي", "Bank transfer", "تحويل بنكي", "Bank Transfer", 0x1F3A6E, 0x1F3A6E},
    {"رصيد عميل", "Customer credit", "رصيد عميل", "Customer Credit", 0xC9A84C, 0xC9A84C},
    {"إستبدال", "Exchange", "إستبدال", "Exchange", 0x2D5AA0, 0xD4B458},
};

}  // namespace

RefundMethodLook RefundMethodLook::of(ReturnSide side, const QString& stored, bool arabic) {
    const bool purchases = side == ReturnSide::Purchases;
    if (!stored.isNull()) {
        for (const RefundLabel& l : kRefundLabels) {
            if (stored != QString::fromUtf8(l.stored) && !(purchases && stored == QLatin1String(l.english))) continue;
            return {arabic ? QString::fromUtf8(l.shownArabic) : QString::fromLatin1(l.shownOther),
                    QColor(purchases ? l.purchasesColor : l.salesColor)};
        }
    }
    return {arabic ? QStringLiteral("غير محدد") : QStringLiteral("Unspecified"),
            purchases ? QColor(0x8E, 0x8E, 0x8E) : QColor(0x8A, 0x9B, 0xB5)};
}
