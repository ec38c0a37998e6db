/*
 * Writes quotations to SQLite and reads them back as a header, its lines and the add-ons of each
 * line. Both create methods end in createQuote, which inserts the three levels in that order
 * within one unit of work, because each level needs the row id of the one above. Reading goes the
 * same way down and nests the levels into one map. Failures reach the caller as an error status,
 * an empty result or false, and the cached statements are shared by the reads and writes, so a
 * read finishes its statement once its rows are copied.
 */
#include "data/data_source/local/local_quote_invoice_data/local_quote_invoice_data.h"

#include "core/functions/kill_points.h"
#include "core/functions/console_print.h"
#include "core/services/sqlite/local_clock.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/statement_cache.h"
#include "core/services/sqlite/unit_of_work.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/cart_marks/cart_marks.h"
#include "core/functions/json_read.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

#include <exception>

namespace {

// Created on the first call and kept for the life of the program, so a statement prepared for one
// quotation is there for the next. createQuote holds references to several of its statements at
// once, so getting one must leave the others valid.
SqlStatementCache& quoteStatements() {
    static SqlStatementCache cache;
    return cache;
}

// Gives the value's text, or an invalid QVariant, which Qt binds as SQL NULL. Ids and delivery
// numbers thus keep "none" apart from an empty text.
QVariant quoteTextOrNull(const QVariant& v) { return JsonRead::isNull(v) ? QVariant() : QVariant(JsonRead::textOf(v)); }

// An empty text that the driver binds as '' (a null QString would be NULL).
const QString kNoText = QStringLiteral("");


// Values are bound by name: Qt makes a placeholder name of every value bound
// by position, which cost as much as SQLite's own work on a line.
const QString kHeaderByNameSql = QStringLiteral(
    "INSERT INTO quote_invoices (customer_id, customer_name, delivery_number, total_amount, tax_percent, "
    "discount_percent, tax_amount, discount_amount, final_amount, notes, created_at, converted_to_invoice) "
    "VALUES (:customer_id, :customer_name, :delivery_number, :total_amount, :tax_percent, :discount_percent, "
    ":tax_amount, :discount_amount, :final_amount, '', :created_at, 0)");
// The name :addons_price also stands in the add-on statement below: here it takes the line's own
// add-ons price, there the price of a single add-on.
const QString kLineByNameSql = QStringLiteral(
    "INSERT INTO quote_invoice_details (quote_id, product_id, product_name, quantity, unit_price, total_price, "
    "unit, addons_price) VALUES (:quote_id, :product_id, :product_name, :quantity, :unit_price, :total_price, "
    ":unit, :addons_price)");
const QString kAddonByNameSql = QStringLiteral(
    "INSERT INTO quote_invoice_addons (quote_detail_id, addons_name, addons_price, addons_quantity) "
    "VALUES (:quote_detail_id, :addons_name, :addons_price, :addons_quantity)");

// The stamp of a new quotation: local time with microseconds.
QString quoteCreatedAt() { return LocalClock::nowText() + QStringLiteral("000"); }

// QSqlQuery::exec reports failure by returning false. Throwing instead takes createQuote out of
// its try block before the commit, so no later insert runs after a failed one.
void runBound(QSqlQuery& q, const QString& sql) {
    if (!q.exec()) throw SqlRunner::Error(SqlRunner::describe(q.lastError()), sql);
}

}  // namespace

// Builds from a model the same register row that registerRow builds from a query. A missing id
// becomes 0, and hasCustomerName tells a missing name from an empty one, since both leave
// customerName empty.
QuoteRegisterRow QuoteRegisterRow::of(const QuoteInvoiceModel& m) {
    QuoteRegisterRow r;
    r.id = m.id.value_or(0);
    r.hasCustomerName = m.customerName.has_value();
    r.customerName = m.customerName.value_or(QString());
    r.createdAt = m.createdAt.value_or(QString());
    r.branchId = m.branchId;
    r.finalAmount = m.finalAmount;
    r.converted = m.isConverted();
    return r;
}

// Tells KillPoints how far a write on the quotes store has come; the name is the step just done,
// or the commit about to start.
void LocalQuoteInvoiceData::writePoint(const char* name) {
    KillPoints::pass(KillPoints::Store::Quotes, name);
}

QList<QVariantMap> LocalQuoteInvoiceData::getAllQuotes() const {
    QSqlQuery q(SqliteService::db());
    // Set before exec, as Qt requires; the rows are read once from front to back, so Qt need not
    // keep those already passed.
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT * FROM quote_invoices ORDER BY created_at DESC"))) return {};
    return SqlRunner::rows(q);
}

