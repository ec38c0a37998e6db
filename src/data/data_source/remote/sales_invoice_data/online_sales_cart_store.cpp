/*
 * Carries a till sale to the company server and turns what comes back into the answers the cart
 * expects. A draft is checked by checkBeforeSave, turned into request values by inputOf and into a
 * printable record by savedOf, then add submits it through m_guard. add also keeps the input and
 * the cost center in m_sent and m_sentCenter, which bookJournal reads, so the journal must be
 * booked after its own sale and before the next add. Return credits and the company record are
 * fetched apart from that path.
 */
#include "data/data_source/remote/sales_invoice_data/online_sales_cart_store.h"

#include "core/class/crud.h"
#include "core/class/crud_outcome.h"
#include "core/constant/app_link.h"
#include "core/functions/app_clock.h"
#include "core/functions/console_print.h"
#include "core/functions/document_totals.h"
#include "core/functions/json_read.h"
#include "core/functions/kill_points.h"
#include "core/functions/latin_digits.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/company_info/company_info_remote.h"
#include "data/data_source/remote/journal_summary/online_journal_entry_helper.h"
#include "data/services/branch_manager.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <utility>

namespace {

std::optional<qint64> onlineWholeNumber(const QString& text) { return typedWholeNumber(text); }

// Gives an empty string both for a sale without a customer and for a customer whose field is
// unset, so callers need no check of their own.
QString customerField(const SavedSale& sale, std::optional<QString> CustomersModel::*field) {
    return sale.customer ? ((*sale.customer).*field).value_or(QString()) : QString();
}

// why is the text to show; key travels inside the otherwise empty credit.
StoreAnswer<ReturnCredit> creditRefused(const QString& why, const QString& key = {}) {
    return {StoreOutcome::refused, ReturnCredit{{}, key}, why};
}

// The title and key go into the notice and the reason into the answer's own text. The closing
// false says that the sale was not cancelled.
StoreAnswer<SaleAdded> saleRefused(const QString& title, const QString& why, const QString& key = {}) {
    return {StoreOutcome::refused, SaleAdded{{}, SaleNotice{title, key}, false}, why};
}

}  // namespace

// m_guard is given the address of m_data, so m_data must stay declared before it in the class:
// members are built in that order and destroyed in reverse.
OnlineSalesCartStore::OnlineSalesCartStore() : m_data(Crud::get()), m_guard(&m_data, kPendingKey) {}

QString OnlineSalesCartStore::currentBranchId() {
    return BranchManager::getSelectedBranchId().value_or(QStringLiteral("1"));
}

void OnlineSalesCartStore::reached(const QString& step) const { KillPoints::pass(KillPoints::Store::OnlineSales, step); }

void OnlineSalesCartStore::companyInfo(StoreReply<CompanyInfoModel> reply) {
    CompanyInfoRemote::viewCompanyInfo(std::move(reply));
}

QVariantMap OnlineSalesCartStore::companyShown(const std::optional<CompanyInfoModel>& loaded) {
    if (!loaded) return {};
    // The server stores only a file name, which is joined to the image address. An empty name
    // stays empty, so no address ending in "/logo/" is handed out.
    const QString logo = loaded->logo.value_or(QString());
    return {{QStringLiteral("name_ar"), loaded->nameAr.value_or(QString())},
            {QStringLiteral("name_en"), loaded->nameEn.value_or(QString())},
            {QStringLiteral("logo"), logo.isEmpty() ? QString() : AppLink::imageStatic() + QStringLiteral("/logo/") + logo}};
}

void OnlineSalesCartStore::returnCredit(const QString& returnNumber, StoreReply<ReturnCredit> reply) {
    // The number goes as one query value, whatever the cashier typed.
    const QString url = AppLink::getReturnInvoiceAmount() + QStringLiteral("?invoice_id=") +
                        QString::fromLatin1(QUrl::toPercentEncoding(returnNumber));
    CompanyInfoRemote::get(url, reply.receiver(), [reply](const CompanyGetResult& r) {
        // Transport errors are logged in detail, but the cashier gets the same general text as for
        // an unreadable body.
        if (!r.error.isEmpty()) {
            Console::print(QStringLiteral("⚠️ return amount: ") + r.error);
            reply(creditRefused(txt("607")));
            return;
        }
        QJsonParseError err{};
        const QJsonDocument doc = QJsonDocument::fromJson(Crud::jsonBytes(r.body, "application/json"), &err);
        if (err.error != QJsonParseError::NoError || !doc.isObject()) {
            reply(creditRefused(txt("607")));
            return;
        }
        const QJsonObject o = doc.object();
        // Success alone is not enough: without data that is present and not null there is no
        // credit to read, and the reply is handled as a refusal.
        if (CrudOutcome::succeeded(o) && o.contains(QStringLiteral("data")) && !o.value(QStringLiteral("data")).isNull()) {
            // The amount is read through a variant, so it may come as a number or as text, and is
            // handed on as text.
            const QJsonValue amount = o.value(QStringLiteral("data")).toObject().value(QStringLiteral("final_return_amount"));
            reply(StoreAnswer<ReturnCredit>::done({JsonRead::realText(JsonRead::finiteDouble(amount.toVariant())), {}}));
            return;
        }
        // The server's message is preferred as the text, while the key stays "606" either way.
        const QString message = o.value(QStringLiteral("message")).toString();
        reply(creditRefused(message.isEmpty() ? txt("606") : message, QStringLiteral("606")));
    });
}

