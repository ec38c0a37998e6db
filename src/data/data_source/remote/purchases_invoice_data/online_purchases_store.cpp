/*
 * Carries a purchase from the entry page to the company server and reports each step as a store
 * answer. checkBeforeSave tests the branch and the cash box, add sends the invoice through the
 * retry guard, and bookJournal posts the accounting summary of a saved invoice under the number
 * the server gave. The guard is shared state: it compares a purchase with the server's invoice
 * list and also decides whether a number may be booked. Branch and user are read from the current
 * selection and settings at each call, not kept in the store.
 */
#include "data/data_source/remote/purchases_invoice_data/online_purchases_store.h"

#include "core/class/crud_outcome.h"
#include "core/functions/app_clock.h"
#include "core/functions/console_print.h"
#include "core/functions/json_read.h"
#include "core/functions/kill_points.h"
#include "core/functions/latin_digits.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/services/features_helper.h"
#include "core/services/my_services.h"
#include "data/data_source/remote/company_info/company_info_remote.h"
#include "data/data_source/remote/journal_summary/online_journal_entry_helper.h"
#include "data/data_source/remote/treasury/online_treasury_data.h"
#include "data/model/default_cash_holder.h"
#include "data/services/branch_manager.h"

#include <QJsonArray>
#include <QJsonObject>

#include <utility>

namespace {

// The default cash box's balance in the server's list of boxes; nullopt
// when the list cannot be read or holds no box.
std::optional<double> defaultBoxBalanceOf(const CrudResult& r) {
    // An unknown balance must stay apart from a balance of zero: checkBeforeSave lets a purchase
    // pass on nullopt, while zero would refuse any purchase with a positive amount.
    if (!CrudOutcome::accepted(r) || !r.data.value(QStringLiteral("data")).isArray()) return std::nullopt;
    const QJsonArray boxes = r.data.value(QStringLiteral("data")).toArray();
    const qsizetype at = DefaultCashHolder::indexIn(boxes);
    const QJsonObject chosen = at < 0 ? QJsonObject() : boxes.at(at).toObject();
    if (chosen.isEmpty()) return std::nullopt;
    return JsonRead::finiteDouble(chosen.value(QStringLiteral("current_balance")).toVariant());
}

// Arabic is chosen for the language code "ar" alone; any other language gets the English text.
QString purchaseText(const char* ar, const char* en) {
    return MyTranslation::currentLanguage() == QLatin1String("ar") ? QString::fromUtf8(ar) : QString::fromUtf8(en);
}

// Used by both the balance refresh and the check before saving, so the two ask the server for the
// same list of boxes.
Crud::FormFields boxFields(const QString& branchId) {
    return {{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))},
            {QStringLiteral("branch_id"), branchId}};
}

