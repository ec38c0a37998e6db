/*
 * Serves the quotation cart from the company server: it loads the company and the customers, saves
 * a quotation and prepares a stored one for printing. A save goes through m_guard, which the
 * constructor equips with a way to fetch the quotation list, a reader for its rows and the words
 * for its questions, so that an attempt whose answer was lost can be looked up. company() hands
 * m_company to OnlineQuotePaper, and printed() later puts whatever it holds on the paper. Replies
 * that are refused or cannot be read come back as refused answers.
 */
#include "data/data_source/remote/online_quote_invoice_data/online_quote_cart_store.h"

#include "core/class/crud_outcome.h"
#include "core/constant/app_link.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/online_quote_invoice_data/online_quote_paper.h"
#include "data/data_source/remote/purchases_invoice_data/online_purchases_invoice_data.h"
#include "data/services/branch_manager.h"

#include <QJsonObject>

#include <exception>
#include <memory>

namespace {

// The guard and the unanswered case in save() take their words from this one object, so the
// question and the message agree. Being static, it outlasts each store that refers to it.
const OnlineSaleGuard::Wording& quoteWording() {
    // The texts are matched to their fields by position, Arabic first and English after it, so one
    // left out or swapped shifts those that follow. The numbered places must agree within a pair:
    // in the text with two times, %1 is the server's time and %2 this device's.
    static const OnlineSaleGuard::Wording w{
        "قد يكون عرض السعر محفوظًا", "The quotation may already be saved",
        "تعذّرت قراءة قائمة عروض الأسعار للتحقق منها. هل تحفظه كعرض سعر جديد؟",
        "The quotation list could not be read to check it. Save it as a new quotation?",
        "على الخادم عرض سعر بالمبلغ نفسه والعميل نفسه أنشأه هذا الجهاز منذ تلك المحاولة.",
        "It holds a quotation with the same amounts and customer that this device made since then.",
        "عرض السعر رقم %1 هو هذا العرض\nلا يُحفظ شيء آخر", "Quotation %1 is this one\nNothing more is saved",
        "حفظ كعرض سعر جديد\nيُحفظ عرض ثانٍ", "Save as a new quotation\nA second quotation is saved",
        "لم يصل رد الخادم؛ قد يكون عرض السعر محفوظًا", "The server did not answer; the quotation may already be saved",
        "تعذّرت قراءة رد الخادم (HTTP %1)؛ قد يكون عرض السعر محفوظًا",
        "The server's reply could not be read (HTTP %1); the quotation may already be saved",
        "تعذّر الاتصال بالخادم، ولم يصله شيء: لم يُحفظ عرض السعر، ويمكن إرساله مرة أخرى",
        "Could not connect to the server and nothing reached it: the quotation was not saved and can be sent again",
        "على الخادم عرض سعر بالمبلغ نفسه والعميل نفسه، أُنشئ في %1 بساعة الخادم، وأُرسلت المحاولة السابقة في %2 "
        "بساعة هذا الجهاز. قد يكون من جهاز آخر: تحقّق منه قبل الإجابة.",
        "It holds a quotation with the same amounts and customer, made at %1 by the server's clock; the last "
        "attempt was sent at %2 by this computer's. Another device may have made it: check it before you answer.",
        "على الخادم عرض السعر رقم %1 بالمبلغ نفسه والعميل نفسه. وقد أُعطي هذا الجهاز الرقم نفسه من قبل لعرض سعر "
        "سابق بالمبلغ نفسه: قد يكون ذلك العرض أو هذا. تحقّق منه قبل الإجابة.",
        "It holds quotation %1 with the same amounts and customer. This device was given that number before, "
        "for an earlier quotation with the same amounts: it may be that quotation or this one. Check it before "
        "you answer."};
    return w;
}

}  // namespace

