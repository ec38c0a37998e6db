#include "data/model/returns/return_choices.h"

#include "core/localization/my_translation.h"

namespace ReturnChoices {

QStringList refundMethods(bool arabic) {
    if (arabic)
        return {QStringLiteral("نقدي"), QStringLiteral("تحويل بنكي"), QStringLiteral("رصيد عميل"),
                QStringLiteral("إستبدال")};
    return {QStringLiteral("Cash"), QStringLiteral("Bank transfer"), QStringLiteral("Customer credit"),
            QStringLiteral("Exchange")};
}

QStringList reasons(bool arabic) {
    if (arabic)
        return {QStringLiteral("منتج معيب"),        QStringLiteral("منتج غير مطابق للمواصفات"),
                QStringLiteral("تغيير في الطلب"),    QStringLiteral("منتج منتهي الصلاحية"),
                QStringLiteral("خطأ في الفاتورة"),   QStringLiteral("أخرى")};
    return {QStringLiteral("Defective product"), QStringLiteral("Product does not match specifications"),
            QStringLiteral("Change in order"),   QStringLiteral("Expired product"),
            QStringLiteral("Invoice error"),     QStringLiteral("Other")};
}

QStringList refundMethodsNow() { return refundMethods(MyTranslation::currentLanguage() == QLatin1String("ar")); }
QStringList reasonsNow() { return reasons(MyTranslation::currentLanguage() == QLatin1String("ar")); }

bool isCashRefund(const QString& label) {
    return label == refundMethods(true).at(0) || label == refundMethods(false).at(0);
}

bool isPartyCredit(const QString& label) {
    return label == refundMethods(true).at(2) || label == refundMethods(false).at(2);
}

}  // namespace ReturnChoices
