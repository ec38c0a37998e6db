#include "data/data_source/remote/sent_once/sent_once_kind.h"
#include "data/data_source/remote/sent_once/sent_once_step_kinds.h"

#include "core/class/crud_outcome.h"
#include "core/constant/app_link.h"
#include "core/shared/invoice_register_rules.h"
#include "data/data_source/remote/crud_list_reader.h"
#include "core/functions/latin_digits.h"

#include <QByteArray>
#include <QUrl>

#include <algorithm>
#include <array>
#include <map>
#include <memory>

namespace {

QString fieldText(const Crud::FormFields& fields, const char* name) {
    if (!name || !*name) return {};
    const QLatin1StringView key(name);
    for (const auto& f : fields)
        if (f.first == key) return f.second.toString().trimmed();
    return {};
}

// A suffix names the mark's file: a number as the server gave it goes in
// as it is only when it is letters, digits, '_' and '-'; otherwise its
// bytes in hex, so that no text of the server's reaches another path.
QString fileWord(const QString& suffix) {
    const bool plain = std::all_of(suffix.cbegin(), suffix.cend(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-';
    });
    return plain ? suffix : QString::fromLatin1(suffix.toUtf8().toHex());
}

double fieldMoney(const Crud::FormFields& fields, const char* name) {
    return typedNumberOr0(fieldText(fields, name));
}

QString joined(const QList<SentOnceKind::Field>& pairs, const std::function<QString(const char*)>& text, bool list) {
    QStringList parts;
    for (const SentOnceKind::Field& p : pairs) parts << text(list ? p.second : p.first);
    return parts.join(QLatin1Char('|'));
}

// The questions' texts of one kind, made from its names once and kept for
// as long as the program runs (the guard's wording points into them).
struct KindTexts {
    std::array<QByteArray, 22> text;
    OnlineSaleGuard::Wording wording{};
};

QByteArray filled(const char* pattern, const SentOnceKind& k) {
    QString s = QString::fromUtf8(pattern);
    QString en = QString::fromUtf8(k.nameEn);
    QString anEn = QString::fromUtf8(k.aNameEn);
    QString capital = en;
    if (!capital.isEmpty()) capital[0] = capital[0].toUpper();
    // What a row is matched by: its amount and party, unless the kind says.
    s.replace(QStringLiteral("{same_ar}"), QString::fromUtf8(k.sameAr ? k.sameAr : "بالمبلغ نفسه والطرف نفسه"));
    s.replace(QStringLiteral("{same}"), QString::fromUtf8(k.sameEn ? k.sameEn : "with the same amount and party"));
    s.replace(QStringLiteral("{ال}"), QString::fromUtf8(k.nameAr));
    s.replace(QStringLiteral("{ar}"), QString::fromUtf8(k.aNameAr));
    s.replace(QStringLiteral("{The}"), QStringLiteral("The ") + en);
    s.replace(QStringLiteral("{the}"), QStringLiteral("the ") + en);
    s.replace(QStringLiteral("{Name}"), capital);
    s.replace(QStringLiteral("{a}"), anEn);
    s.replace(QStringLiteral("{name}"), en);
    return s.toUtf8();
}

KindTexts* textsOf(const SentOnceKind& k) {
    static const char* const patterns[22] = {
        "قد يكون {ال} محفوظًا", "{The} may already be saved",
        "تعذّرت قراءة القائمة على الخادم للتحقق منه. هل تحفظه كـ{ar} جديد؟",
        "The server's list could not be read to check it. Save it as a new {name}?",
        "على الخادم {ar} {same_ar} أنشأه هذا الجهاز منذ تلك المحاولة.",
        "It holds {a} {same} that this device made since then.",
        "{ال} رقم %1 هو هذا\nلا يُحفظ شيء آخر", "{Name} %1 is this one\nNothing more is saved",
        "حفظ كـ{ar} جديد\nيُحفظ {ar} ثانٍ", "Save as a new {name}\nA second {name} is saved",
        "لم يصل رد الخادم؛ قد يكون {ال} محفوظًا", "The server did not answer; {the} may already be saved",
        "تعذّرت قراءة رد الخادم (HTTP %1)؛ قد يكون {ال} محفوظًا",
        "The server's reply could not be read (HTTP %1); {the} may already be saved",
        "تعذّر الاتصال بالخادم، ولم يصله شيء: لم يُحفظ {ال}، ويمكن إرساله مرة أخرى",
        "Could not connect to the server and nothing reached it: {the} was not saved and can be sent again",
        "على الخادم {ar} {same_ar}، أُنشئ في %1 بساعة الخادم، وأُرسلت المحاولة السابقة في %2 "
        "بساعة هذا الجهاز. قد يكون من جهاز آخر: تحقّق منه قبل الإجابة.",
        "It holds {a} {same}, made at %1 by the server's clock; the last attempt was "
        "sent at %2 by this computer's. Another device may have made it: check it before you answer.",
        "على الخادم {ال} رقم %1 {same_ar}. وقد أُعطي هذا الجهاز الرقم نفسه من قبل لـ{ar} سابق "
        "مثله: قد يكون ذلك أو هذا. تحقّق منه قبل الإجابة.",
        "It holds {name} %1 {same}. This device was given that number before, for an "
        "earlier {name} like it: it may be that one or this one. Check it before you answer.",
        "لا يحفظ الخادم قائمة يُتحقَّق منه بها. هل تحفظه كـ{ar} جديد؟",
        "The server keeps no list to check it against. Save it as a new {name}?"};
    // One per kind, kept for the program's life and freed with it (a guard
    // reads its wording while the kind's request runs).
    static std::map<QString, std::unique_ptr<KindTexts>> made;
    const QString key = QString::fromLatin1(k.markKey);
    if (const auto found = made.find(key); found != made.end()) return found->second.get();
    KindTexts* t = made.emplace(key, std::make_unique<KindTexts>()).first->second.get();
    for (int i = 0; i < 22; ++i) t->text[size_t(i)] = filled(patterns[i], k);
    const auto at = [t](int i) { return t->text[size_t(i)].constData(); };
    t->wording = OnlineSaleGuard::Wording{.titleAr = at(0), .titleEn = at(1), .uncheckedAr = at(2),
                                          .uncheckedEn = at(3), .matchAr = at(4), .matchEn = at(5),
                                          .sameAr = at(6), .sameEn = at(7), .newAr = at(8), .newEn = at(9),
                                          .noAnswerAr = at(10), .noAnswerEn = at(11), .unreadableAr = at(12),
                                          .unreadableEn = at(13), .notSentAr = at(14), .notSentEn = at(15),
                                          .anyTillAr = at(16), .anyTillEn = at(17), .earlierAr = at(18),
                                          .earlierEn = at(19), .noListAr = at(20), .noListEn = at(21)};
    return t;
}

}  // namespace

