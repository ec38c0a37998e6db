#pragma once

#include "data/domain/returns/return_amounts.h"
#include "data/domain/returns/return_invoice_view.h"
#include "data/data_source/local/returns/local_returns_store.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

// Where a return entry finds its invoice and stores its return: the local
// file or the company's server. A reply is a QVariantMap ("status",
// "message", data); an invalid QVariant, a return let go at the question of
// its retry (nothing sent); anything else means no reply came (a failed
// transport).
// done runs only while receiver lives; a local store answers at once.
class ReturnEntryStore {
public:
    using Reply = std::function<void(const QVariant& reply)>;
    virtual ~ReturnEntryStore() = default;

    virtual void searchInvoice(const QString& code, QObject* receiver, Reply done) = 0;
    virtual void processReturn(const ReturnRequest& request, const ReturnAmounts& amounts, QObject* receiver,
                               Reply done) = 0;
};

// The local file: the return, its stock and its journal entry in one commit.
class LocalReturnEntryStore : public ReturnEntryStore {
public:
    explicit LocalReturnEntryStore(ReturnSide side) : m_side(side), m_store(side) {}
    void searchInvoice(const QString& code, QObject* receiver, Reply done) override;
    void processReturn(const ReturnRequest& request, const ReturnAmounts& amounts, QObject* receiver,
                       Reply done) override;

private:
    ReturnSide m_side;
    LocalReturnsStore m_store;
};
