/*
 * Serves the quotation cart from the local database, calling each reply before the method returns.
 * A save copies the cart's quotation into a NewQuote, lets createQuote write it, and answers with
 * the new id as text. That id is what printed takes to read the stored quotation back.
 */
#include "data/data_source/local/local_quote_invoice_data/local_quote_cart_store.h"

#include "core/class/crud_outcome.h"
#include "core/functions/console_print.h"
#include "data/data_source/local/company_info/local_company_info_data.h"
#include "data/data_source/local/parties/local_customers_data.h"

#include <exception>

void LocalQuoteCartStore::customers(StoreReply<QList<CustomersModel>> reply) {
    // Filled inside the try but answered after it, so an exception thrown by the reply itself is
    // not taken for a failed read and answered twice.
    QList<CustomersModel> read;
    try {
        for (const QVariantMap& row : LocalCustomersData().getByName()) read.append(CustomersModel::fromJson(row));
    } catch (const std::exception& e) {
        Console::print(QStringLiteral("⚠️ quotation customers not read: ") + QString::fromUtf8(e.what()));
        reply(StoreAnswer<QList<CustomersModel>>::refused(QString::fromUtf8(e.what())));
        return;
    }
    reply(StoreAnswer<QList<CustomersModel>>::done(std::move(read)));
}

void LocalQuoteCartStore::save(const QuoteToStore& quote, StoreReply<QString> reply) {
    QVariantMap stored;
    try {
        LocalQuoteInvoiceData::NewQuote q;
        if (quote.customerId) q.customerId = *quote.customerId;
        q.customerName = quote.customerName;
        if (quote.deliveryNumber) q.deliveryNumber = *quote.deliveryNumber;
        q.takeAmounts(quote);
        q.lines = quote.lines;
        q.cartMark = m_cartMark.forDocument();
        q.taxInclusive = quote.taxInclusive;
        stored = m_data.createQuote(q);
    } catch (const std::exception& e) {
        reply(StoreAnswer<QString>::refused(QString::fromUtf8(e.what())));
        return;
    }
    // createQuote reports a failed write in the map it returns, so the status is checked here as
    // well as the exceptions above.
    if (!CrudOutcome::meansSuccess(CrudOutcome::word(stored))) {
        reply(StoreAnswer<QString>::refused(stored.value(QStringLiteral("message")).toString()));
        return;
    }
    reply(StoreAnswer<QString>::done(stored.value(QStringLiteral("quote_id")).toString()));
}

void LocalQuoteCartStore::printed(qint64 id, StoreReply<QuoteToPrint> reply) {
    const std::optional<QVariantMap> row = m_data.getQuoteWithDetails(id);
    std::optional<QuoteInvoiceModel> quote;
    try {
        if (row) quote = QuoteInvoiceModel::fromJson(*row);
    } catch (const std::exception& e) {
        Console::print(QStringLiteral("⚠️ unreadable quotation: ") + QString::fromUtf8(e.what()));
    }
    // A missing row and a row that fromJson cannot read end here alike, as a refusal without
    // words.
    if (!quote) {
        reply(StoreAnswer<QuoteToPrint>::refused({}));
        return;
    }
    reply(StoreAnswer<QuoteToPrint>::done({*quote, LocalCompanyInfoData::readableCompanyRecord(), std::nullopt}));
}
