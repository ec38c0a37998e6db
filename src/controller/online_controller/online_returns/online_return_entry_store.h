#pragma once

#include "controller/returns/return_entry_store.h"
#include "data/data_source/remote/returns/online_returns_data.h"

#include <QObject>

// The company's server as a return entry's store: the search and the submit
// of the side's returns endpoint. Nothing is written to the local file.
class OnlineReturnEntryStore : public ReturnEntryStore {
public:
    explicit OnlineReturnEntryStore(ReturnSide side) : m_data(side, &m_owner) {}

    void searchInvoice(const QString& code, QObject* receiver, Reply done) override;
    void processReturn(const ReturnRequest& request, const ReturnAmounts& amounts, QObject* receiver,
                       Reply done) override;

    // The stored Arabic word of a refund-method label of either language.
    static QString refundValue(const QString& label);

private:
    QObject m_owner;  // owns a Crud of its own when none is registered
    OnlineReturnsData m_data;
};
