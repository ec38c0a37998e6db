#pragma once

#include <QString>
#include <QStringList>

// The two fixed lists every return carries a choice from, stored as the
// chosen label. Sales returns always use the Arabic labels (the shift closure
// matches them literally); purchase returns use the interface language's,
// so whatever depends on a purchase refund method accepts either label.
namespace ReturnChoices {

QStringList refundMethods(bool arabic);
QStringList reasons(bool arabic);
// The lists in the current interface language.
QStringList refundMethodsNow();
QStringList reasonsNow();

// Entry 1, "نقدي" / "Cash".
bool isCashRefund(const QString& label);
// Entry 3, "رصيد عميل" / "Customer credit": settled against the party's balance.
bool isPartyCredit(const QString& label);

}  // namespace ReturnChoices
