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
// Every stored form of the refund method of a label (its words in either
// language, older rows' English, the supplier's credit for the party's
// balance); a text that is no label alone.
QStringList refundMethodForms(const QString& label);
// The stored forms of entry 3 (settled against the party's balance) and of
// entry 1 (cash), for the queries that tell them apart.
QStringList partyCreditForms();
QStringList cashForms();
QString reasonValue(const QString& label);
// A stored refund method or reason named in a language; the purchase side
// names the party's balance after the supplier. A text that is no label of
// either language is shown as stored.
QString refundMethodName(const QString& stored, bool arabic, bool purchases);
QString reasonName(const QString& stored, bool arabic);

// Entry 1, "نقدي" / "Cash".
bool isCashRefund(const QString& label);
// Entry 3, "رصيد عميل" / "Customer credit" (on the purchase side "رصيد
// المورد" / "Supplier credit"): settled against the party's balance.
bool isPartyCredit(const QString& label);

}  // namespace ReturnChoices
