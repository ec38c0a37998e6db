/*
 * Describes the documents that may be sent to the server only once and sends them through a guard.
 * A kind pairs the names of the request's fields with the columns of the server's list. markOf
 * makes a mark from the fields, and rows brings the server's list into the same shape, so the
 * guard can look for a document whose reply was lost. send joins these parts and clears the
 * pending mark once the document is saved. The kinds are static objects in the functions of
 * SentOnceKinds, and the guard's callbacks keep pointers to them.
 */
#include "controller/online_controller/sent_once/sent_once_kind.h"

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

// A null or empty name and an absent field all give empty text, so kinds may leave a pair out. The
// first field of that name wins, and its value is trimmed.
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
    // The ranges are plain ASCII, so letters of other scripts go to hex as well. "INV-7" stays as
    // it is, while "12/7" becomes "31322f37".
    const bool plain = std::all_of(suffix.cbegin(), suffix.cend(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-';
    });
    return plain ? suffix : QString::fromLatin1(suffix.toUtf8().toHex());
}

double fieldMoney(const Crud::FormFields& fields, const char* name) {
    return typedNumberOr0(fieldText(fields, name));
}

// Each pair holds the request's name first and the list's column second; list chooses the side.
// Empty values keep their place, so the parts cannot shift: a method "cash", treasury "3" and no
// bank give "cash|3|" on both sides.
QString joined(const QList<SentOnceKind::Field>& pairs, const std::function<QString(const char*)>& text, bool list) {
    QStringList parts;
    for (const SentOnceKind::Field& p : pairs) parts << text(list ? p.second : p.first);
    return parts.join(QLatin1Char('|'));
}

// The questions' texts of one kind, made from its names once and kept for
// as long as the program runs (the guard's wording points into them).
struct KindTexts {
    // The wording holds bare pointers into these arrays, so no entry may be assigned again after
    // textsOf has filled it.
    std::array<QByteArray, 22> text;
    OnlineSaleGuard::Wording wording{};
};

QByteArray filled(const char* pattern, const SentOnceKind& k) {
    QString s = QString::fromUtf8(pattern);
    QString en = QString::fromUtf8(k.nameEn);
    QString anEn = QString::fromUtf8(k.aNameEn);
    QString capital = en;
    // An empty name has no first character to raise, hence the test.
    if (!capital.isEmpty()) capital[0] = capital[0].toUpper();
    // Replacing is case-sensitive, which keeps {The} apart from {the} and {Name} from {name}. For
    // "sales return", "{Name} %1 is this one" becomes "Sales return %1 is this one"; the %1 stays
    // for whoever shows the text.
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
    // Arabic texts stand at even places and English ones at odd places, in the order in which the
    // wording takes them. A text added or removed changes the array sizes, the loop and the at()
    // list together.
    static const char* const patterns[22] = {
        "قد يكون {ال} محفوظًا", "{The} may already be saved",
        "تعذّرت قراءة القائمة على الخادم للتحقق منه. هل تحفظه كـ{ar} جديد؟",
        "The server's list could not be read to check it. Save it as a new {name}?",
        "على الخادم {ar} بالمبلغ نفسه والطرف نفسه أنشأه هذا الجهاز منذ تلك المحاولة.",
        "It holds {a} with the same amount and party that this device made since then.",
        "{ال} رقم %1 هو هذا\nلا يُحفظ شيء آخر", "{Name} %1 is this one\nNothing more is saved",
        "حفظ كـ{ar} جديد\nيُحفظ {ar} ثانٍ", "Save as a new {name}\nA second {name} is saved",
        "على الخادم {ar} بالمبلغ نفسه والطرف نفسه، بوقت قد يكون بتوقيت منطقة أخرى. تحقّق منه قبل الإجابة.",
        "It holds {a} with the same amount and party, at a time that may be in another time zone. Check it "
        "before you answer.",
        "لم يصل رد الخادم؛ قد يكون {ال} محفوظًا", "The server did not answer; {the} may already be saved",
        "تعذّرت قراءة رد الخادم (HTTP %1)؛ قد يكون {ال} محفوظًا",
        "The server's reply could not be read (HTTP %1); {the} may already be saved",
        "تعذّر الاتصال بالخادم، ولم يصله شيء: لم يُحفظ {ال}، ويمكن إرساله مرة أخرى",
        "Could not connect to the server and nothing reached it: {the} was not saved and can be sent again",
        "على الخادم {ar} بالمبلغ نفسه والطرف نفسه، أُنشئ في %1 بساعة الخادم، وأُرسلت المحاولة السابقة في %2 "
        "بساعة هذا الجهاز. قد يكون من جهاز آخر: تحقّق منه قبل الإجابة.",
        "It holds {a} with the same amount and party, made at %1 by the server's clock; the last attempt was "
        "sent at %2 by this computer's. Another device may have made it: check it before you answer.",
        "على الخادم {ال} رقم %1 بالمبلغ نفسه والطرف نفسه. وقد أُعطي هذا الجهاز الرقم نفسه من قبل لـ{ar} سابق "
        "بالمبلغ نفسه: قد يكون ذلك أو هذا. تحقّق منه قبل الإجابة.",
        "It holds {name} %1 with the same amount and party. This device was given that number before, for an "
        "earlier {name} with the same amount: it may be that one or this one. Check it before you answer."};
    // One per kind, kept for the program's life and freed with it (a guard
    // reads its wording while the kind's request runs).
    static std::map<QString, std::unique_ptr<KindTexts>> made;
    // The texts are kept by mark key, so each kind needs a key of its own; two kinds sharing one
    // would both show the names of whichever was asked first.
    const QString key = QString::fromLatin1(k.markKey);
    if (const auto found = made.find(key); found != made.end()) return found->second.get();
    KindTexts* t = made.emplace(key, std::make_unique<KindTexts>()).first->second.get();
    for (int i = 0; i < 22; ++i) t->text[size_t(i)] = filled(patterns[i], k);
    const auto at = [t](int i) { return t->text[size_t(i)].constData(); };
    // The pointers are taken only after all texts are assigned, because an assignment replaces an
    // array's buffer.
    t->wording = OnlineSaleGuard::Wording{at(0),  at(1),  at(2),  at(3),  at(4),  at(5),  at(6),  at(7),
                                          at(8),  at(9),  at(10), at(11), at(12), at(13), at(14), at(15),
                                          at(16), at(17), at(18), at(19), at(20), at(21)};
    return t;
}

}  // namespace