void OnlineSalesCartStore::checkBeforeSave(const SaleDraft& draft, StoreReply<SaleAdmitted> reply) {
    // currentBranchId gives "1" both when branch 1 is chosen and when none is, so
    // hasSelectedBranch is needed to tell the two apart.
    if (currentBranchId() == QLatin1String("1") && !BranchManager::hasSelectedBranch()) {
        reply({StoreOutcome::refused, SaleAdmitted{SaleNotice{txt("105"), QStringLiteral("1351")}}, txt("1351")});
        return;
    }
    // Past the limit only a credit sale for a customer with one, by the
    // balance the customer's record came with.
    SaleAdmitted admitted;
    // Going over the limit does not refuse the sale here; the answer is still done, with the
    // figures for the caller to act on. With a limit of 1000 and a balance of 900, a sale of 150
    // makes 1050 and is flagged, while one of 100 reaches exactly 1000 and passes. A limit of 0,
    // or none, is not checked.
    if (draft.paymentMethod == QLatin1String("deferred") && draft.customer) {
        const double limit = typedNumberOr0(draft.customer->creditLimit.value_or(QString()));
        const double balance = typedNumberOr0(draft.customer->balance.value_or(QString()));
        if (limit > 0 && balance + draft.finalAmount > limit) {
            admitted.overLimit = true;
            admitted.balance = balance;
            admitted.limit = limit;
        }
    }
    reply(StoreAnswer<SaleAdmitted>::done(admitted));
}

OnlineSaleInput OnlineSalesCartStore::inputOf(const SaleDraft& draft) {
    OnlineSaleInput in;
    in.branchId = currentBranchId();
    in.userId = prefs().getString(QStringLiteral("id"));
    in.takeAmounts(draft, draft.taxPercentText, draft.discountPercentText);
    in.paymentMethod = draft.paymentMethod;
    in.paymentKind = draft.paymentKind;
    in.deliveryNumber = draft.deliveryNumber;
    in.lines.reserve(draft.items.size());
    for (const CartItemsModel& line : draft.items) {
        OnlineSaleLine l;
        l.productId = line.items.itemsId.value_or(QString());
        // The name is sent in one language only, picked by translateDatabase from the Arabic and
        // English names.
        l.productName = translateDatabase(line.items.itemsNameAr.value_or(QString()), line.items.itemsNameEn.value_or(QString()));
        l.quantity = line.quantity;
        l.unitPrice = line.price;
        l.totalPrice = DocumentTotals::lineAmount(line.total());
        l.unit = line.unit.value_or(QString());
        l.addons = line.selectedAddons;
        l.addonsPrice = line.addonsTotal;
        in.lines.append(l);
    }
    in.exchangeAmount = draft.exchangeAmount;
    in.exchangeInvoiceId = draft.exchangeInvoiceId;
    // Read at the moment of sending, so a changed setting applies from the next sale.
    in.allowNegativeStock = prefs().getBool(QStringLiteral("allow_negative_stock"), false);
    if (draft.customer) {
        in.customerId = draft.customer->id.value_or(QString());
        in.customerName = draft.customer->name.value_or(QString());
    }
    return in;
}

// The payment and exchange values come from the input that is sent, so the record agrees with the
// request; the rest comes from the draft.
SavedSale OnlineSalesCartStore::savedOf(const SaleDraft& draft, const OnlineSaleInput& in) {
    SavedSale sale;
    // The six amounts the request sends, the rate as typed.
    sale.takeAmounts(draft);
    // Each line with its category: the kept record prints department copies.
    sale.lines = draft.linesWithCategory;
    sale.customer = draft.customer;
    sale.paymentMethod = in.paymentMethod;
    sale.paymentKind = in.paymentKind;
    sale.deliveryNumber = in.deliveryNumber;
    sale.taxEnabled = draft.taxEnabled;
    sale.taxInclusive = draft.taxInclusive;
    sale.receivedAmount = draft.receivedAmount;
    sale.changeAmount = draft.changeAmount;
    sale.exchangeAmount = in.exchangeAmount;
    sale.company = draft.company;
    // The record is kept and printed, neither of which needs the mail password. sale.company is a
    // copy, so the draft keeps its own.
    if (sale.company) sale.company->emailPassword.reset();
    return sale;
}

