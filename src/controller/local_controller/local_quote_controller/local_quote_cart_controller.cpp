#include "controller/local_controller/local_quote_controller/local_quote_cart_controller.h"

#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "data/data_source/local/company_info/local_company_info_data.h"
#include "data/data_source/local/parties/local_customers_data.h"
#include "documents/print/document_print_helper.h"
#include "documents/quote_print/quote_document.h"

#include <exception>

LocalQuoteCartController::LocalQuoteCartController(QObject* parent) : QuoteCartController(parent) {}

void LocalQuoteCartController::onInit() {
    const std::optional<QString> saved = m_cartMark.takeStored();
    _loadCartFromPrefs();
    if (saved) StoredCartMark::tellSavedAlready(CartMarks::Document::Quotation, *saved);
    _loadCustomers();
}

void LocalQuoteCartController::_loadCustomers() {
    QList<CustomersModel> read;
    try {
        for (const QVariantMap& row : LocalCustomersData().getByName()) read.append(CustomersModel::fromJson(row));
    } catch (const std::exception& e) {
        Console::print(QStringLiteral("⚠️ quotation customers not read: ") + QString::fromUtf8(e.what()));
        return;
    }
    customers = std::move(read);
    Q_EMIT changed();
}

void LocalQuoteCartController::_store(const QuoteToStore& quote, std::function<void(const QVariantMap&)> done) {
    QVariantMap reply;
    try {
        LocalQuoteInvoiceData::NewQuote q;
        if (quote.customerId) q.customerId = *quote.customerId;
        q.customerName = quote.customerName;
        if (quote.deliveryNumber) q.deliveryNumber = *quote.deliveryNumber;
        q.takeAmounts(quote);
        q.lines = quote.lines;
        q.cartMark = m_cartMark.forDocument();
        q.taxInclusive = quote.taxInclusive;
        reply = m_data.createQuote(q);
    } catch (const std::exception& e) {
        reply = {{QStringLiteral("status"), QStringLiteral("error")},
                 {QStringLiteral("message"), QString::fromUtf8(e.what())}};
    }
    done(reply);
}

void LocalQuoteCartController::_printStored(qint64 id, std::function<void(const PrintOutcome&)> done) {
    const std::optional<QVariantMap> row = m_data.getQuoteWithDetails(id);
    std::optional<QuoteInvoiceModel> quote;
    try {
        if (row) quote = QuoteInvoiceModel::fromJson(*row);
    } catch (const std::exception& e) {
        Console::print(QStringLiteral("⚠️ unreadable quotation: ") + QString::fromUtf8(e.what()));
    }
    if (!quote) {
        done(PrintOutcome::failure(translateDatabase("لم يتم العثور على عرض السعر", "Quotation not found")));
        return;
    }
    DocumentPrintHelper::printDocument(QuoteDocument::data(*quote, LocalCompanyInfoData::readableCompanyRecord(), true,
                                                           QuoteDocument::localDate(quote->createdAt)),
                                       std::move(done));
}

QString LocalQuoteCartController::_numberLine(const QString& id) const {
    return translateDatabase("عرض السعر رقم: #", "Quote #: #") + id;
}