// The texts are matched to the guard's fields by position, in pairs of Arabic then English, so a
// text added, dropped or moved shifts the ones after it. Both languages of a pair need the same %1
// and %2 marks. The object is static, so the returned reference stays valid for the whole run.
const OnlineSaleGuard::Wording& purchaseWording() {
    static const OnlineSaleGuard::Wording w{
        "قد تكون الفاتورة محفوظة", "The invoice may already be saved",
        "تعذّرت قراءة قائمة فواتير المشتريات للتحقق منها. هل تحفظها كفاتورة مشتريات جديدة؟",
        "The purchase invoice list could not be read to check it. Save it as a new purchase?",
        "على الخادم فاتورة مشتريات بالمبلغ نفسه وطريقة الدفع والمورد نفسيهما أنشأها هذا الجهاز منذ تلك المحاولة.",
        "It holds a purchase invoice with the same amounts, payment method and supplier that this device made "
        "since then.",
        "الفاتورة رقم %1 هي هذه المشتريات\nلا يُحفظ شيء آخر", "Invoice %1 is this purchase\nNothing more is saved",
        "حفظ كفاتورة جديدة\nتُحفظ فاتورة ثانية", "Save as a new purchase\nA second invoice is saved",
        "لم يصل رد الخادم؛ قد تكون الفاتورة محفوظة", "The server did not answer; the invoice may already be saved",
        "تعذّرت قراءة رد الخادم (HTTP %1)؛ قد تكون الفاتورة محفوظة",
        "The server's reply could not be read (HTTP %1); the invoice may already be saved",
        "تعذّر الاتصال بالخادم، ولم يصله شيء: لم تُحفظ الفاتورة، ويمكن إرسالها مرة أخرى",
        "Could not connect to the server and nothing reached it: the invoice was not saved and can be sent again",
        "على الخادم فاتورة مشتريات بالمبلغ نفسه وطريقة الدفع والمورد نفسيهما، أُنشئت في %1 بساعة الخادم، "
        "وأُرسلت المحاولة السابقة في %2 بساعة هذا الجهاز. قد تكون من جهاز آخر: تحقّق منها قبل الإجابة.",
        "It holds a purchase invoice with the same amounts, payment method and supplier, made at %1 by the "
        "server's clock; the last attempt was sent at %2 by this computer's. Another device may have made it: "
        "check it before you answer.",
        "على الخادم فاتورة المشتريات رقم %1 بالمبلغ نفسه وطريقة الدفع والمورد نفسيهما. وقد أُعطي هذا الجهاز "
        "الرقم نفسه من قبل لفاتورة مشتريات سابقة بالمبلغ نفسه: قد تكون تلك أو هذه. تحقّق منها قبل الإجابة.",
        "It holds purchase invoice %1 with the same amounts, payment method and supplier. This device was given "
        "that number before, for an earlier purchase with the same amounts: it may be that purchase or this one. "
        "Check it before you answer."};
    return w;
}

// A refusal has no invoice number and no time. The key, when given, names the translated message
// beside the text, and the false flag says that the user did not cancel.
StoreAnswer<PurchaseSaved> refusedWith(const QString& why, const QString& key = {}) {
    return {StoreOutcome::refused, PurchaseSaved{{}, {}, key, false}, why};
}

}  // namespace

// The guard is given two functions: one fetches the invoice list, the other turns the reply into
// rows. The first captures this, so the store has to stay at its address and outlive the guard's
// requests.
OnlinePurchasesStore::OnlinePurchasesStore()
    : m_data(Crud::get()),
      m_guard(
          [this](const Crud::FormFields& f, QObject* r, Crud::Callback d) { m_data.getAllInvoices(f, r, std::move(d)); },
          [](const CrudResult& r) -> std::optional<QList<OnlineInvoiceRow>> {
              // Nullopt means the list could not be read, and an empty list means that no invoice
              // is there. Returning an empty list for a failed reply would make the guard believe
              // that the earlier attempt was not saved.
              if (!CrudOutcome::isList(CrudOutcome::ofList(r))) return std::nullopt;
              return OnlinePurchasesInvoiceData::invoiceRows(r.data);
          },
          kPendingKey, purchaseWording()) {}

// Falls back to branch "1" when none is selected, so the result alone does not show whether a
// branch was chosen; checkBeforeSave asks hasSelectedBranch for that.
QString OnlinePurchasesStore::currentBranchId() {
    return BranchManager::getSelectedBranchId().value_or(QStringLiteral("1"));
}

void OnlinePurchasesStore::reached(const QString& step) const {
    KillPoints::pass(KillPoints::Store::OnlinePurchases, step);
}

void OnlinePurchasesStore::companyInfo(StoreReply<CompanyInfoModel> reply) {
    CompanyInfoRemote::viewCompanyInfo(std::move(reply));
}

// Answers done even when the list could not be read, so the outcome says that the request has
// ended, not that a balance is known.
void OnlinePurchasesStore::refreshPayingBox(StoreReply<> reply) {
    OnlineTreasuryData(Crud::get()).getData(boxFields(currentBranchId()), reply.receiver(), [this, reply](const CrudResult& r) {
        if (!reply.receiver()) return;
        // Overwrites the earlier balance in every case: after an unreadable reply the box is
        // unknown rather than showing an old amount.
        m_payingBox = defaultBoxBalanceOf(r);
        reply(StoreAnswer<>::done());
    });
}