OnlineQuoteCartStore::OnlineQuoteCartStore()
    : m_guard(
          [](const Crud::FormFields& f, QObject* r, Crud::Callback d) {
              // The post returns a plain map while the guard expects a CrudResult, so each reply
              // is wrapped as ok, even one that tells of a failure. Whether it really is a list is
              // judged by the reader below.
              OnlineQuoteInvoiceData::post(AppLink::getQuoteInvoices(), f, r,
                                           [d](const QVariantMap& reply) { d(CrudResult::ok(QJsonObject::fromVariantMap(reply))); });
          },
          [](const CrudResult& r) -> std::optional<QList<OnlineInvoiceRow>> {
              // No value means the list could not be read, which is not the same as an empty list.
              // Returning an empty one here would tell the guard that the earlier quotation is not
              // on the server.
              if (!CrudOutcome::isList(CrudOutcome::ofList(r))) return std::nullopt;
              // The purchase invoices' reader serves here too; the key tells it which field holds
              // the other party's name.
              return OnlinePurchasesInvoiceData::invoiceRows(r.data, QLatin1StringView("customer_name"));
          },
          kPendingKey, quoteWording()) {}

// Used for the customers' request and for the saved quotation alike, so a quotation is stored
// under the branch whose customers were offered.
QString OnlineQuoteCartStore::getCurrentBranchId() {
    return BranchManager::getSelectedBranchId().value_or(QStringLiteral("1"));
}

void OnlineQuoteCartStore::company(StoreReply<CompanyInfoModel> reply) { OnlineQuotePaper::company(&m_company, reply); }

void OnlineQuoteCartStore::customers(StoreReply<QList<CustomersModel>> reply) {
    OnlineQuoteInvoiceData::post(
        AppLink::viewCustomers(), {{QStringLiteral("branch_id"), getCurrentBranchId()}}, reply.receiver(),
        [reply](const QVariantMap& answer) {
            if (!CrudOutcome::succeeded(answer)) {
                const QString why = answer.value(QStringLiteral("message")).toString();
                Console::print(QStringLiteral("⚠️ quotation customers not loaded: ") + why);
                reply(StoreAnswer<QList<CustomersModel>>::refused(why));
                return;
            }
            QList<CustomersModel> read;
            // One customer that cannot be read refuses the whole list, and the rows read before it
            // are dropped, so the caller never gets a partial list that looks complete.
            try {
                for (const QVariant& v : answer.value(QStringLiteral("data")).toList())
                    read.append(CustomersModel::fromJson(v.toMap()));
            } catch (const std::exception& e) {
                Console::print(QStringLiteral("⚠️ quotation customers not read: ") + QString::fromUtf8(e.what()));
                reply(StoreAnswer<QList<CustomersModel>>::refused(QString::fromUtf8(e.what())));
                return;
            }
            reply(StoreAnswer<QList<CustomersModel>>::done(std::move(read)));
        });
}

// Puts the lines into the server's field names in their given order. Nothing is recalculated: the
// total and the add-ons' price must already be final in each line. A line without add-ons still
// carries "addons", as an empty list.
QVariantList OnlineQuoteCartStore::itemsOf(const QList<NewQuoteLine>& lines) {
    QVariantList out;
    out.reserve(lines.size());
    for (const NewQuoteLine& line : lines) {
        QVariantList addons;
        for (const InvoiceAddonsModel& a : line.addons)
            addons.append(QVariantMap{{QStringLiteral("addons_name"), a.addonsName},
                                      {QStringLiteral("addons_price"), a.addonsPrice},
                                      {QStringLiteral("addons_quantity"), a.addonsQuantity}});
        out.append(QVariantMap{
            {QStringLiteral("product_id"), line.productId},
            {QStringLiteral("product_name"), line.productName},
            {QStringLiteral("quantity"), line.quantity},
            {QStringLiteral("unit_price"), line.unitPrice},
            {QStringLiteral("total_price"), line.totalPrice},
            {QStringLiteral("unit"), line.unit},
            {QStringLiteral("addons"), addons},
            {QStringLiteral("addons_price"), line.addonsPrice},
        });
    }
    return out;
}

