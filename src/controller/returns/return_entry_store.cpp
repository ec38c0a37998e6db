/*
 * Answers a return entry's invoice search and save from the local store, calling done before
 * either method returns, so the receiver goes unused.
 */
#include "controller/returns/return_entry_store.h"

#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "data/data_source/local/returns/return_cost_center.h"

namespace {

// The local entry leaves a cost center of 0 out.
std::optional<qint64> returnCostCenter(ReturnSide side) {
    const std::optional<qint64> id = storedReturnCostCenter(side);
    // An empty id does not equal 0, so it falls through and is returned empty as well.
    if (id == 0) return std::nullopt;
    return id;
}

}  // namespace

void LocalReturnEntryStore::searchInvoice(const QString& code, QObject*, Reply done) {
    done(m_store.searchInvoice(code));
}

void LocalReturnEntryStore::processReturn(const ReturnRequest& request, const ReturnAmounts& a, QObject*,
                                          Reply done) {
    // Stays empty when automatic journal entries are off, and the store then gets no figures for
    // one.
    std::optional<ReturnEntryInput> entry;
    if (FeaturesHelper::journalAutoReturns())
        entry = ReturnEntryInput{a.net, a.tax, a.finalAmount, prefs().getString(QStringLiteral("id")),
                                 returnCostCenter(m_side), a.discount};
    done(m_store.processReturn(request, entry));
}
