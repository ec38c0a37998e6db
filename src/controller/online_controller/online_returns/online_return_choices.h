#pragma once

#include <QStringList>

// The online entry's two lists, by interface language; a refund method is
// stored as its Arabic word whichever label was chosen.
namespace OnlineReturnChoices {

inline QStringList refundMethods(bool arabic) {
    if (arabic)
        return {QStringLiteral("نقدي"), QStringLiteral("تحويل بنكي"), QStringLiteral("رصيد عميل"),
                QStringLiteral("إستبدال")};
    return {QStringLiteral("Cash"), QStringLiteral("Bank transfer"), QStringLiteral("Customer credit"),
            QStringLiteral("Replacement")};
}

inline QStringList reasons(bool arabic) {
    if (arabic)
        return {QStringLiteral("منتج معيب"),      QStringLiteral("منتج غير مطابق للمواصفات"),
                QStringLiteral("تغيير في الطلب"),  QStringLiteral("منتج منتهي الصلاحية"),
                QStringLiteral("خطأ في الفاتورة"), QStringLiteral("أخرى")};
    return {QStringLiteral("Defective product"), QStringLiteral("Product does not match specifications"),
            QStringLiteral("Order change"),      QStringLiteral("Expired product"),
            QStringLiteral("Invoice error"),     QStringLiteral("Other")};
}

}  // namespace OnlineReturnChoices
