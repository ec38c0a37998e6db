/*
 * Passes invoice searches and new returns to the local store and answers through the callback
 * before the call returns. The journal figures are added only when automatic posting of returns is
 * on.
 */
#include "controller/local_controller/returns/return_entry_store.h"

#include "core/services/features_helper.h"
#include "core/services/my_services.h"

namespace {

// Spaces around the saved id are dropped, so " 12 " gives 12. An empty text, one that is not a
// number, and 0 all mean no cost center.
std::optional<qint64> returnCostCenter(ReturnSide side) {
    bool ok = false;
    const qint64 id = prefs()
                          .getString(side == ReturnSide::Sales ? QStringLiteral("default_sales_cost_center")
                                                               : QStringLiteral("default_purchases_cost_center"))
                          .trimmed()
                          .toLongLong(&ok);
    if (!ok || id == 0) return std::nullopt;
    return id;
}

}  // namespace

void LocalReturnEntryStore::searchInvoice(const QString& code, QObject*, Reply done) {
    done(m_store.searchInvoice(code));
}

void LocalReturnEntryStore::processReturn(const ReturnRequest& request, const ReturnAmounts& a, QObject*,
                                          Reply done) {
    // Left empty when automatic posting is off, so the store receives the return without posting
    // figures.
    std::optional<ReturnEntryInput> entry;
    if (FeaturesHelper::journalAutoReturns())
        entry = ReturnEntryInput{a.net, a.tax, a.finalAmount, prefs().getString(QStringLiteral("id")),
                                 returnCostCenter(m_side), a.discount};
    done(m_store.processReturn(request, entry));
}

bool LocalReturnEntryStore::pricesIncludeTax(const ReturnInvoiceView& invoice, const QList<ReturnInvoiceLine>&) const {
    return m_store.isTaxInclusive(QString::number(invoice.id));
}