void OnlineQuoteCartStore::save(const QuoteToStore& quote, StoreReply<QString> reply) {
    OnlineQuoteInvoiceData::NewQuote q;
    q.branchId = getCurrentBranchId();
    q.customerId = quote.customerId;
    q.customerName = quote.customerName;
    q.deliveryNumber = quote.deliveryNumber;
    q.items = itemsOf(quote.lines);
    // Must run before the mark is built, because the mark copies the total, tax and final amounts
    // from q. Taken later, the mark would describe other amounts than the quotation that is sent.
    q.takeAmounts(quote);
    q.userId = prefs().getString(QStringLiteral("id"));
    // A quotation carries no payment method: the mark leaves it empty, as
    // the list's rows do.
    const OnlineSaleGuard::Mark mark{QDateTime(), q.branchId, q.totalAmount, q.taxAmount, q.finalAmount, QString(),
                                     q.customerName};
    const OnlineQuoteInvoiceData* data = &m_data;
    const OnlineSaleGuard* guard = &m_guard;
    // The sending step holds its own copy of q, so it does not depend on save() still running when
    // the guard calls it.
    m_guard.submit(
        mark, [data, q](QObject* receiver, OnlineSalesInvoiceData::SaleDone sent) { data->addQuote(q, receiver, std::move(sent)); },
        reply.receiver(), [guard, reply](const OnlineSaleGuard::Outcome& o) {
            // A receiver that is gone ends the matter before guard, a plain pointer into this
            // store, is touched.
            if (!reply.receiver()) return;
            using K = OnlineSaleGuard::Outcome::Kind;
            switch (o.kind) {
            case K::Saved:
                // Answering can bring the receiver's life to an end, which is why it is tested
                // again before the guard is used.
                reply(StoreAnswer<QString>::done(o.invoiceId));
                // The cart is gone (the success empties it at once); its mark goes after it.
                if (reply.receiver()) guard->clearPending();
                return;
            case K::Cancelled:
                // Empty tells the caller that nothing was saved and nothing went wrong. The mark
                // is not cleared here; in this callback only a saved quotation does that.
                reply(StoreAnswer<QString>::empty());
                return;
            // A credit limit gets no handling of its own and is shown like any other refusal, with
            // the outcome's message.
            case K::CreditLimit:
            case K::Refused:
                reply(StoreAnswer<QString>::refused(o.message));
                return;
            case K::NoAnswer:
                Console::print(QStringLiteral("⚠️ no answer to a quotation: ") + o.message);
                // The answer has the form of a refusal, but its words say what is known of the
                // attempt, including that the quotation may already be saved. The raw message goes
                // to the console only.
                reply(StoreAnswer<QString>::refused(OnlineSaleGuard::unreadText(o, quoteWording())));
                return;
            }
        });
}

void OnlineQuoteCartStore::printed(qint64 id, StoreReply<QuoteToPrint> reply) {
    // A pointer and not a copy: the company is read when the details arrive, so one loaded while
    // the request was under way is still used.
    const std::optional<CompanyInfoModel>* kept = &m_company;
    m_data.getQuoteDetails(id, reply.receiver(), [kept, reply](const QVariantMap& answer) {
        if (!reply.receiver()) return;
        std::optional<QuoteInvoiceModel> quote;
        if (CrudOutcome::succeeded(answer)) {
            try {
                quote = QuoteInvoiceModel::fromJson(answer.value(QStringLiteral("data")).toMap());
            } catch (const std::exception& e) {
                Console::print(QStringLiteral("⚠️ unreadable quotation: ") + QString::fromUtf8(e.what()));
            }
        }
        // A refused request and a quotation that could not be read meet here. In both cases the
        // user gets the reply's own message, which may be empty; the text of the exception goes to
        // the console only.
        if (!quote) {
            reply(StoreAnswer<QuoteToPrint>::refused(answer.value(QStringLiteral("message")).toString()));
            return;
        }
        // The company is passed on as it stands and may be absent, since this method does not load
        // it.
        OnlineQuotePaper::withLogo({*quote, *kept, std::nullopt}, reply);
    });
}
