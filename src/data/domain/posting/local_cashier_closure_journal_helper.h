#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// What a closure's journal wrote, and which documents it left unposted.
struct ClosureJournalResult {
    bool posted = false;   // at least one entry was written
    QStringList notes{};   // a line per kind of documents left with journal_posted 0, with why
};

// The journal of a shift closed with "journal_on_invoice" off: up to four
// automatic entries over the closure's unposted documents (cash and
// exchange sales, card sales, credit sales, returns), the money of cash
// sales and returns through the default cash box and of card sales through
// the default bank, then the posted mark on the documents whose kind's
// entry was written. Every entry goes through the posting core's one writer
// (numbered inside the caller's transaction, balanced or refused).
class LocalCashierClosureJournalHelper {
public:
    // Inside a unit of work the caller holds open on db; throws PostingError
    // (or SqlRunner::Error) at the first failing step, and the caller's
    // savepoint undoes the lot.
    static ClosureJournalResult writeClosureJournal(const QSqlDatabase& db, qint64 closureId,
                                                    const QVariantMap& closure, const QString& userId);

    // The gross's tax when the gross includes it.
    static double _extractTax(double gross, double rate);
    // The closure record's tax rate: a number, a numeric text or a map whose "total" holds one.
    static double _rateOf(const QVariant& value);
    static std::optional<qint64> _getDefaultSalesCostCenter();
};
