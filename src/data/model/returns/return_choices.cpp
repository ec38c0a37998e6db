/*
 * Translates refund methods and return reasons between the words a row stores and the words a
 * screen shows, with a position in parallel lists as the link. refundEntry() or reasonEntry()
 * first turns a label into a position, and that position then picks the word from the list of the
 * wanted language, so the lists must keep their entries in the same order. The refund words come
 * from ReturnSettlement, while the reasons are written out here. A text that has no position
 * passes through unchanged.
 */
#include "data/model/returns/return_choices.h"

#include "core/services/sqlite/return_settlement.h"

namespace ReturnChoices {

namespace {

// Further English spellings, each at the position its reason has in reasons(). "Order change" sits
// at index 2, so reasonValue() turns it into the Arabic word at index 2, as it does "Change in
// order".
const QStringList& otherEnglishReasons() {
    static const QStringList words{QStringLiteral("Defective product"), QStringLiteral("Product does not match specifications"),
                                   QStringLiteral("Order change"),      QStringLiteral("Expired product"),
                                   QStringLiteral("Invoice error"),     QStringLiteral("Other")};
    return words;
}

// The purchase side's own labels of the third entry: goods sent back to a
// supplier are settled against what the shop owes him.
const QString& supplierCredit(bool arabic) {
    // The supplier's words are read by place: the third refund form must exist and its extra words
    // must begin with the Arabic one, then the English one.
    const QStringList& words = ReturnSettlement::refundForms().at(2).more;
    return words.at(arabic ? 0 : 1);
}

qsizetype entryOf(const QString& label, const QStringList& arabic, const QStringList& english,
                  const QStringList& otherEnglish, const QStringList& keys = {}) {
    // Only outer spaces are forgiven; the comparison itself is exact, letter case included.
    const QString t = label.trimmed();
    for (const QStringList* list : {&arabic, &english, &otherEnglish, &keys}) {
        const qsizetype at = list->indexOf(t);
        if (at >= 0) return at;
    }
    return -1;
}

// The stored forms of each method are the settlement rule's, so that a word
// the pages recognise is the word the books count.
qsizetype refundEntry(const QString& label) { return qsizetype(ReturnSettlement::refundOf(label)); }

qsizetype reasonEntry(const QString& label) {
    return entryOf(label, reasons(true), reasons(false), otherEnglishReasons());
}

}  // namespace

QStringList refundMethods(bool arabic) {
    QStringList out;
    for (const ReturnSettlement::RefundForms& f : ReturnSettlement::refundForms()) out.append(arabic ? f.arabic : f.english);
    return out;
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
    // Only the third word is swapped, so a position from refundEntry() still fits the list.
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

QString reasonValue(const QString& label) {
    const qsizetype at = reasonEntry(label);
    return at < 0 ? label : reasonValues().at(at);
}

QString refundMethodName(const QString& stored, bool arabic, bool purchases) {
    const qsizetype at = refundEntry(stored);
    // Unknown text has to leave here, before its negative position reaches at().
    if (at < 0) return stored;
    // Goods sent back to a supplier are settled against what the shop owes him.
    if (purchases && at == 2) return supplierCredit(arabic);
    return refundMethods(arabic).at(at);
}

QString reasonName(const QString& stored, bool arabic) {
    const qsizetype at = reasonEntry(stored);
    return at < 0 ? stored : reasons(arabic).at(at);
}

// An unknown label has a negative position and so counts as no party credit.
bool isPartyCredit(const QString& label) { return refundEntry(label) == 2; }

}  // namespace ReturnChoices