SqlRowsQuery LocalQuoteInvoiceData::registerQuery(const QSqlDatabase& db, const QString& search) {
    // registerRow reads these columns by position, so a change in their order or number must be
    // made there too.
    SqlRowsQuery q{.columns = QStringLiteral("id, customer_name, created_at, final_amount, converted_to_invoice"),
                   .from = QStringLiteral("FROM quote_invoices"),
                   .key = QStringLiteral("id"),
                   .order = QStringLiteral("created_at")};
    if (!search.isEmpty()) {
        QStringList name;
        QVariantList nameValues;
        appendTextContains(db, name, nameValues, {QStringLiteral("customer_name")}, search);
        // The number matches anywhere in the id: searching 12 finds 12, 112 and 120. AND binds
        // tighter than OR, so a row qualifies by its id alone or by meeting all the name
        // conditions together.
        q.where = QStringLiteral("instr(CAST(id AS TEXT), ?) > 0 OR ") + name.join(QStringLiteral(" AND "));
        // Same order as the placeholders: the id's value first, then those of the name conditions.
        q.values = QVariantList{search} + nameValues;
        // No index serves the search: the first page walks the time index.
        q.filtersIndexed = false;
    }
    return q;
}

QuoteRegisterRow LocalQuoteInvoiceData::registerRow(const QSqlQuery& q) {
    QuoteRegisterRow r;
    r.id = q.value(0).toLongLong();
    const QVariant name = q.value(1);
    // Asked before the conversion to text, which turns NULL into an empty string and loses the
    // difference.
    r.hasCustomerName = !name.isNull();
    r.customerName = name.toString();
    r.createdAt = q.value(2).toString();
    r.finalAmount = JsonRead::safeDouble(q.value(3));
    // A NULL flag converts to 0 and so counts as not converted.
    r.converted = q.value(4).toLongLong() == 1;
    return r;
}

// Takes the lines as loose maps, makes typed lines of them and hands over to createQuote, whose
// result it returns. A key missing from a map reads as an invalid QVariant and is treated like a
// null. The tax-inclusive flag and the cart mark are not among the parameters, so they keep
// NewQuote's defaults.
QVariantMap LocalQuoteInvoiceData::createQuoteInvoice(const QVariant& customerId, const QString& customerName,
                                                      const QVariant& deliveryNumber, const QVariantList& items,
                                                      double totalAmount, double taxPercent, double discountPercent,
                                                      double taxAmount, double discountAmount, double finalAmount) const {
    NewQuote quote;
    quote.customerId = customerId;
    quote.customerName = customerName;
    quote.deliveryNumber = deliveryNumber;
    quote.takeAmounts({totalAmount, taxPercent, discountPercent, taxAmount, discountAmount, finalAmount});
    quote.lines.reserve(items.size());
    for (const QVariant& v : items) {
        const QVariantMap item = v.toMap();
        NewQuoteLine line;
        const QVariant productId = quoteTextOrNull(item.value(QStringLiteral("product_id")));
        if (!productId.isNull()) line.productId = productId.toString();
        line.productName = item.value(QStringLiteral("product_name")).toString();
        line.quantity = JsonRead::safeDouble(item.value(QStringLiteral("quantity")));
        line.unitPrice = JsonRead::safeDouble(item.value(QStringLiteral("unit_price")));
        line.totalPrice = JsonRead::safeDouble(item.value(QStringLiteral("total_price")));
        const QVariant unit = item.value(QStringLiteral("unit"));
        // A null unit is left unset here; createQuote stores a null unit as an empty text.
        if (!JsonRead::isNull(unit)) line.unit = unit.toString();
        line.addonsPrice = JsonRead::safeDouble(item.value(QStringLiteral("addons_price")));
        const QVariant addons = item.value(QStringLiteral("addons"));
        // Anything other than a list, a missing key included, gives a line without add-ons.
        if (JsonRead::isList(addons)) {
            for (const QVariant& a : addons.toList()) {
                const QVariantMap addon = a.toMap();
                InvoiceAddonsModel m;
                m.addonsName = addon.value(QStringLiteral("addons_name")).toString();
                m.addonsPrice = JsonRead::safeDouble(addon.value(QStringLiteral("addons_price")));
                m.addonsQuantity = JsonRead::safeDouble(addon.value(QStringLiteral("addons_quantity")));
                line.addons.append(std::move(m));
            }
        }
        quote.lines.append(std::move(line));
    }
    return createQuote(quote);
}

