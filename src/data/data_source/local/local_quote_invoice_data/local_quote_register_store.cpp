/*
 * Connects the register's reply-based store to the synchronous SQL layer, so reply has already run
 * when a method returns. The list and the search hand a query to the paged rows, while the calls
 * for a single quotation turn a row map into a model through quoteOf. A conversion first looks for
 * a signed-in user, then lets convertInOneCommit do the reading and writing, and finally turns its
 * Conversion record into an answer.
 */
#include "data/data_source/local/local_quote_invoice_data/local_quote_register_store.h"

#include "core/class/crud_outcome.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/error_log_service.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "core/services/sqlite/unit_of_work.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/company_info/local_company_info_data.h"
#include "data/domain/sales/quote_sale.h"
#include "data/domain/sales/sale_completion.h"

#include <QSqlQuery>

#include <exception>

namespace {

// Blanks at the ends are ignored but the rest must be a whole number: " 12 " gives 12, while "",
// "12a" and "1.5" give nullopt.
std::optional<qint64> localWholeNumber(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    bool ok = false;
    const qint64 v = text->trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

// No row and a row that fromJson throws on both come out as nullopt, so callers treat them alike;
// only the second leaves a line on the console.
std::optional<QuoteInvoiceModel> quoteOf(const std::optional<QVariantMap>& row) {
    if (!row) return std::nullopt;
    try {
        return QuoteInvoiceModel::fromJson(*row);
    } catch (const std::exception& e) {
        Console::print(QStringLiteral("⚠️ unreadable quotation: ") + QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

// The title and key travel in the answer's value, so a refused conversion still has a value worth
// reading.
StoreAnswer<QuoteConversion> refusedAs(const QString& why, const QString& title, const QString& key) {
    StoreAnswer<QuoteConversion> a = StoreAnswer<QuoteConversion>::refused(why);
    a.value.errorTitle = title;
    a.value.errorKey = key;
    return a;
}

}  // namespace

LocalQuoteRegisterStore::LocalQuoteRegisterStore() = default;
LocalQuoteRegisterStore::~LocalQuoteRegisterStore() = default;

void LocalQuoteRegisterStore::setRows(SqlPagedRows<QuoteRegisterRow>& rows, const QString& search) {
    QSqlDatabase db = SqliteService::db();
    // The query and the rows must use the same handle, because registerQuery adds its case-folding
    // function to that one connection.
    rows.setQuery(db, LocalQuoteInvoiceData::registerQuery(db, search), &LocalQuoteInvoiceData::registerRow,
                  [](const QuoteRegisterRow& r) { return r.id; });
    // The first page read now, once for both lists.
    rows.isEmpty();
}

// The branch is ignored, and the reply carries no quotations of its own: what the list shows comes
// through rows.
void LocalQuoteRegisterStore::list(const std::optional<QString>&, SqlPagedRows<QuoteRegisterRow>& rows,
                                   StoreReply<QList<QuoteInvoiceModel>> reply) {
    // A count and the first page: the rows the list shows are read as it
    // asks for them.
    setRows(rows, QString());
    // The first page was read inside setRows, so a failing query is already known here. It ends as
    // an empty list with a successful reply, and the reason goes to the console.
    if (!rows.lastError().isEmpty()) {
        Console::print(QStringLiteral("⚠️ quotations not read: ") + rows.lastError());
        rows.setRows({});
    }
    reply(StoreAnswer<QList<QuoteInvoiceModel>>::done());
}

// There is no reply here, so a failed search can be seen only in the rows' lastError().
void LocalQuoteRegisterStore::search(const QString& text, SqlPagedRows<QuoteRegisterRow>& rows) { setRows(rows, text); }

std::optional<QuoteInvoiceModel> LocalQuoteRegisterStore::header(qint64 id) const {
    return quoteOf(m_data.getQuoteHeader(id));
}

void LocalQuoteRegisterStore::details(qint64 id, StoreReply<QuoteInvoiceModel> reply) {
    const std::optional<QuoteInvoiceModel> quote = quoteOf(m_data.getQuoteWithDetails(id));
    if (!quote) {
        // The refusal has no text, whether the quotation is missing, unreadable or the read
        // failed.
        reply(StoreAnswer<QuoteInvoiceModel>::refused({}));
        return;
    }
    reply(StoreAnswer<QuoteInvoiceModel>::done(*quote));
}

void LocalQuoteRegisterStore::reprinted(const QuoteInvoiceModel& given, StoreReply<QuoteToPrint> reply) {
    QuoteInvoiceModel quote = given;
    // A quotation that already has lines is printed as given. One with an id but no lines is read
    // in full, and if that read fails it goes on without lines rather than being refused.
    if (quote.lines().isEmpty() && quote.id)
        if (const std::optional<QuoteInvoiceModel> full = quoteOf(m_data.getQuoteWithDetails(*quote.id))) quote = *full;
    reply(StoreAnswer<QuoteToPrint>::done({quote, LocalCompanyInfoData::readableCompanyRecord(), std::nullopt}));
}

void LocalQuoteRegisterStore::remove(qint64 id, StoreReply<> reply) {
    if (!m_data.deleteQuote(id)) {
        reply(StoreAnswer<>::refused({}));
        return;
    }
    reply(StoreAnswer<>::done());
}

// Each return before the commit leaves the unit uncommitted, so a failure after the sale also
// takes back the invoice. Callers have to look at alreadyConverted as well as converted, because
// an earlier conversion returns with converted false and an empty error.
LocalQuoteRegisterStore::Conversion LocalQuoteRegisterStore::convertInOneCommit(qint64 quoteId,
                                                                              const QString& paymentType,
                                                                              const QString& paymentMethod,
                                                                              const QString& userId,
                                                                              std::optional<qint64> costCenterId) {
    Conversion out;
    UnitOfWork work(SqliteService::db());
    if (!work.isOpen()) {
        out.error = work.lastError();
        return out;
    }
    // This method is static and cannot reach m_data, so it makes its own.
    const LocalQuoteInvoiceData store;
    // Read inside the write: a second conversion that started from a stale
    // screen finds the mark the first one left.
    const std::optional<QuoteInvoiceModel> quote = quoteOf(store.getQuoteWithDetails(quoteId));
    if (!quote) {
        out.notFound = true;
        out.error = QuoteSale::arEn("لم يتم العثور على تفاصيل عرض السعر", "Quote details not found");
        return out;
    }
    out.quote = *quote;
    // Tested before anything is written: a repeated conversion gets the earlier invoice's id and
    // creates no second sale.
    if (quote->isConverted()) {
        out.alreadyConverted = true;
        out.salesInvoiceId = quote->salesInvoiceId;
        return out;
    }
    out.lines = QuoteSale::invoiceLines(QuoteSale::soldLines(*quote, quote->lines()));

    SaleToCommit sale;
    // A missing or empty customer id becomes a null value, not an empty text.
    sale.customerId = quote->customerId && !quote->customerId->isEmpty() ? QVariant(*quote->customerId) : QVariant();
    sale.deliveryNumber = quote->deliveryNumber ? QVariant(*quote->deliveryNumber) : QVariant();
    sale.lines = SaleLine::listFromJson(out.lines);
    sale.paymentKind = paymentType;
    sale.paymentMethod = paymentMethod;
    sale.takeAmounts(*quote);
    sale.taxInclusive = QuoteSale::soldWithTaxIncluded(*quote);
    sale.userId = userId;
    // Posting needs both the feature and the preference; a preference that was never set counts as
    // on.
    sale.post = FeaturesHelper::journalAutoSales() && prefs().getBool(QStringLiteral("journal_on_invoice"), true);
    sale.costCenterId = costCenterId;
    // The sale keeps the customer id as text, while the posting takes it as a number, or nothing
    // when the text is not one.
    sale.postingCustomerId = localWholeNumber(quote->customerId);
    // As at the till: a card payment reaches the bank, not the cash box.
    sale.postingMethod = paymentMethod == QLatin1String("deferred")        ? QStringLiteral("deferred")
                         : paymentType == QLatin1String("network_payment") ? QStringLiteral("bank")
                                                                           : QStringLiteral("cash");
    // The sale comes before the mark because the mark records the id of the new invoice.
    const SaleCommitResult result = SaleCompletion::commit(sale);
    if (!result.saved()) {
        out.error = result.message.isEmpty() ? txt("177") : result.message;
        return out;
    }
    const QVariantMap mark = store.convertQuoteToInvoice(quoteId, result.invoiceId);
    if (!CrudOutcome::succeeded(mark)) {
        out.error = mark.value(QStringLiteral("message")).toString();
        return out;
    }
    // At this point the sale and the mark are both written but not yet committed.
    LocalQuoteInvoiceData::writePoint("before_commit");
    if (!work.commit()) {
        out.error = work.lastError();
        return out;
    }
    out.converted = true;
    out.invoiceId = QString::number(result.invoiceId);
    return out;
}

// An exception on the way, from the reads or the sale, becomes a refusal with its text and no key,
// so the caller still gets an answer.
void LocalQuoteRegisterStore::convert(const QuoteInvoiceModel& quote, const QuoteConversionTerms& terms,
                                      StoreReply<QuoteConversion> reply) {
    try {
        const QString userId = prefs().getString(QStringLiteral("id"));
        if (userId.isEmpty()) {
            reply(refusedAs(txt("695"), {}, QStringLiteral("695")));
            return;
        }
        // Only the id is taken from the given quotation; its amounts and lines are read again. One
        // without an id is looked up as 0, which ends as not found when no row has that id.
        const Conversion c = convertInOneCommit(quote.id.value_or(0), terms.paymentType, terms.paymentMethod, userId,
                                                terms.costCenterId);
        // Must come before the test of converted, which is false here too and would report a
        // failure with an empty text. An earlier conversion is answered as done, with that
        // invoice's id.
        if (c.alreadyConverted) {
            QuoteConversion earlier;
            earlier.alreadyConverted = true;
            earlier.salesInvoiceId = c.salesInvoiceId;
            reply(StoreAnswer<QuoteConversion>::done(earlier));
            return;
        }
        if (!c.converted) {
            ErrorLogService::logError(QStringLiteral("LocalQuoteInvoiceView.convert"), c.error);
            // Only a quotation that was not found gets a title of its own; the key is the same for
            // each failure of the conversion.
            reply(refusedAs(c.error, c.notFound ? QuoteSale::arEn("خطأ", "Error") : QString(), QStringLiteral("177")));
            return;
        }
        QuoteConversion made;
        made.invoiceId = c.invoiceId;
        made.quote = c.quote;
        // These are the sold lines of the quotation as re-read, not the invoice maps held in
        // c.lines.
        made.lines = QuoteSale::soldLines(c.quote, c.quote.lines());
        reply(StoreAnswer<QuoteConversion>::done(made));
    } catch (const std::exception& e) {
        reply(refusedAs(QString::fromUtf8(e.what()), {}, {}));
    }
}