const OnlineSaleGuard::Wording& SentOnceKind::wording() const { return textsOf(*this)->wording; }

OnlineSaleGuard SentOnceKind::guard(const QString& markSuffix) const {
    const SentOnceKind* kind = this;
    return OnlineSaleGuard(
        [kind](const Crud::FormFields& asked, QObject* receiver, Crud::Callback done) {
            Crud* crud = Crud::get();
            if (!crud) return done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no Crud")));
            // A kind the server keeps no list of that the till can read: the
            // list cannot tell, and the user is asked before it is sent again.
            if (!kind->listUrl) return done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no list")));
            Crud::FormFields fields = asked;
            for (const auto& f : kind->listFields) fields.append({QString::fromLatin1(f.first), QString::fromUtf8(f.second)});
            crud->postListData(kind->listUrl(), fields, receiver, std::move(done));
        },
        [kind](const CrudResult& reply) { return kind->rows(reply); },
        markSuffix.isEmpty() ? QString::fromLatin1(markKey) : QString::fromLatin1(markKey) + QLatin1Char('_') + fileWord(markSuffix),
        wording(),
        OnlineSaleGuard::Reading{.rowIsTheDocument = keysNameIt, .changesListedRow = changesListedRow, .noList = !listUrl});
}

OnlineSaleGuard::Mark SentOnceKind::markOf(const Crud::FormFields& fields) const {
    OnlineSaleGuard::Mark m;
    m.branchId = fieldText(fields, "branch_id");
    m.finalAmount = fieldMoney(fields, amount.first);
    m.totalAmount = total.first ? fieldMoney(fields, total.first) : m.finalAmount;
    m.taxAmount = tax.first ? fieldMoney(fields, tax.first) : 0;
    const auto text = [&fields](const char* name) { return fieldText(fields, name); };
    m.paymentMethod = joined(method, text, false);
    m.customerName = joined(party, text, false);
    return m;
}

