/*
 * Tells whether a deferred invoice lacks its party and words the refusal for it.
 */
#include "data/domain/parties/credit_party.h"

#include "core/localization/my_translation.h"

namespace CreditParty {

bool missing(const QString& paymentMethod, const QVariant& partyId) {
    // Only the exact text "deferred" counts. An id of blanks is trimmed to nothing and so counts
    // as missing.
    return paymentMethod == QLatin1String("deferred") && (partyId.isNull() || partyId.toString().trimmed().isEmpty());
}

QString refusal(PartyKind kind) {
    // Suppliers get the purchase wording; any other kind gets the sale wording.
    if (kind == PartyKind::Supplier)
        return translateDatabase("الشراء الآجل يحتاج إلى مورد: اختر المورد ثم احفظ الفاتورة.",
                                 "A credit purchase needs a supplier: choose the supplier, then save the invoice.");
    return translateDatabase("البيع الآجل يحتاج إلى عميل: اختر العميل ثم احفظ الفاتورة.",
                             "A credit sale needs a customer: choose the customer, then save the invoice.");
}

}  // namespace CreditParty
