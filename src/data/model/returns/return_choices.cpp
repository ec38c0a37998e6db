#include "data/model/returns/return_choices.h"

namespace ReturnChoices {

namespace {

// The online entry's English labels of the same choices, which its rows keep.
const QStringList& otherEnglishRefunds() {
    static const QStringList words{QStringLiteral("Cash"), QStringLiteral("Bank transfer"),
                                   QStringLiteral("Customer credit"), QStringLiteral("Replacement")};
    return words;
}

const QStringList& otherEnglishReasons() {
    static const QStringList words{QStringLiteral("Defective product"), QStringLiteral("Product does not match specifications"),
                                   QStringLiteral("Order change"),      QStringLiteral("Expired product"),
                                   QStringLiteral("Invoice error"),     QStringLiteral("Other")};
    return words;
}

// The purchase side's own labels of the third entry: goods sent back to a
// supplier are settled against what the shop owes him.
const QString& supplierCredit(bool arabic) {
    static const QString ar = QStringLiteral("رصيد المورد"), en = QStringLiteral("Supplier credit");
    return arabic ? ar : en;
}

// The keys some stored rows carry in place of a label ("cash").
const QStringList& refundKeys() {
    static const QStringList words{QStringLiteral("cash"), QStringLiteral("bank_transfer"),
                                   QStringLiteral("customer_credit"), QStringLiteral("exchange")};
    return words;
}

qsizetype entryOf(const QString& label, const QStringList& arabic, const QStringList& english,
                  const QStringList& otherEnglish, const QStringList& keys = {}) {
    const QString t = label.trimmed();
    for (const QStringList* list : {&arabic, &english, &otherEnglish, &keys}) {
        const qsizetype at = list->indexOf(t);
        if (at >= 0) return at;
    }
    return -1;
}

qsizetype refundEntry(const QString& label) {
    const QString t = label.trimmed();
    if (t == supplierCredit(true) || t == supplierCredit(false)) return 2;
    return entryOf(label, refundMethods(true), refundMethods(false), otherEnglishRefunds(), refundKeys());
}

qsizetype reasonEntry(const QString& label) {
    return entryOf(label, reasons(true), reasons(false), otherEnglishReasons());
}

}  // namespace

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

QStringList refundMethodValues() { return refundMethods(true); }

QStringList refundMethodValues(bool purchases) {
    QStringList values = refundMethodValues();
    if (purchases) values[2] = supplierCredit(true);
    return values;
}
QStringList reasonValues() { return reasons(true); }

QString refundMethodValue(const QString& label) {
    const qsizetype at = refundEntry(label);
    return at < 0 ? label : refundMethodValues().at(at);
}

QString refundMethodValue(const QString& label, bool purchases) {
    const qsizetype at = refundEntry(label);
    return at < 0 ? label : refundMethodValues(purchases).at(at);
}

QStringList refundMethodForms(const QString& label) {
    const qsizetype at = refundEntry(label);
    if (at < 0) return {label};
    QStringList forms{refundMethods(true).at(at), refundMethods(false).at(at), otherEnglishRefunds().at(at)};
    if (at == 2) forms << supplierCredit(true) << supplierCredit(false);
    forms.removeDuplicates();
    return forms;
}

QStringList partyCreditForms() { return refundMethodForms(refundMethods(true).at(2)); }
QStringList cashForms() { return refundMethodForms(refundMethods(true).at(0)); }

QString reasonValue(const QString& label) {
    const qsizetype at = reasonEntry(label);
    return at < 0 ? label : reasonValues().at(at);
}

QString refundMethodName(const QString& stored, bool arabic, bool purchases) {
    const qsizetype at = refundEntry(stored);
    if (at < 0) return stored;
    // Goods sent back to a supplier are settled against what the shop owes him.
    if (purchases && at == 2) return supplierCredit(arabic);
    return refundMethods(arabic).at(at);
}

QString reasonName(const QString& stored, bool arabic) {
    const qsizetype at = reasonEntry(stored);
    return at < 0 ? stored : reasons(arabic).at(at);
}

bool isCashRefund(const QString& label) { return refundEntry(label) == 0; }

bool isPartyCredit(const QString& label) { return refundEntry(label) == 2; }

}  // namespace ReturnChoices
