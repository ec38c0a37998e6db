#pragma once

#include "core/services/sqlite/return_settlement.h"

#include <QStringList>

// The online entry's two lists, by interface language; a refund method is
// stored as its Arabic word whichever label was chosen. The methods' words
// are the refund table's (ReturnSettlement::refundForms), the online
// entry's English its otherEnglish.
namespace OnlineReturnChoices {

inline QStringList refundMethods(bool arabic) {
    QStringList out;
    for (const ReturnSettlement::RefundForms& f : ReturnSettlement::refundForms())
        out.append(arabic ? f.arabic : f.otherEnglish);
    return out;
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