std::optional<QList<OnlineInvoiceRow>> SentOnceKind::rows(const CrudResult& reply) const {
    QList<OnlineInvoiceRow> out;
    const auto isUser = [](const Field& f) { return f.second && QLatin1String(f.second) == QLatin1String("user_id"); };
    const bool userIsAField = std::any_of(method.cbegin(), method.cend(), isUser) || std::any_of(party.cbegin(), party.cend(), isUser);
    const CrudListReader::Outcome outcome = CrudListReader::read(reply.body, [&](const CrudListReader::Row& row) {
        const auto text = [&row](const char* key) {
            return key && *key ? row.textOrNull(QLatin1StringView(key), nullptr, false).value_or(QString()).trimmed()
                               : QString();
        };
        const auto money = [&row](const char* key) {
            return key && *key ? row.number(QLatin1StringView(key)).value_or(0) : 0.0;
        };
        OnlineInvoiceRow r;
        r.id = text(listIdKey);
        // A row that names no document (an order not converted) is none of
        // the kind's; of a kind that changes it, it is the row unchanged.
        if (r.id.isEmpty() && !changesListedRow) return;
        r.finalAmount = money(amount.second);
        r.totalAmount = total.second ? money(total.second) : r.finalAmount;
        r.taxAmount = tax.second ? money(tax.second) : 0;
        r.paymentMethod = joined(method, text, true);
        r.customerName = joined(party, text, true);
        r.createdAtText = text(timeKey);
        r.createdAt = InvoiceRegisterRules::readCreatedAt(r.createdAtText);
        // Who made it, where the list says: another's row is never the
        // attempt, this device's above the till's numbers is. A kind whose
        // own field is a user (a closing's cashier) names no maker by it.
        if (!userIsAField) r.userId = text("user_id");
        r.deviceId = text("device_id");
        out.append(r);
    });
    // "empty" is a list that was read and holds nothing.
    if (!outcome.ok || !CrudOutcome::isList(CrudOutcome::ofListReply(outcome.envelope))) return std::nullopt;
    return out;
}

void SentOnceKind::send(const Crud::FormFields& fields, QObject* receiver, OnlineSaleGuard::Done done,
                        const QString& markSuffix) const {
    const OnlineSaleGuard g = guard(markSuffix);
    const QUrl url(addUrl());
    const char* key = idKey;
    g.submit(
        markOf(fields),
        [url, fields, key](QObject* r, OnlineSalesInvoiceData::SaleDone sent) {
            OnlineSalesInvoiceData::sendDocumentOnce(url, fields, Crud::get(), r, std::move(sent), QLatin1StringView(key));
        },
        receiver, [g, done](const OnlineSaleGuard::Outcome& o) {
            // The document is on the server: nothing of this attempt is left to find.
            if (o.kind == OnlineSaleGuard::Outcome::Kind::Saved) g.clearPending();
            if (done) done(o);
        });
}

