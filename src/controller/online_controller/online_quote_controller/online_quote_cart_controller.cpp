/*
 * Connects the quotation cart to the company server: it loads the company and the branch's
 * customers, stores a quotation and prints a stored one. Storing goes through a guard that keeps a
 * mark of the attempt under its own key, so an attempt without an answer can be looked up before
 * another is sent. The guard's outcome is turned into the status map that the base cart expects.
 * Printing reads the quotation back from the server and adds the company information held here,
 * with its logo if there is one.
 */
#include "controller/online_controller/online_quote_controller/online_quote_cart_controller.h"

#include "data/services/branch_manager.h"
#include "core/class/crud_outcome.h"
#include "core/constant/app_link.h"
#include "core/functions/console_print.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/company_info/company_info_remote.h"
#include "data/data_source/remote/purchases_invoice_data/online_purchases_invoice_data.h"
#include "documents/print/document_print_helper.h"
#include "documents/quote_print/quote_document.h"

#include <QJsonObject>
#include <QPointer>

#include <exception>

namespace {

// The texts are built at the first call and kept for the program's life, so the returned reference
// stays valid. They are set by position in Arabic and English pairs: adding, dropping or moving
// one shifts the meaning of those after it. The %1 and %2 marks are filled in later and must stay
// in both languages of a pair.
const OnlineSaleGuard::Wording& quoteWording() {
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

OnlineQuoteCartController::OnlineQuoteCartController(QObject* parent)
    : QuoteCartController(parent),
      m_guard(
          [](const Crud::FormFields& f, QObject* r, Crud::Callback d) {
              // Whatever the server replied is wrapped as an ok result here; the reader below
              // judges whether it really is a list.
              OnlineQuoteInvoiceData::post(AppLink::getQuoteInvoices(), f, r,
                                           [d](const QVariantMap& reply) { d(CrudResult::ok(QJsonObject::fromVariantMap(reply))); });
          },
          [](const CrudResult& r) -> std::optional<QList<OnlineInvoiceRow>> {
              // No value means the list could not be read, which differs from an empty list: the
              // first leaves open whether the quotation was saved, the second shows that none is
              // held.
              if (!CrudOutcome::isList(CrudOutcome::ofList(r))) return std::nullopt;
              return OnlinePurchasesInvoiceData::invoiceRows(r.data, QLatin1StringView("customer_name"));
          },
          kPendingKey, quoteWording()) {}

void OnlineQuoteCartController::onInit() {
    loadCompanyInfo();
    _loadCartFromPrefs();
    _loadCustomers();
}

QString OnlineQuoteCartController::getCurrentBranchId() {
    return BranchManager::getSelectedBranchId().value_or(QStringLiteral("1"));
}

// A failure is printed to the console and leaves companyInfo as it was, so the cart stays usable
// and a quotation can be printed without the company.
void OnlineQuoteCartController::loadCompanyInfo() {
    QPointer<OnlineQuoteCartController> self(this);
    CompanyInfoRemote::viewCompanyInfo(this, [self](const std::optional<CompanyInfoModel>& info, const QString& error) {
        if (!self) return;
        if (info) self->companyInfo = info;
        else Console::print(QStringLiteral("⚠️ company information not loaded: ") + error);
    });
}

void OnlineQuoteCartController::_loadCustomers() {
    QPointer<OnlineQuoteCartController> self(this);
    OnlineQuoteInvoiceData::post(
        AppLink::viewCustomers(),
        {{QStringLiteral("branch_id"), getCurrentBranchId()}}, this, [self](const QVariantMap& reply) {
            if (!self) return;
            if (!CrudOutcome::succeeded(reply)) {
                Console::print(QStringLiteral("⚠️ quotation customers not loaded: ") +
                               reply.value(QStringLiteral("message")).toString());
                return;
            }
            // The customers are read into a local list and handed over once the last record is
            // read. If the 30th of 50 records throws, none of the 50 is taken and the earlier
            // customers stay.
            QList<CustomersModel> read;
            try {
                for (const QVariant& v : reply.value(QStringLiteral("data")).toList())
                    read.append(CustomersModel::fromJson(v.toMap()));
            } catch (const std::exception& e) {
                Console::print(QStringLiteral("⚠️ quotation customers not read: ") + QString::fromUtf8(e.what()));
                return;
            }
            self->customers = std::move(read);
            Q_EMIT self->changed();
        });
}

// Reports through done with a "status" of success (with quote_id) or cancelled, or with an error
// map that carries the reason. The branch, the user and the lines are copied into q, so later
// changes to the cart do not alter what is sent.
void OnlineQuoteCartController::_store(const QuoteToStore& quote, std::function<void(const QVariantMap&)> done) {
    OnlineQuoteInvoiceData::NewQuote q;
    q.branchId = getCurrentBranchId();
    q.customerId = quote.customerId;
    q.customerName = quote.customerName;
    q.deliveryNumber = quote.deliveryNumber;
    q.items = itemsOf(quote.lines);
    // The mark below copies the three amounts from q, so they must be taken first. With the order
    // reversed the mark would not match the quotation that was sent.
    q.takeAmounts(quote);
    q.userId = prefs().getString(QStringLiteral("id"));
    // A quotation carries no payment method: the mark leaves it empty, as
    // the list's rows do.
    const OnlineSaleGuard::Mark mark{QDateTime(), q.branchId, q.totalAmount, q.taxAmount, q.finalAmount, QString(),
                                     q.customerName};
    // Points to a member, so it stays valid as long as the controller does; q is copied into the
    // sending function.
    const OnlineQuoteInvoiceData* data = &m_data;
    QPointer<OnlineQuoteCartController> self(this);
    m_guard.submit(
        mark, [data, q](QObject* receiver, OnlineSalesInvoiceData::SaleDone sent) { data->addQuote(q, receiver, std::move(sent)); },
        this, [self, done](const OnlineSaleGuard::Outcome& o) {
            if (!self) return;
            using K = OnlineSaleGuard::Outcome::Kind;
            const auto error = [](const QString& why) { return OnlineQuoteInvoiceData::errorMap(why); };
            switch (o.kind) {
            case K::Saved:
                // done runs the caller's code, which might end in the destruction of this
                // controller; self is therefore tested again before the mark is cleared.
                done({{QStringLiteral("status"), QStringLiteral("success")}, {QStringLiteral("quote_id"), o.invoiceId}});
                // The cart is gone (the success empties it at once); its mark goes after it.
                if (self) self->m_guard.clearPending();
                return;
            // Neither a cancel nor the outcomes below clear the mark here; this handler does so
            // for a saved quotation alone.
            case K::Cancelled:
                done({{QStringLiteral("status"), QStringLiteral("cancelled")}});
                return;
            case K::CreditLimit:
            case K::Refused:
                done(error(o.message));
                return;
            case K::NoAnswer:
                // The raw reason goes to the console, while the user gets the wording for
                // quotations, which says whether the quotation may already be saved.
                Console::print(QStringLiteral("⚠️ no answer to a quotation: ") + o.message);
                done(error(OnlineSaleGuard::unreadText(o, quoteWording())));
                return;
            }
        });
}

// Works in three steps: fetch the quotation, fetch the logo if the company has one, print. done
// receives a failure if the quotation cannot be had, and otherwise the result of the print.
void OnlineQuoteCartController::_printStored(qint64 id, std::function<void(const PrintOutcome&)> done) {
    QPointer<OnlineQuoteCartController> self(this);
    m_data.getQuoteDetails(id, this, [self, done](const QVariantMap& reply) {
        if (!self) return;
        // Stays empty both when the server refuses and when the record cannot be read, so the two
        // cases share the failure below.
        std::optional<QuoteInvoiceModel> quote;
        if (CrudOutcome::succeeded(reply)) {
            try {
                quote = QuoteInvoiceModel::fromJson(reply.value(QStringLiteral("data")).toMap());
            } catch (const std::exception& e) {
                Console::print(QStringLiteral("⚠️ unreadable quotation: ") + QString::fromUtf8(e.what()));
            }
        }
        if (!quote) {
            // A reply that succeeded but could not be read may carry no message; the general text
            // then stands in for it.
            const QString why = reply.value(QStringLiteral("message")).toString();
            done(PrintOutcome::failure(
                why.isEmpty() ? translateDatabase("لم يتم العثور على عرض السعر", "Quotation not found") : why));
            return;
        }
        // The company and the quotation are copied into the print function, which may run only
        // after the logo has arrived. It does not touch the controller, and a later change of
        // companyInfo does not reach this printout.
        const std::optional<CompanyInfoModel> company = self->companyInfo;
        const QString logo = self->companyInfo ? self->companyInfo->logo.value_or(QString()) : QString();
        const QuoteInvoiceModel printed = *quote;
        const auto print = [printed, company, done](const QByteArray& bytes) {
            DocumentPrintHelper::printDocument(
                QuoteDocument::data(printed, company, false, QuoteDocument::onlineDate(printed.createdAt),
                                    bytes.isEmpty() ? std::nullopt : std::optional<QByteArray>(bytes)),
                done);
        };
        if (logo.isEmpty()) {
            print({});
            return;
        }
        // An error text from the logo request is ignored: empty bytes print the quotation without
        // a logo.
        CompanyInfoRemote::loadLogo(logo, self, [print](const QByteArray& bytes, const QString&) { print(bytes); });
    });
}

// An id of "42" gives "Quote Number: #42" in English.
QString OnlineQuoteCartController::_numberLine(const QString& id) const {
    return translateDatabase("عرض السعر رقم: #", "Quote Number: #") + id;
}