void OnlineSalesCartStore::add(const SaleDraft& draft, StoreReply<SaleAdded> reply) {
    const OnlineSaleInput input = inputOf(draft);
    // Overwritten by every sale, even one that is refused later.
    m_sent = input;
    m_sentCenter = draft.costCenterId;
    // Everything after an accepted sale works on this record: the cashier
    // may not change the cart meanwhile, but nothing relies on that.
    const SavedSale sale = savedOf(draft, input);
    // Copied out because draft is only a reference and may be gone when the answer arrives.
    const bool printing = draft.printing;
    m_guard.submit(input, reply.receiver(), [this, reply, sale, printing](const OnlineSaleGuard::Outcome& o) {
        // With the receiver gone there is nobody to answer, so the outcome is dropped before any
        // step is marked.
        if (!reply.receiver()) return;
        reached(QStringLiteral("sale_answered"));
        using K = OnlineSaleGuard::Outcome::Kind;
        if (!printing) {
            Console::print(QStringLiteral("📡 Sale status: ") + QString::number(o.httpStatus));
            Console::print(QStringLiteral("📄 Sale body: ") + QString::fromUtf8(o.body));
        }
        switch (o.kind) {
        case K::Saved: {
            SaleAdded added{sale, {}, false};
            // A number that is not whole becomes 0 in the record; the sale still counts as saved.
            added.sale.invoiceId = onlineWholeNumber(o.invoiceId).value_or(0);
            // The server answers no time of its own: the record holds the
            // moment it accepted the sale.
            added.sale.createdAt = AppClock::now().toString(Qt::ISODateWithMs);
            reply(StoreAnswer<SaleAdded>::done(added));
            return;
        }
        case K::Cancelled:
            // The true flag marks a cancelled send, which carries no title or reason to show.
            reply({StoreOutcome::refused, SaleAdded{{}, {}, true}, {}});
            return;
        case K::CreditLimit:
            reply(saleRefused(translateDatabase("تجاوز حدّ الائتمان", "Credit Limit Exceeded"),
                              translateDatabase("العميل تجاوز حدّ الائتمان ولا تملك صلاحية التجاوز.",
                                                "Customer exceeded credit limit and you lack override permission.")));
            return;
        case K::Refused:
            reply(saleRefused(txt("105"), o.message.isEmpty() ? txt("177") : o.message, QStringLiteral("177")));
            return;
        case K::NoAnswer:
            Console::print(QStringLiteral("⚠️ no answer to a sale: ") + o.message);
            // Unsure, not refused: the server may have recorded the sale although no readable
            // answer came.
            reply({StoreOutcome::unsure, SaleAdded{{}, SaleNotice{txt("105"), {}}, false}, OnlineSaleGuard::unreadText(o)});
            return;
        }
    });
}

// reply is called only when the posting fails. A summary that is posted, switched off or already
// booked gives no answer, so a caller must not wait for one.
void OnlineSalesCartStore::bookJournal(const SavedSale& sale, StoreReply<> reply) {
    const QString invoiceId = sale.invoiceNumber();
    // A number this till booked already (a retry's answer that takes the
    // server's invoice as this sale) gets no second summary.
    if (!FeaturesHelper::journalAutoSales() || !prefs().getBool(QStringLiteral("journal_on_invoice"), true) ||
        !m_guard.bookOnce(invoiceId))
        return;
    // Stays unset without a customer, and also when the customer's id is not a whole number.
    const std::optional<qint64> customerId =
        sale.customer ? onlineWholeNumber(customerField(sale, &CustomersModel::id)) : std::nullopt;
    // An exchange amount left in the record counts only when the sale was paid by exchange.
    const double exchange = sale.paymentKind == QLatin1String("exchange_payment") ? sale.exchangeAmount : 0.0;
    OnlineJournalEntryHelper::createSalesInvoiceEntry(
        m_sent.branchId, m_sentCenter, customerId, invoiceId, sale.paymentMethod, m_sent.userId, sale.totalAmount,
        sale.taxAmount, sale.finalAmount, reply.receiver(),
        [invoiceId, reply](const OnlineJournalEntryHelper::Outcome& o) {
            if (o.ok) {
                Console::print(QStringLiteral("✅ journal summary posted for invoice ") + invoiceId);
                return;
            }
            // Told once (the dialog logs it); the sale stands and nothing is retried.
            reply(StoreAnswer<>::refused(translateDatabase("تم حفظ الفاتورة رقم %1 ولكن لم يُسجَّل قيدها المحاسبي: %2",
                                                           "Invoice %1 was saved, but its journal entry was not posted: %2")
                                             .arg(invoiceId, o.error)));
        },
        exchange);
}