namespace SentOnceKinds {

// A voucher is the one with its number, date, amount, box or bank and party.
const SentOnceKind& receiptVoucher() {
    static const SentOnceKind k{
        .addUrl = &AppLink::addReceiptVoucher,
        .listUrl = &AppLink::viewReceiptVouchers,
        .idKey = "voucher_id",
        .markKey = "online_receipt_voucher_pending",
        .amount = {"amount", "amount"},
        .method = {{"payment_method", "payment_method"}, {"treasury_id", "treasury_id"}, {"bank_id", "bank_id"}},
        .party = {{"voucher_number", "voucher_number"}, {"voucher_date", "voucher_date"},
                  {"payment_from", "payment_from"}, {"payer_name", "payer_name"}},
        .nameAr = "سند القبض",
        .aNameAr = "سند قبض",
        .nameEn = "receipt voucher",
        .aNameEn = "a receipt voucher",
    };
    return k;
}

const SentOnceKind& paymentVoucher() {
    static const SentOnceKind k{
        .addUrl = &AppLink::addPaymentVoucher,
        .listUrl = &AppLink::viewPaymentVouchers,
        .idKey = "voucher_id",
        .markKey = "online_payment_voucher_pending",
        .amount = {"amount", "amount"},
        .method = {{"payment_method", "payment_method"}, {"treasury_id", "treasury_id"}, {"bank_id", "bank_id"}},
        .party = {{"voucher_number", "voucher_number"}, {"voucher_date", "voucher_date"},
                  {"payment_to", "payment_to"}, {"payee_name", "payee_name"}},
        .nameAr = "سند الصرف",
        .aNameAr = "سند صرف",
        .nameEn = "payment voucher",
        .aNameEn = "a payment voucher",
    };
    return k;
}

// A transfer's voucher is given a new number at each attempt: it is the one
// with its date, amount, box or bank and its text (direction and description).
const SentOnceKind& transferOut() {
    static const SentOnceKind k{
        .addUrl = &AppLink::addPaymentVoucher,
        .listUrl = &AppLink::viewPaymentVouchers,
        .idKey = "voucher_id",
        .markKey = "online_transfer_out_pending",
        .amount = {"amount", "amount"},
        .method = {{"payment_method", "payment_method"}, {"treasury_id", "treasury_id"}, {"bank_id", "bank_id"}},
        .party = {{"voucher_date", "voucher_date"}, {"payment_to", "payment_to"}, {"payee_name", "payee_name"}},
        .nameAr = "سند صرف التحويل",
        .aNameAr = "سند صرف تحويل",
        .nameEn = "transfer's payment voucher",
        .aNameEn = "a transfer's payment voucher",
    };
    return k;
}

const SentOnceKind& transferIn() {
    static const SentOnceKind k{
        .addUrl = &AppLink::addReceiptVoucher,
        .listUrl = &AppLink::viewReceiptVouchers,
        .idKey = "voucher_id",
        .markKey = "online_transfer_in_pending",
        .amount = {"amount", "amount"},
        .method = {{"payment_method", "payment_method"}, {"treasury_id", "treasury_id"}, {"bank_id", "bank_id"}},
        .party = {{"voucher_date", "voucher_date"}, {"payment_from", "payment_from"}, {"payer_name", "payer_name"}},
        .nameAr = "سند قبض التحويل",
        .aNameAr = "سند قبض تحويل",
        .nameEn = "transfer's receipt voucher",
        .aNameEn = "a transfer's receipt voucher",
    };
    return k;
}

// An expense's voucher is the one of its expense: the row that names the
// expense (its source and number) with its amount is it, whoever made it.
const SentOnceKind& expenseVoucher() {
    static const SentOnceKind k{
        .addUrl = &AppLink::addPaymentVoucher,
        .listUrl = &AppLink::viewPaymentVouchers,
        .idKey = "voucher_id",
        .markKey = "online_expense_voucher_pending",
        .amount = {"amount", "amount"},
        .method = {{"payment_method", "payment_method"}, {"treasury_id", "treasury_id"}, {"bank_id", "bank_id"}},
        .party = {{"voucher_date", "voucher_date"}, {"source", "source"}, {"source_id", "source_id"}},
        .nameAr = "سند صرف المصروف",
        .aNameAr = "سند صرف مصروف",
        .nameEn = "expense's payment voucher",
        .aNameEn = "an expense's payment voucher",
        .keysNameIt = true,
    };
    return k;
}

// An order's invoice is named by the order's row of the orders' list: an
// order is converted once, and its row then holds the invoice's number
// (converted_to_invoice_id), whoever converted it; the row shown without
// one says it was not. The list keeps no method nor amount.
const SentOnceKind& purchaseOrderInvoice() {
    static const SentOnceKind k{
        .addUrl = &AppLink::convertPurchaseOrderToInvoice,
        .listUrl = &AppLink::getPurchaseOrders,
        .idKey = "invoice_id",
        .markKey = "online_purchase_order_invoice_pending",
        .party = {{"order_id", "id"}},
        .listIdKey = "converted_to_invoice_id",
        .nameAr = "فاتورة أمر الشراء",
        .aNameAr = "فاتورة أمر شراء",
        .nameEn = "purchase order's invoice",
        .aNameEn = "a purchase order's invoice",
        .timeKey = "updated_at",
        .keysNameIt = true,
        .changesListedRow = true,
        .sameAr = "لأمر الشراء نفسه",
        .sameEn = "for the same purchase order",
    };
    return k;
}

// A return is the one of its invoice with its amounts and refund method; the
// returns' list is asked of the same address with "get_returns".
const SentOnceKind& salesReturn() {
    static const SentOnceKind k{
        .addUrl = &AppLink::returnsSalesInvoice,
        .listUrl = &AppLink::returnsSalesInvoice,
        .idKey = "return_invoice_id",
        .markKey = "online_sales_return_pending",
        .amount = {"final_return_amount", "final_return_amount"},
        .total = {"total_return_amount", "total_return_amount"},
        .method = {{"refund_method", "refund_method"}},
        .party = {{"original_invoice_id", "original_invoice_id"}},
        .listFields = {{"get_returns", "true"}},
        .nameAr = "مرتجع المبيعات",
        .aNameAr = "مرتجع مبيعات",
        .nameEn = "sales return",
        .aNameEn = "a sales return",
    };
    return k;
}

const SentOnceKind& purchaseReturn() {
    static const SentOnceKind k{
        .addUrl = &AppLink::returnsPurchasesInvoice,
        .listUrl = &AppLink::returnsPurchasesInvoice,
        .idKey = "return_invoice_id",
        .markKey = "online_purchase_return_pending",
        .amount = {"final_return_amount", "final_return_amount"},
        .total = {"total_return_amount", "total_return_amount"},
        .method = {{"refund_method", "refund_method"}},
        .party = {{"original_invoice_id", "original_invoice_id"}},
        .listFields = {{"get_returns", "true"}},
        .nameAr = "مرتجع المشتريات",
        .aNameAr = "مرتجع مشتريات",
        .nameEn = "purchase return",
        .aNameEn = "a purchase return",
    };
    return k;
}

// Every kind of the road, each once. A kind added in any kinds file is
// listed here: the road's tests run every kind of this table, and the house
// check reads the kinds' requests from the kinds files.
const QList<const SentOnceKind*>& all() {
    static const QList<const SentOnceKind*> kinds{
        &receiptVoucher(),      &paymentVoucher(),       &transferOut(),      &transferIn(),
        &expenseVoucher(),      &purchaseOrderInvoice(), &salesReturn(),      &purchaseReturn(),
        &fixedAssetAdd(),       &fixedAssetDispose(),    &warehouseTransaction(), &stockTransfer(),
        &purchaseOrder(),       &cashierClosure(),       &salaryPayment(),    &salaryDeduction(),
        &customerWriteOff(),    &manualJournalEntry(),   &journalSummary(),   &journalReversal(),
        &expense(),
    };
    return kinds;
}

}  // namespace SentOnceKinds