// Answers status "success" with quote_id, or status "error" with a message; database errors do not
// leave as exceptions. Any throw before the commit skips it, so work goes out of scope uncommitted
// and a header is not kept without its lines.
QVariantMap LocalQuoteInvoiceData::createQuote(const NewQuote& quote) const {
    // Static, so the placeholder names are built once and not for every quotation or line.
    static const QString customerIdName = QStringLiteral(":customer_id"), customerName = QStringLiteral(":customer_name"),
                         deliveryName = QStringLiteral(":delivery_number"), totalName = QStringLiteral(":total_amount"),
                         taxPercentName = QStringLiteral(":tax_percent"),
                         discountPercentName = QStringLiteral(":discount_percent"),
                         taxName = QStringLiteral(":tax_amount"), discountName = QStringLiteral(":discount_amount"),
                         finalName = QStringLiteral(":final_amount"), createdName = QStringLiteral(":created_at"),
                         quoteIdName = QStringLiteral(":quote_id"), productIdName = QStringLiteral(":product_id"),
                         productName = QStringLiteral(":product_name"), quantityName = QStringLiteral(":quantity"),
                         unitPriceName = QStringLiteral(":unit_price"), totalPriceName = QStringLiteral(":total_price"),
                         unitName = QStringLiteral(":unit"), addonsPriceName = QStringLiteral(":addons_price"),
                         detailName = QStringLiteral(":quote_detail_id"), addonName = QStringLiteral(":addons_name"),
                         addonPriceName = QStringLiteral(":addons_price"),
                         addonQuantityName = QStringLiteral(":addons_quantity");
    const QSqlDatabase db = SqliteService::db();
    try {
        UnitOfWork work(db);
        if (!work.isOpen()) throw SqlRunner::Error(work.lastError());
        SqlStatementCache& statements = quoteStatements();
        QSqlQuery& header = statements.get(db, kHeaderByNameSql);
        header.bindValue(customerIdName, quoteTextOrNull(quote.customerId));
        // A null name is stored as an empty text, while a null customer id or delivery number is
        // stored as NULL.
        header.bindValue(customerName, quote.customerName.isNull() ? kNoText : quote.customerName);
        header.bindValue(deliveryName, quoteTextOrNull(quote.deliveryNumber));
        header.bindValue(totalName, quote.totalAmount);
        header.bindValue(taxPercentName, quote.taxPercent);
        header.bindValue(discountPercentName, quote.discountPercent);
        header.bindValue(taxName, quote.taxAmount);
        header.bindValue(discountName, quote.discountAmount);
        header.bindValue(finalName, quote.finalAmount);
        header.bindValue(createdName, quoteCreatedAt());
        runBound(header, kHeaderByNameSql);
        // Read before any line is inserted: SQLite keeps the last row id per connection, so the
        // next insert would replace it.
        const qint64 quoteId = header.lastInsertId().toLongLong();
        writePoint("header");
        QSqlQuery& line = statements.get(db, kLineByNameSql);
        QSqlQuery& addon = statements.get(db, kAddonByNameSql);
        for (const NewQuoteLine& l : quote.lines) {
            // Qt keeps bound values between runs of a prepared query, so every placeholder is set
            // again for each line; one left out would repeat the previous line's value.
            line.bindValue(quoteIdName, quoteId);
            line.bindValue(productIdName, l.productId);
            line.bindValue(productName, l.productName);
            line.bindValue(quantityName, l.quantity);
            line.bindValue(unitPriceName, l.unitPrice);
            line.bindValue(totalPriceName, l.totalPrice);
            line.bindValue(unitName, l.unit.isNull() ? kNoText : l.unit);
            line.bindValue(addonsPriceName, l.addonsPrice);
            runBound(line, kLineByNameSql);
            // Taken before the add-ons are inserted, for the same reason as the quotation's id;
            // all add-ons of this line refer to it.
            const qint64 lineId = line.lastInsertId().toLongLong();
            writePoint("line");
            for (const InvoiceAddonsModel& a : l.addons) {
                addon.bindValue(detailName, lineId);
                addon.bindValue(addonName, a.addonsName);
                addon.bindValue(addonPriceName, a.addonsPrice);
                addon.bindValue(addonQuantityName, a.addonsQuantity);
                runBound(addon, kAddonByNameSql);
                writePoint("addon");
            }
        }
        // Only tax-inclusive quotations get a flag row; getQuoteHeader reads a missing row as 0.
        if (quote.taxInclusive)
            SqlRunner::exec(db, QStringLiteral("INSERT INTO ext_quote_flags (quote_id, tax_inclusive) VALUES (?, 1)"),
                            {quoteId});
        // The cart the quotation was made from is known as saved once this commits.
        CartMarks::record(db, CartMarks::Document::Quotation, quote.cartMark, quoteId);
        writePoint("before_commit");
        // A commit that fails returns false, and the throw turns it into the same error answer as
        // a failed insert.
        if (!work.commit()) throw SqlRunner::Error(work.lastError());
        writePoint("after_commit");
        return {{QStringLiteral("status"), QStringLiteral("success")}, {QStringLiteral("quote_id"), quoteId}};
    } catch (const SqlRunner::Error& e) {
        // This error carries its text as a QString, which is passed on as it is; other exceptions
        // give what(), read as UTF-8.
        return {{QStringLiteral("status"), QStringLiteral("error")}, {QStringLiteral("message"), e.message()}};
    } catch (const std::exception& e) {
        return {{QStringLiteral("status"), QStringLiteral("error")}, {QStringLiteral("message"), QString::fromUtf8(e.what())}};
    }
}