const OnlineSaleGuard::Wording& SentOnceKind::wording() const { return textsOf(*this)->wording; }

// The suffix gives each document its own mark: order 15 is kept under
// online_purchase_order_invoice_pending_15 and leaves order 16's mark alone. An empty suffix uses
// the kind's key by itself.
OnlineSaleGuard SentOnceKind::guard(const QString& markSuffix) const {
    // The callbacks keep this bare pointer, so the kind must outlive the guard and its copies; a
    // temporary kind would not do.
    const SentOnceKind* kind = this;
    return OnlineSaleGuard(
        [kind](const Crud::FormFields& asked, QObject* receiver, Crud::Callback done) {
            // Without a Crud the failure is still reported through done, so the guard gets an
            // answer to its question about the list.
            Crud* crud = Crud::get();
            if (!crud) return done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no Crud")));
            // A kind the server keeps no list of that the till can read: the
            // list cannot tell, and the user is asked before it is sent again.
            if (!kind->listUrl) return done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no list")));
            // The kind's fixed fields are added to those the guard asks with. The returns need
            // this: their list has the same address as their save, and get_returns tells the two
            // apart.
            Crud::FormFields fields = asked;
            for (const auto& f : kind->listFields) fields.append({QString::fromLatin1(f.first), QString::fromUtf8(f.second)});
            crud->postListData(kind->listUrl(), fields, receiver, std::move(done));
        },
        [kind](const CrudResult& reply) { return kind->rows(reply); },
        markSuffix.isEmpty() ? QString::fromLatin1(markKey) : QString::fromLatin1(markKey) + QLatin1Char('_') + fileWord(markSuffix),
        wording(), keysNameIt);
}

OnlineSaleGuard::Mark SentOnceKind::markOf(const Crud::FormFields& fields) const {
    OnlineSaleGuard::Mark m;
    m.branchId = fieldText(fields, "branch_id");
    // A kind without an amount pair passes null here, which fieldText turns into empty text.
    m.finalAmount = fieldMoney(fields, amount.first);
    // With no total pair the final amount stands for the total, and with no tax pair the tax is 0.
    // rows fills its gaps in the same way, so a voucher of 250 has final 250, total 250 and tax 0
    // on both sides. A change to one side must be made in the other.
    m.totalAmount = total.first ? fieldMoney(fields, total.first) : m.finalAmount;
    m.taxAmount = tax.first ? fieldMoney(fields, tax.first) : 0;
    const auto text = [&fields](const char* name) { return fieldText(fields, name); };
    m.paymentMethod = joined(method, text, false);
    // This holds the joined party pairs, which need not be a name: for a purchase order's invoice
    // it is the order's id, such as "15".
    m.customerName = joined(party, text, false);
    return m;
}

