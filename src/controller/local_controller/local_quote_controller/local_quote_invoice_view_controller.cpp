#include "controller/local_controller/local_quote_controller/local_quote_invoice_view_controller.h"

#include "core/class/crud_outcome.h"
#include "data/data_source/local/company_info/local_company_info_data.h"
#include "data/domain/sales/sale_completion.h"
#include "core/class/custom_default_dialogs.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/error_log_service.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "core/services/permission_service.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/unit_of_work.h"
#include "core/services/sqlite_service.h"
#include "documents/quote_print/quote_document.h"
#include "zatca_settings/services/zatca_main_service.h"

#include <QSqlQuery>

#include <exception>

namespace {

std::optional<qint64> localWholeNumber(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    bool ok = false;
    const qint64 v = text->trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

std::optional<QuoteInvoiceModel> quoteOf(const std::optional<QVariantMap>& row) {
    if (!row) return std::nullopt;
    try {
        return QuoteInvoiceModel::fromJson(*row);
    } catch (const std::exception& e) {
        Console::print(QStringLiteral("⚠️ unreadable quotation: ") + QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

}  // namespace

LocalQuoteInvoiceViewControllerImp::LocalQuoteInvoiceViewControllerImp(QObject* parent)
    : QuoteRegisterController(parent) {}

void LocalQuoteInvoiceViewControllerImp::onInit() { getData(); }

void LocalQuoteInvoiceViewControllerImp::getData() {
    if (statusRequest == StatusRequest::none) statusRequest = StatusRequest::loading;
    Q_EMIT changed();
    // A count and the first page: the rows the list shows are read as it
    // asks for them.
    setRows(allQuotes, QString());
    if (!allQuotes.lastError().isEmpty()) {
        Console::print(QStringLiteral("⚠️ quotations not read: ") + allQuotes.lastError());
        allQuotes.setRows({});
    }
    if (takeLists()) {
        // The newest is selected with its lines: a pane that shows its header
        // and totals shows what they add up, before any tap.
        selectedIndex = 0;
        selectedQuote = quoteOf(m_store.getQuoteWithDetails(allQuotes.first().id));
    }
    statusRequest = StatusRequest::success;
    Q_EMIT changed();
}

void LocalQuoteInvoiceViewControllerImp::setRows(SqlPagedRows<QuoteRegisterRow>& rows, const QString& search) {
    QSqlDatabase db = SqliteService::db();
    rows.setQuery(db, LocalQuoteInvoiceData::registerQuery(db, search), &LocalQuoteInvoiceData::registerRow,
                  [](const QuoteRegisterRow& r) { return r.id; });
    // The first page read now, once for both lists.
    rows.isEmpty();
}

void LocalQuoteInvoiceViewControllerImp::filterByInvoiceNumber(const QString& text) {
    setRows(filteredQuotes, text);
    Q_EMIT changed();
}

void LocalQuoteInvoiceViewControllerImp::selectQuote(int position) {
    if (position < 0 || position >= filteredQuotes.size()) return;
    selectedIndex = position;
    selectedQuote = quoteOf(m_store.getQuoteHeader(filteredQuotes.at(position).id));
    Q_EMIT changed();
}

void LocalQuoteInvoiceViewControllerImp::loadQuoteDetails(qint64 id) {
    const std::optional<QuoteInvoiceModel> quote = quoteOf(m_store.getQuoteWithDetails(id));
    if (!quote) return;
    selectedQuote = quote;
    Q_EMIT changed();
}

void LocalQuoteInvoiceViewControllerImp::reprintQuote(const QuoteInvoiceModel& given) {
    if (isLoading) return;
    isLoading = true;
    Q_EMIT changed();
    QuoteInvoiceModel quote = given;
    if (quote.lines().isEmpty() && quote.id)
        if (const std::optional<QuoteInvoiceModel> full = quoteOf(m_store.getQuoteWithDetails(*quote.id))) quote = *full;
    printQuoteDocument(QuoteDocument::data(quote, LocalCompanyInfoData::readableCompanyRecord(), true,
                                           QuoteDocument::localDate(quote.createdAt)));
}

void LocalQuoteInvoiceViewControllerImp::deleteQuote(qint64 id) {
    if (!PermissionService::guard(PermissionService::can(QStringLiteral("can_delete_invoice")))) return;
    if (!m_store.deleteQuote(id)) return;
    getData();
    CustomDefaultDialogs::success(txt("113"), arEn("تم حذف عرض السعر بنجاح", "Quote deleted successfully"));
}

LocalQuoteInvoiceViewControllerImp::Conversion LocalQuoteInvoiceViewControllerImp::convertInOneCommit(
    qint64 quoteId, const QString& paymentType, const QString& paymentMethod, const QString& userId,
    std::optional<qint64> costCenterId) {
    Conversion out;
    UnitOfWork work(SqliteService::db());
    if (!work.isOpen()) {
        out.error = work.lastError();
        return out;
    }
    const LocalQuoteInvoiceData store;
    // Read inside the write: a second conversion that started from a stale
    // screen finds the mark the first one left.
    const std::optional<QuoteInvoiceModel> quote = quoteOf(store.getQuoteWithDetails(quoteId));
    if (!quote) {
        out.notFound = true;
        out.error = arEn("لم يتم العثور على تفاصيل عرض السعر", "Quote details not found");
        return out;
    }
    out.quote = *quote;
    if (quote->isConverted()) {
        out.alreadyConverted = true;
        out.salesInvoiceId = quote->salesInvoiceId;
        return out;
    }
    out.lines = invoiceLines(soldLines(*quote, quote->lines()));

    SaleToCommit sale;
    sale.customerId = quote->customerId && !quote->customerId->isEmpty() ? QVariant(*quote->customerId) : QVariant();
    sale.deliveryNumber = quote->deliveryNumber ? QVariant(*quote->deliveryNumber) : QVariant();
    sale.lines = SaleLine::listFromJson(out.lines);
    sale.paymentKind = paymentType;
    sale.paymentMethod = paymentMethod;
    sale.takeAmounts(*quote);
    sale.taxInclusive = soldWithTaxIncluded(*quote);
    sale.userId = userId;
    sale.post = FeaturesHelper::journalAutoSales() && prefs().getBool(QStringLiteral("journal_on_invoice"), true);
    sale.costCenterId = costCenterId;
    sale.postingCustomerId = localWholeNumber(quote->customerId);
    // As at the till: a card payment reaches the bank, not the cash box.
    sale.postingMethod = paymentMethod == QLatin1String("deferred")        ? QStringLiteral("deferred")
                         : paymentType == QLatin1String("network_payment") ? QStringLiteral("bank")
                                                                           : QStringLiteral("cash");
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
    LocalQuoteInvoiceData::writePoint("before_commit");
    if (!work.commit()) {
        out.error = work.lastError();
        return out;
    }
    out.converted = true;
    out.invoiceId = QString::number(result.invoiceId);
    return out;
}

void LocalQuoteInvoiceViewControllerImp::convertToSalesInvoice(std::function<void()> closeDialog,
                                                               const QuoteInvoiceModel& quote,
                                                               const QString& paymentType,
                                                               const QString& paymentMethod) {
    if (isConverting || !mayConvert(quote)) return;
    setConverting(true);
    try {
        const QString userId = prefs().getString(QStringLiteral("id"));
        if (userId.isEmpty()) {
            CustomDefaultDialogs::error(txt("105"), txt("695"), QStringLiteral("695"));
            setConverting(false);
            return;
        }
        const Conversion c =
            convertInOneCommit(quote.id.value_or(0), paymentType, paymentMethod, userId, defaultCostCenterId);
        if (c.alreadyConverted) {
            warnConverted(c.salesInvoiceId);
            getData();
            setConverting(false);
            return;
        }
        if (!c.converted) {
            ErrorLogService::logError(QStringLiteral("LocalQuoteInvoiceView.convert"), c.error);
            CustomDefaultDialogs::error(c.notFound ? arEn("خطأ", "Error") : txt("105"), c.error, QStringLiteral("177"));
            setConverting(false);
            return;
        }
        _sendConvertedInvoiceToZatca(c.invoiceId, c.lines, c.quote);
        getData();
        if (closeDialog) closeDialog();
        showConverted(quote.id.value_or(0), c.invoiceId);
    } catch (const std::exception& e) {
        CustomDefaultDialogs::error(txt("105"), QString::fromUtf8(e.what()));
    }
    setConverting(false);
}

ZatcaSendInput LocalQuoteInvoiceViewControllerImp::eInvoiceOf(const QString& invoiceId, const QVariantList& lines,
                                                             const QuoteInvoiceModel& quote) {
    ZatcaSendInput input;
    input.customerName = quote.customerName.value_or(QString());
    input.invoiceId = invoiceId;
    input.invoiceType = quote.customerId && !quote.customerId->isEmpty() ? QStringLiteral("standard")
                                                                         : QStringLiteral("simplified");
    input.items = SaleLine::listFromJson(lines);
    // What the invoice was sold for without its tax, as at the till: after
    // the discount.
    input.netAmount = quote.finalAmount - quote.taxAmount;
    input.vatAmount = quote.taxAmount;
    return input;
}

void LocalQuoteInvoiceViewControllerImp::_sendConvertedInvoiceToZatca(const QString& invoiceId,
                                                                      const QVariantList& lines,
                                                                      const QuoteInvoiceModel& quote) {
    try {
        ZatcaMainService* service = ZatcaMainService::linkedAndActive();
        if (!service) return;
        // The service records a failed sending and queues it for retry.
        service->sendInvoice(eInvoiceOf(invoiceId, lines, quote), this, [](const ZatcaSendResult&) {});
    } catch (const std::exception& e) {
        Console::print(QStringLiteral("⚠️ ZATCA: ") + QString::fromUtf8(e.what()));
    }
}
