#pragma once

#include "core/table/sql_paged_rows.h"
#include "data/data_source/local/local_quote_invoice_data/quote_register_row.h"
#include "data/model/document_amounts.h"
#include "data/model/new_quote_line.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

// The local system's quotations: the three tables quote_invoices,
// quote_invoice_details and quote_invoice_addons. Synchronous on the shared
// handle; a creation is one unit of work, and every call joins a unit its
// caller holds (the conversion re-reads and marks inside the sale's).
class LocalQuoteInvoiceData {
public:
    // Every row of quote_invoices, all columns, newest created_at first; an
    // empty list when the read fails.
    QList<QVariantMap> getAllQuotes() const;
    // The register's list as a paged query (SqlPagedRows), newest
    // created_at first (then highest number): the quotations whose number
    // contains the text, or whose customer's name contains it whatever the
    // letter case; every one for an empty text. Registers the case-folding
    // function on db's connection.
    static SqlRowsQuery registerQuery(const QSqlDatabase& db, const QString& search = {});
    // The register's row at the statement's current position.
    static QuoteRegisterRow registerRow(const QSqlQuery& q);

    // {"status": "success", "quote_id": id} or {"status": "error", "message"}.
    // items: maps with "product_id", "product_name", "quantity", "unit_price",
    // "total_price", "unit", "addons" (a list of maps with "addons_name",
    // "addons_price", "addons_quantity") and "addons_price".
    QVariantMap createQuoteInvoice(const QVariant& customerId, const QString& customerName,
                                   const QVariant& deliveryNumber, const QVariantList& items, double totalAmount,
                                   double taxPercent, double discountPercent, double taxAmount, double discountAmount,
                                   double finalAmount) const;
    // The same creation with the lines as the cart hands them over (no map
    // per line): the same rows, unit of work and write points.
    struct NewQuote : DocumentAmounts {
        QVariant customerId;
        QString customerName;
        QVariant deliveryNumber;
        QList<NewQuoteLine> lines;
        QString cartMark;  // the stored cart's mark, recorded with the quotation
        bool taxInclusive = false;  // the prices were entered with their tax
    };
    // The lines go in through kept statements bound by name (":name", the
    // names in static texts): bound by position, Qt would make a placeholder
    // text of every value.
    QVariantMap createQuote(const NewQuote& quote) const;
    // The row with its lines under "details", each line's add-ons under
    // "addons"; nullopt when there is no such quotation or the read failed.
    std::optional<QVariantMap> getQuoteWithDetails(qint64 id) const;
    // The header row alone (no "details"); nullopt as above.
    std::optional<QVariantMap> getQuoteHeader(qint64 id) const;
    // Sets converted_to_invoice 1 and sales_invoice_id; checks nothing.
    QVariantMap convertQuoteToInvoice(qint64 id, qint64 salesInvoiceId) const;
    // Deletes the quotation, its lines and their add-ons; false on an error.
    bool deleteQuote(qint64 id) const;

    static void writePoint(const char* name);
};
