#pragma once

#include <QSqlDatabase>
#include <QString>

#include <optional>

// The stored amounts of a sales or purchase invoice that a line change moves:
// total before tax and discount, tax, discount and the final amount.
struct InvoiceAmounts {
    double total = 0;
    double tax = 0;
    double discount = 0;
    double finalAmount = 0;
};

// What became of one difference entry.
struct InvoiceDifferenceOutcome {
    bool posted = false;
    // Set when the entry failed: the invoice change stands without it, and
    // the caller may show this text as a warning.
    QString warning;
};

// The journal entry for the difference that a changed line makes to a saved
// invoice (a sales invoice only once its own entry is posted), with the money
// of the difference through the default cash box or bank.
//
// Called by the invoice's data source INSIDE its own transaction, after the
// line is written and the invoice's stored amounts are recomputed, with the
// amounts read before the change (readAmounts). The entry follows the change
// of the stored amounts (tax and discount included), goes through the one
// journal writer (balance checked before anything is kept) under a savepoint
// of the caller's transaction: a failed entry is undone alone and reported as
// a warning and an error-log line, and the invoice change stands.
// The caller tests the automatic-journal switch; nothing here does.
class LocalInvoiceItemJournalHelper {
public:
    enum class Side { Sales, Purchase };

    // The invoice's stored amounts now, or nothing without such an invoice.
    static std::optional<InvoiceAmounts> readAmounts(const QSqlDatabase& db, Side side, qint64 invoiceId);

    enum class Change { Add, Update, Delete };
    // The one algorithm behind the six operations.
    static InvoiceDifferenceOutcome _post(const QSqlDatabase& db, Side side, Change change, qint64 invoiceId,
                                          const QString& userId, const InvoiceAmounts& before);
    template <Side S, Change C>
    static InvoiceDifferenceOutcome _entry(const QSqlDatabase& db, qint64 invoiceId, const QString& userId,
                                           const InvoiceAmounts& before) {
        return _post(db, S, C, invoiceId, userId, before);
    }

    // The six operations, each the one algorithm for its side and change
    // (plain functions: callers take their address).
    using Entry = InvoiceDifferenceOutcome(const QSqlDatabase& db, qint64 invoiceId, const QString& userId,
                                           const InvoiceAmounts& before);
    static constexpr Entry& createSalesAddItemEntry = _entry<Side::Sales, Change::Add>;
    static constexpr Entry& createSalesUpdateItemEntry = _entry<Side::Sales, Change::Update>;
    static constexpr Entry& createSalesDeleteItemEntry = _entry<Side::Sales, Change::Delete>;
    static constexpr Entry& createPurchaseAddItemEntry = _entry<Side::Purchase, Change::Add>;
    static constexpr Entry& createPurchaseUpdateItemEntry = _entry<Side::Purchase, Change::Update>;
    static constexpr Entry& createPurchaseDeleteItemEntry = _entry<Side::Purchase, Change::Delete>;

    // The default cost center of the side's revenue or cost line (none for 0).
    static std::optional<qint64> _costCenter(Side side);
};