// No value means that the list could not be read, while an empty list means that it was read and
// holds nothing. The two must stay apart, since only the second says that the document is not
// there.
std::optional<QList<OnlineInvoiceRow>> SentOnceKind::rows(const CrudResult& reply) const {
    QList<OnlineInvoiceRow> out;
    const CrudListReader::Outcome outcome = CrudListReader::read(reply.body, [&](const CrudListReader::Row& row) {
        const auto text = [&row](const char* key) {
            // A missing column gives empty text, as an absent request field does in fieldText, so
            // the two compare as equal.
            return key && *key ? row.textOrNull(QLatin1StringView(key), nullptr, false).value_or(QString()).trimmed()
                               : QString();
        };
        const auto money = [&row](const char* key) {
            return key && *key ? row.number(QLatin1StringView(key)).value_or(0) : 0.0;
        };
        OnlineInvoiceRow r;
        r.id = text(listIdKey);
        // A row that names no document (an order not converted) is none of the kind's.
        if (r.id.isEmpty()) return;
        r.finalAmount = money(amount.second);
        r.totalAmount = total.second ? money(total.second) : r.finalAmount;
        r.taxAmount = tax.second ? money(tax.second) : 0;
        r.paymentMethod = joined(method, text, true);
        // The pairs are joined in the same order as in markOf but by their second names: order_id
        // 15 in the request meets id 15 in the orders' list, and both give "15".
        r.customerName = joined(party, text, true);
        r.createdAtText = text(timeKey);
        r.createdAt = InvoiceRegisterRules::readCreatedAt(r.createdAtText);
        out.append(r);
    });
    // "empty" is a list that was read and holds nothing.
    if (!outcome.ok || !CrudOutcome::isList(CrudOutcome::ofListReply(outcome.envelope))) return std::nullopt;
    return out;
}

void SentOnceKind::send(const Crud::FormFields& fields, QObject* receiver, OnlineSaleGuard::Done done,
                        const QString& markSuffix) const {
    // The guard is copied into the final callback below, so it lives until the outcome is known,
    // although this function returns earlier.
    const OnlineSaleGuard g = guard(markSuffix);
    // The kind stores a function and not an address, so the address is read at each send and a
    // static kind does not freeze an old one.
    const QUrl url(addUrl());
    const char* key = idKey;
    // The sender given here owns copies of the address and the fields, because the guard decides
    // when to call it and the caller's fields may be gone by then.
    g.submit(
        markOf(fields),
        [url, fields, key](QObject* r, OnlineSalesInvoiceData::SaleDone sent) {
            OnlineSalesInvoiceData::sendDocumentOnce(url, fields, Crud::get(), r, std::move(sent), QLatin1StringView(key));
        },
        receiver, [g, done](const OnlineSaleGuard::Outcome& o) {
            // The document is on the server: nothing of this attempt is left to find.
            if (o.kind == OnlineSaleGuard::Outcome::Kind::Saved) g.clearPending();
            // The mark is cleared before done runs, so a send started from done does not meet the
            // finished document. After any outcome but Saved this callback leaves the mark as it
            // is.
            if (done) done(o);
        });
}

