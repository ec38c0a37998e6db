#pragma once

#include "data/domain/statement/entity_type.h"
#include "data/store/store_answer.h"

#include <QByteArray>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// Whose statement, over which days (texts "yyyy-MM-dd"; none: open).
struct StatementAsked {
    EntityType type = EntityType::customer;
    qint64 id = 0;
    std::optional<QString> from, to;
};

// The company's record as the printed statement names it (all empty when
// there is none). The logo is a stored file's path or the fetched bytes.
struct StatementCompany {
    QString name, phone, address, taxNumber;
    std::optional<QString> logoPath;
    std::optional<QByteArray> logoBytes;
};

// The party statements of one system: the local SQLite file
// (StatementHelper) or the company server (one request per operation, the
// write-off on the send-once road).
class StatementStore {
public:
    virtual ~StatementStore() = default;

    virtual bool online() const = 0;
    // Every answer comes before the call returns (a long statement is read
    // while the screen waits).
    virtual bool answersAtOnce() const = 0;

    // The statement map (party, opening, movements, totals, final_balance);
    // refused when it could not be read.
    virtual void statement(const StatementAsked& asked, StoreReply<QVariantMap> reply) = 0;
    // The party's unpaid invoices and unlinked payments (none when unread).
    virtual void unpaidInvoices(const StatementAsked& asked, StoreReply<QVariantList> reply) = 0;
    virtual void unlinkedPayments(const StatementAsked& asked, StoreReply<QVariantList> reply) = 0;
    // Links one payment of the party to one of its invoices; refused when not linked.
    virtual void link(const StatementAsked& asked, qint64 paymentId, qint64 invoiceId, StoreReply<> reply) = 0;
    // Writes off amount of a customer's debt; refused when not written;
    // unreachable (with the words to show) when its reply was lost.
    virtual void writeOff(const StatementAsked& asked, const std::optional<QString>& reason, double amount, StoreReply<> reply) = 0;
    // The company for the paper; refused: no paper can be made.
    virtual void company(StoreReply<StatementCompany> reply) = 0;
};
