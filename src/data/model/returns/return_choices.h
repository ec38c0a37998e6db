#pragma once

#include <QString>
#include <QStringList>

// The two fixed lists every return carries a choice from. A choice is stored
// as its Arabic word whatever the interface language: the shift closure, the
// journal posting and the company's server match those words. The screens
// and papers show a stored choice by its name in their own language; rows
// stored earlier under an English label or a key ("cash", "bank_transfer",
// "customer_credit", "exchange") are recognised as the same choice.
namespace ReturnChoices {

QStringList refundMethods(bool arabic);
QStringList reasons(bool arabic);

// What is stored: the Arabic words. A purchase return settled against the
// supplier's balance stores the purchase side's own word, "رصيد المورد",
// the one its page offers.
QStringList refundMethodValues();
QStringList refundMethodValues(bool purchases);
QStringList reasonValues();
// The stored value of a label of either language ("Cash" -> "نقدي"); a text
// that is no label stays as it is.
QString refundMethodValue(const QString& label);
QString refundMethodValue(const QString& label, bool purchases);
QString reasonValue(const QString& label);
// A stored refund method or reason named in a language; the purchase side
// names the party's balance after the supplier. A text that is no label of
// either language is shown as stored.
QString refundMethodName(const QString& stored, bool arabic, bool purchases);
QString reasonName(const QString& stored, bool arabic);

// Entry 3, "رصيد عميل" / "Customer credit" (on the purchase side "رصيد
// المورد" / "Supplier credit"). What a return does to the party's account
// is ReturnSettlement's (core/services/sqlite/return_settlement.h).
bool isPartyCredit(const QString& label);

}  // namespace ReturnChoices