namespace SentOnceKinds {

// A voucher is the one with its number, date, amount, box or bank and party.
const SentOnceKind& receiptVoucher() {
    // The values are positional: save and list address, the id's name in the save's reply, mark
    // key, the pairs for amount, total, tax, method and party, extra list fields, the id's column
    // in the list, then the names in Arabic and English. The static is built at the first call and
    // shared by later ones.
    static const SentOnceKind k{&AppLink::addReceiptVoucher, &AppLink::viewReceiptVouchers, "voucher_id",
                                "online_receipt_voucher_pending", {"amount", "amount"}, {}, {},
                                {{"payment_method", "payment_method"}, {"treasury_id", "treasury_id"}, {"bank_id", "bank_id"}},
                                {{"voucher_number", "voucher_number"}, {"voucher_date", "voucher_date"},
                                 {"payment_from", "payment_from"}, {"payer_name", "payer_name"}},
                                {}, "id", "سند القبض", "سند قبض", "receipt voucher", "a receipt voucher"};
    return k;
}

const SentOnceKind& paymentVoucher() {
    // Mirrors the receipt voucher with payment_to and payee_name in the party pairs. Each name
    // must match the form's field on the left and the list's column on the right, or that part
    // compares as empty text.
    static const SentOnceKind k{&AppLink::addPaymentVoucher, &AppLink::viewPaymentVouchers, "voucher_id",
                                "online_payment_voucher_pending", {"amount", "amount"}, {}, {},
                                {{"payment_method", "payment_method"}, {"treasury_id", "treasury_id"}, {"bank_id", "bank_id"}},
                                {{"voucher_number", "voucher_number"}, {"voucher_date", "voucher_date"},
                                 {"payment_to", "payment_to"}, {"payee_name", "payee_name"}},
                                {}, "id", "سند الصرف", "سند صرف", "payment voucher", "a payment voucher"};
    return k;
}

// A transfer's voucher is given a new number at each attempt: it is the one
// with its date, amount, box or bank and its text (direction and description).
const SentOnceKind& transferOut() {
    // It shares both addresses with the ordinary payment voucher, but its own mark key keeps a
    // pending transfer from replacing a pending voucher.
    static const SentOnceKind k{&AppLink::addPaymentVoucher, &AppLink::viewPaymentVouchers, "voucher_id",
                                "online_transfer_out_pending", {"amount", "amount"}, {}, {},
                                {{"payment_method", "payment_method"}, {"treasury_id", "treasury_id"}, {"bank_id", "bank_id"}},
                                {{"voucher_date", "voucher_date"}, {"payment_to", "payment_to"}, {"payee_name", "payee_name"}},
                                {}, "id", "سند صرف التحويل", "سند صرف تحويل", "transfer's payment voucher",
                                "a transfer's payment voucher"};
    return k;
}

const SentOnceKind& transferIn() {
    // The receiving half has its own mark key too, so each half of a transfer can be pending or
    // saved without the other.
    static const SentOnceKind k{&AppLink::addReceiptVoucher, &AppLink::viewReceiptVouchers, "voucher_id",
                                "online_transfer_in_pending", {"amount", "amount"}, {}, {},
                                {{"payment_method", "payment_method"}, {"treasury_id", "treasury_id"}, {"bank_id", "bank_id"}},
                                {{"voucher_date", "voucher_date"}, {"payment_from", "payment_from"}, {"payer_name", "payer_name"}},
                                {}, "id", "سند قبض التحويل", "سند قبض تحويل", "transfer's receipt voucher",
                                "a transfer's receipt voucher"};
    return k;
}

// An expense's voucher is the one of its expense.
const SentOnceKind& expenseVoucher() {
    // source and source_id take the place of number and payee: two expenses of 50 paid on one day
    // from the same box still differ by their source_id.
    static const SentOnceKind k{&AppLink::addPaymentVoucher, &AppLink::viewPaymentVouchers, "voucher_id",
                                "online_expense_voucher_pending", {"amount", "amount"}, {}, {},
                                {{"payment_method", "payment_method"}, {"treasury_id", "treasury_id"}, {"bank_id", "bank_id"}},
                                {{"voucher_date", "voucher_date"}, {"source", "source"}, {"source_id", "source_id"}},
                                {}, "id", "سند صرف المصروف", "سند صرف مصروف", "expense's payment voucher",
                                "an expense's payment voucher"};
    return k;
}

// An order's invoice is named by the order's row of the orders' list: the
// order converted since the attempt (an order is converted once), its row
// changed then, holding the invoice's number. The list keeps no method.
const SentOnceKind& purchaseOrderInvoice() {
    // With no amount, total, tax or method pairs those parts say nothing, and the match rests on
    // order_id against the row's id. The last value names updated_at as the time column, since the
    // order's row exists before it is converted.
    static const SentOnceKind k{&AppLink::convertPurchaseOrderToInvoice, &AppLink::getPurchaseOrders, "invoice_id",
                                "online_purchase_order_invoice_pending", {}, {}, {},
                                {}, {{"order_id", "id"}},
                                {}, "converted_to_invoice_id", "فاتورة أمر الشراء", "فاتورة أمر شراء",
                                "purchase order's invoice", "a purchase order's invoice", "updated_at"};
    return k;
}

// A return is the one of its invoice with its amounts and refund method; the
// returns' list is asked of the same address with "get_returns".
const SentOnceKind& salesReturn() {
    // Final and total amounts have pairs of their own here, so a return of 100 with 90 refunded is
    // compared on both. There is no tax pair, so the tax counts as 0 on either side.
    static const SentOnceKind k{&AppLink::returnsSalesInvoice, &AppLink::returnsSalesInvoice, "return_invoice_id",
                                "online_sales_return_pending", {"final_return_amount", "final_return_amount"},
                                {"total_return_amount", "total_return_amount"}, {},
                                {{"refund_method", "refund_method"}},
                                {{"original_invoice_id", "original_invoice_id"}},
                                {{"get_returns", "true"}}, "id", "مرتجع المبيعات", "مرتجع مبيعات", "sales return",
                                "a sales return"};
    return k;
}

const SentOnceKind& purchaseReturn() {
    // Compared by the same names as the sales return. The separate mark key matters because a
    // sales invoice and a purchase invoice may both have the number 5.
    static const SentOnceKind k{&AppLink::returnsPurchasesInvoice, &AppLink::returnsPurchasesInvoice,
                                "return_invoice_id", "online_purchase_return_pending",
                                {"final_return_amount", "final_return_amount"},
                                {"total_return_amount", "total_return_amount"}, {},
                                {{"refund_method", "refund_method"}},
                                {{"original_invoice_id", "original_invoice_id"}},
                                {{"get_returns", "true"}}, "id", "مرتجع المشتريات", "مرتجع مشتريات",
                                "purchase return", "a purchase return"};
    return k;
}

}  // namespace SentOnceKinds