// Returns the quotation's columns plus tax_inclusive, or nothing both when the id is unknown and
// when the read fails. The LEFT JOIN keeps quotations that have no flag row.
std::optional<QVariantMap> LocalQuoteInvoiceData::getQuoteHeader(qint64 id) const {
    try {
        QSqlQuery& q = quoteStatements().run(SqliteService::db(), QStringLiteral("SELECT q.*, COALESCE(f.tax_inclusive, 0) AS tax_inclusive FROM quote_invoices q "
                                                                                    "LEFT JOIN ext_quote_flags f ON f.quote_id = q.id WHERE q.id = ?"),
                                                     {id});
        if (!q.next()) {
            // The statement stays in the cache, so it is finished on both ways out; otherwise it
            // would stay active and hold its read open.
            q.finish();
            return std::nullopt;
        }
        // Copied out before finish(), which gives up the result set.
        QVariantMap row = SqlRunner::row(q);
        q.finish();
        return row;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Adds to the header a "details" list of lines, each with its own "addons" list, all in id order.
// If any of the three reads fails, nothing is returned, so a caller does not get a quotation with
// some of its parts left out.
std::optional<QVariantMap> LocalQuoteInvoiceData::getQuoteWithDetails(qint64 id) const {
    std::optional<QVariantMap> quote = getQuoteHeader(id);
    if (!quote) return std::nullopt;
    try {
        const QSqlDatabase db = SqliteService::db();
        QSqlQuery& lines = quoteStatements().run(
            db, QStringLiteral("SELECT * FROM quote_invoice_details WHERE quote_id = ? ORDER BY id"), {id});
        QList<QVariantMap> lineRows = SqlRunner::rows(lines);
        lines.finish();
        // The add-ons of every line in one read, not one read per line.
        QSqlQuery& addons = quoteStatements().run(
            db,
            QStringLiteral("SELECT a.* FROM quote_invoice_addons a JOIN quote_invoice_details d "
                           "ON a.quote_detail_id = d.id WHERE d.quote_id = ? ORDER BY a.id"),
            {id});
        QHash<qint64, QVariantList> byLine;
        for (const QVariantMap& a : SqlRunner::rows(addons))
            byLine[a.value(QStringLiteral("quote_detail_id")).toLongLong()].append(a);
        addons.finish();
        QVariantList details;
        details.reserve(lineRows.size());
        for (QVariantMap& line : lineRows) {
            line.insert(QStringLiteral("addons"), byLine.value(line.value(QStringLiteral("id")).toLongLong()));
            details.append(line);
        }
        quote->insert(QStringLiteral("details"), details);
        return quote;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Sets the flag and the sales invoice's id in one UPDATE, so neither is stored without the other.
// It opens no unit of work: inside a transaction already open on this connection the mark commits
// or rolls back with it, otherwise it stands by itself.
QVariantMap LocalQuoteInvoiceData::convertQuoteToInvoice(qint64 id, qint64 salesInvoiceId) const {
    try {
        quoteStatements()
            .run(SqliteService::db(),
                 QStringLiteral("UPDATE quote_invoices SET converted_to_invoice = 1, sales_invoice_id = ? WHERE id = ?"),
                 {salesInvoiceId, id})
            .finish();
        writePoint("quote_mark");
        return {{QStringLiteral("status"), QStringLiteral("success")}};
    } catch (const SqlRunner::Error& e) {
        return {{QStringLiteral("status"), QStringLiteral("error")}, {QStringLiteral("message"), e.message()}};
    }
}

// True means the statement ran, so an id that matches no quotation also gives true. The reason for
// a failure goes only to the console.
bool LocalQuoteInvoiceData::deleteQuote(qint64 id) const {
    try {
        quoteStatements().run(SqliteService::db(), QStringLiteral("DELETE FROM quote_invoices WHERE id = ?"), {id}).finish();
        return true;
    } catch (const std::exception& e) {
        Console::print(QStringLiteral("⚠️ quotation not deleted: ") + QString::fromUtf8(e.what()));
        return false;
    }
}