// Answers done when the purchase may go on, or refused with a title and a text. It sends no
// invoice and leaves the stored paying box as it was.
void OnlinePurchasesStore::checkBeforeSave(bool print, const QString& paymentMethod, double finalAmount,
                                           StoreReply<PurchaseNotice> reply) {
    const QString branchId = currentBranchId();
    // Both tests are needed: "1" may be the fallback or a branch that was really selected, and
    // only the fallback is refused. The print flag changes the wording of the refusal, not the
    // decision.
    if (branchId == QLatin1String("1") && !BranchManager::hasSelectedBranch()) {
        if (print)
            reply({StoreOutcome::refused, PurchaseNotice{txt("105"), QStringLiteral("1351")}, txt("1351")});
        else
            reply({StoreOutcome::refused, PurchaseNotice{purchaseText("خطأ", "Error"), {}},
                   purchaseText("لم يتم تعيين فرع. يرجى الاتصال بالمدير.",
                                "No branch assigned. Please contact the administrator.")});
        return;
    }
    // The decisions from here on go through this one function, so the "cash_box_checked" step is
    // passed before the page hears the answer. The branch refusal above returns earlier and does
    // not pass it.
    const auto decided = [this, reply](StoreAnswer<PurchaseNotice> answer) {
        reached(QStringLiteral("cash_box_checked"));
        reply(std::move(answer));
    };
    // A deferred purchase, or a setting that allows a negative balance, makes the cash box
    // irrelevant, so the server is not asked.
    if (prefs().getBool(QStringLiteral("allow_negative_balance"), false) || paymentMethod == QLatin1String("deferred")) {
        decided(StoreAnswer<PurchaseNotice>::done());
        return;
    }
    OnlineTreasuryData(Crud::get()).getData(boxFields(branchId), reply.receiver(), [finalAmount, decided](const CrudResult& r) {
        // A list that cannot be read never blocks a purchase.
        const std::optional<double> held = defaultBoxBalanceOf(r);
        // A balance equal to the amount is enough: 100 held covers 100, while 99.5 held against
        // 100 is refused and the message shows the 99.5.
        if (!held || *held >= finalAmount) {
            decided(StoreAnswer<PurchaseNotice>::done());
            return;
        }
        decided({StoreOutcome::refused, PurchaseNotice{txt("105"), {}},
                 Money::shortBalanceText(Money::Source::CashBox, *held)});
    });
}

// Copies the draft into plain values together with the current branch and user, so later changes
// to the page or the selection do not reach a request that is already prepared.
OnlinePurchaseInput OnlinePurchasesStore::inputOf(const PurchaseDraft& draft) {
    OnlinePurchaseInput in;
    in.branchId = currentBranchId();
    in.userId = prefs().getString(QStringLiteral("id"));
    in.takeAmounts(draft, draft.taxPercentText, draft.discountPercentText);
    in.paymentMethod = draft.paymentMethod;
    in.lines.reserve(draft.lines.size());
    for (const PurchaseDraftLine& line : draft.lines) {
        OnlinePurchaseLine l;
        l.productId = line.productId;
        l.productName = line.productName;
        l.quantity = line.quantity;
        l.unitPrice = line.unitPrice;
        l.totalPrice = line.totalPrice;
        l.unit = line.unit;
        in.lines.append(l);
    }
    // A chosen supplier without an id gives an empty text here, not an unset id, so its field is
    // still sent. With no supplier at all the id stays unset and the field is left out.
    if (draft.supplier) {
        in.supplierId = draft.supplier->id.value_or(QString());
        in.supplierName = draft.supplier->name.value_or(QString());
    }
    return in;
}

