#include "data/data_source/local/sales/local_sales_cart_store.h"

#include "core/class/crud_outcome.h"
#include "core/functions/console_print.h"
#include "core/functions/json_read.h"
#include "core/functions/latin_digits.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "data/data_source/local/company_info/local_company_info_data.h"
#include "data/data_source/local/sales/local_sales_invoice_data.h"


namespace {

std::optional<qint64> wholeNumber(const QString& text) { return typedWholeNumber(text); }

// Whether this sale posts its entry as it is saved.
bool salePostsEntry() {
    return FeaturesHelper::journalAutoSales() && prefs().getBool(QStringLiteral("journal_on_invoice"), true);
}

// The money side of the sale's entry: on credit, to the bank, or to the cash box.
QString postingMethodOf(const QString& paymentMethod, const QString& paymentKind) {
    if (paymentMethod == QLatin1String("deferred")) return QStringLiteral("deferred");
    return paymentKind == QLatin1String("network_payment") ? QStringLiteral("bank") : QStringLiteral("cash");
}

// The words and dialog of a sale that was not written; the cart keeps the sale.
template <class T>
StoreAnswer<T> refusalOf(SaleRefusal why, const QString& message, T value) {
    const auto refused = [&value](const QString& title, const QString& key, const QString& words) {
        value.notice = SaleNotice{title, key};
        return StoreAnswer<T>{StoreOutcome::refused, value, words};
    };
    switch (why) {
    case SaleRefusal::None:
        break;
    case SaleRefusal::CompanyIncomplete:
        return refused(
            translateDatabase("خطأ", "Error"), {},
            translateDatabase("يجب إدخال معلومات الشركة (الاسم والرقم الضريبي) قبل إنشاء الفواتير. الرجاء إدخالها من "
                              "إعدادات معلومات الشركة.",
                              "Please enter company information (name and tax number) before creating invoices."));
    case SaleRefusal::NoActiveBank:
        // A card sale's entry goes to an active bank; without one the sale
        // could only be rolled back.
        return refused(txt("105"), QStringLiteral("7500"),
                       txt("7500").arg(txt("1969") + QStringLiteral(" › ") + txt("1971")));
    case SaleRefusal::EntryFailed:
        return refused(txt("105"), {},
                       translateDatabase("تعذّر إنشاء القيد المحاسبي وتمّ التراجع عن الفاتورة. الرجاء المحاولة مجدداً.",
                                         "Could not create the accounting entry; the invoice was rolled back. Please "
                                         "try again."));
    case SaleRefusal::Store:
        Console::print(message);
        return refused(txt("105"), QStringLiteral("177"), message.isEmpty() ? txt("177") : message);
    }
    return StoreAnswer<T>::done(value);
}

}  // namespace

QVariantMap LocalSalesCartStore::companyShown(const std::optional<CompanyInfoModel>&) {
    if (!m_companyRow) m_companyRow = LocalCompanyInfoData::readableCompanyRow();
    return *m_companyRow;
}

void LocalSalesCartStore::returnCredit(const QString& returnNumber, StoreReply<ReturnCredit> reply) {
    const QVariantMap found = LocalSalesInvoiceData().getExchangeReturnAmount(returnNumber);
    if (found.value(QStringLiteral("not_found")).toBool()) {
        reply({StoreOutcome::refused, ReturnCredit{{}, QStringLiteral("606")}, txt("606")});
        return;
    }
    if (!CrudOutcome::succeeded(found)) {
        reply({StoreOutcome::refused, ReturnCredit{}, txt("607")});
        return;
    }
    reply(StoreAnswer<ReturnCredit>::done(
        {JsonRead::realText(JsonRead::safeDouble(found.value(QStringLiteral("data")))), {}}));
}

void LocalSalesCartStore::checkBeforeSave(const SaleDraft& draft, StoreReply<SaleAdmitted> reply) {
    std::optional<SaleCredit> credit;
    if (draft.paymentMethod == QLatin1String("deferred") && draft.customer) {
        const std::optional<qint64> id = wholeNumber(draft.customer->id.value_or(QString()));
        if (id)
            credit = SaleCredit{*id, typedNumberOr0(draft.customer->creditLimit.value_or(QStringLiteral("0"))),
                                draft.finalAmount};
    }
    m_admission = SaleCompletion::admit(salePostsEntry(), postingMethodOf(draft.paymentMethod, draft.paymentKind), credit);
    // Said before anything is written or asked, the cart kept.
    if (!m_admission->admitted()) {
        reply(refusalOf(m_admission->refusal, QString(), SaleAdmitted{}));
        return;
    }
    SaleAdmitted admitted;
    admitted.overLimit = m_admission->overCreditLimit();
    admitted.balance = m_admission->customerBalance.value_or(0.0);
    admitted.limit = m_admission->creditLimit;
    reply(StoreAnswer<SaleAdmitted>::done(admitted));
}

void LocalSalesCartStore::add(const SaleDraft& draft, StoreReply<SaleAdded> reply) {
    const std::optional<CustomersModel>& customer = draft.customer;
    SaleToCommit sale;
    sale.customerId = customer && customer->id ? QVariant(*customer->id) : QVariant();
    sale.deliveryNumber = draft.deliveryNumber.isEmpty() ? QVariant() : QVariant(draft.deliveryNumber);
    sale.lines = draft.lines;
    sale.paymentKind = draft.paymentKind;
    sale.paymentMethod = draft.paymentMethod;
    // The discount percent that was applied: one outside 0 to 100 discounted nothing.
    sale.takeAmounts(draft);
    sale.userId = prefs().getString(QStringLiteral("id"));
    sale.exchangeAmount = draft.exchangeAmount;
    sale.exchangeInvoiceId = draft.exchangeInvoiceId;
    sale.taxInclusive = draft.taxInclusive;
    sale.post = salePostsEntry();
    sale.costCenterId = draft.costCenterId;
    sale.postingCustomerId = customer ? wholeNumber(customer->id.value_or(QString())) : std::nullopt;
    sale.postingMethod = postingMethodOf(draft.paymentMethod, draft.paymentKind);
    sale.postingExchangeAmount = draft.paymentKind == QLatin1String("exchange_payment") ? draft.exchangeAmount : 0.0;
    // The transaction records the cart's mark with the invoice: a cart found
    // at the next start with its mark on an invoice was sold already.
    sale.cartMark = draft.cartMark;
    const SaleCommitResult result = SaleCompletion::commit(m_admission.value_or(SaleAdmission{}), sale);
    if (!result.saved()) {
        reply(refusalOf(result.refusal, result.message, SaleAdded{}));
        return;
    }
    // The committed sale with what only the till knows: the customer, the
    // tax switch and the cash received and given back.
    SaleAdded added;
    added.sale = result.sale;
    added.sale.customer = customer;
    added.sale.taxEnabled = draft.taxEnabled;
    added.sale.receivedAmount = draft.receivedAmount;
    added.sale.changeAmount = draft.changeAmount;
    reply(StoreAnswer<SaleAdded>::done(added));
}