void OnlinePurchasesStore::add(const PurchaseDraft& draft, StoreReply<PurchaseSaved> reply) {
    const OnlinePurchaseInput input = inputOf(draft);
    // The mark is built from the same input that is sent, so the guard compares the server's
    // invoices with exactly the amounts, payment method and supplier of this request.
    const OnlineSaleGuard::Mark mark{QDateTime(), input.branchId, input.totalAmount, input.taxAmount,
                                     input.finalAmount, input.paymentMethod, input.supplierName};
    // The sending function holds this pointer into the store, so the store must still exist when
    // the guard calls it.
    OnlinePurchasesInvoiceData* data = &m_data;
    m_guard.submit(
        mark,
        [data, input](QObject* receiver, OnlineSalesInvoiceData::SaleDone done) {
            data->addPurchaseInvoice(input, receiver, std::move(done));
        },
        reply.receiver(), [this, reply](const OnlineSaleGuard::Outcome& o) {
            if (!reply.receiver()) return;
            reached(QStringLiteral("answered"));
            Console::print(QStringLiteral("📄 Purchase body: ") + QString::fromUtf8(o.body));
            using K = OnlineSaleGuard::Outcome::Kind;
            switch (o.kind) {
            case K::Saved:
                if (o.invoiceId.isEmpty()) {
                    reply(refusedWith(purchaseText("ردّ الخادم بلا رقم فاتورة", "The server answered without an invoice number")));
                    return;
                }
                // The server answers no time of its own: its acceptance is the invoice's moment.
                reply(StoreAnswer<PurchaseSaved>::done({o.invoiceId, AppClock::now(), {}, false}));
                return;
            // Cancelling is a refusal without a text; the last flag, set to true, is what lets the
            // page tell it from an error.
            case K::Cancelled:
                reply({StoreOutcome::refused, PurchaseSaved{{}, {}, {}, true}, {}});
                return;
            // A server message that is empty or just spaces is replaced by the translated text
            // 177; the key goes along in both cases.
            case K::CreditLimit:
            case K::Refused:
                // The server's reason, as the sale shows it.
                reply(refusedWith(o.message.trimmed().isEmpty() ? txt("177") : o.message, QStringLiteral("177")));
                return;
            // The invoice may be on the server, so the answer is unsure and not refused; a refusal
            // would tell the user that nothing was saved and invite a second invoice.
            case K::NoAnswer:
                Console::print(QStringLiteral("⚠️ no answer to a purchase: ") + o.message);
                reply(StoreAnswer<PurchaseSaved>::unsure(OnlineSaleGuard::unreadText(o, purchaseWording())));
                return;
            }
        });
}

// Runs after a purchase is saved, since it needs the server's invoice number. The reply is used
// for a failed posting alone: a skipped or successful one sends no answer, so a caller must not
// wait for it. The setting is tested first, so while automatic entries are off the guard is not
// asked about the number.
void OnlinePurchasesStore::bookJournal(const PurchaseInvoiceSnapshot& saved, std::optional<qint64> costCenterId,
                                       StoreReply<> reply) {
    // A number this device booked already gets no second summary.
    if (!FeaturesHelper::journalAutoPurchases() || !m_guard.bookOnce(saved.invoiceNumber)) return;
    // The entry takes the supplier as a number while the snapshot holds text; without a supplier
    // the entry is posted with no supplier id.
    const std::optional<qint64> supplierId =
        saved.supplier ? typedWholeNumber(saved.supplier->id.value_or(QString())) : std::nullopt;
    const QString invoiceId = saved.invoiceNumber;
    OnlineJournalEntryHelper::createPurchaseInvoiceEntry(
        currentBranchId(), costCenterId, invoiceId, saved.paymentMethod, supplierId,
        prefs().getString(QStringLiteral("id")), saved.totalAmount, saved.taxAmount, saved.finalAmount,
        reply.receiver(), [invoiceId, reply](const OnlineJournalEntryHelper::Outcome& o) {
            if (o.ok) {
                Console::print(QStringLiteral("✅ تم إنشاء قيد المشتريات تلقائياً"));
                return;
            }
            Console::print(QStringLiteral("⚠️ فشل إنشاء القيد التلقائي: ") + o.error);
            // Told once; the purchase stands and nothing is retried.
            reply(StoreAnswer<>::refused(purchaseText("تم حفظ الفاتورة رقم %1 ولكن لم يُسجَّل قيدها المحاسبي: %2",
                                                      "Invoice %1 was saved, but its journal entry was not posted: %2")
                                             .arg(invoiceId, o.error)));
        });
}
