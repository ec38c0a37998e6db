/*
 * Holds the tables that tell how a document made of several requests is sent, with the functions
 * those tables point to. A step can name a SentOnceKind, a poster that sends it its own way and an
 * ask that fetches fields from the server. The posters and asks here work by callback: they start
 * a request and hand the result to done later, so they capture by value what the callback needs.
 * Each table is a function-local static, so the pointers and references given out stay valid.
 */
#include "data/data_source/remote/sent_once/sent_once_step_kinds.h"

#include "data/data_source/remote/sent_once/document_steps.h"
#include "core/constant/app_link.h"
#include "data/data_source/remote/expenses_data/online_expenses_data.h"
#include "data/data_source/remote/vouchers/online_payment_voucher_data.h"
#include "data/data_source/remote/journal_summary/online_journal_entry_helper.h"
#include "core/class/crud_outcome.h"
#include "core/functions/json_read.h"
#include "data/data_source/remote/purchases_invoice_data/online_purchases_invoice_data.h"
#include "data/model/purchase_order_model.h"

#include <QJsonDocument>
#include <QUrl>

namespace SentOnceKinds {

// An expense is the one of its amount, title, category, date and
// description on the expenses' list of its branch; the reply names it by
// "id" (or "expense_id").
const SentOnceKind& expense() {
    // Built once, on the first call. The two addresses are held as functions, not as text, so they
    // are worked out when used. In each pair the first name is the field as sent and the second
    // the key on the list's row: "amount" is matched with "expense_amount".
    static const SentOnceKind k{.addUrl = &AppLink::expensesAdd,
                                .listUrl = &AppLink::expensesView,
                                .idKey = "id",
                                .markKey = "online_expense_pending",
                                .amount = {"amount", "expense_amount"},
                                .party = {{"title", "expense_title"},
                                          {"category", "expense_category"},
                                          {"expense_date", "expense_date"},
                                          {"description", "expense_description"}},
                                .nameAr = "المصروف",
                                .aNameAr = "مصروف",
                                .nameEn = "expense",
                                .aNameEn = "an expense"};
    return k;
}

}  // namespace SentOnceKinds

namespace {

using SaleReply = OnlineSalesInvoiceData::SaleReply;

// A "success" that names the expense under "expense_id" alone is read by it.
SaleReply expenseReply(SaleReply reply) {
    // Only a reply with a body that the first reading could not settle is read again; a saved or
    // refused one keeps its result. With {"status":"success","expense_id":7} the reading by "id"
    // finds no number, and the one by "expense_id" does.
    if (reply.kind != SaleReply::Kind::NoAnswer || reply.body.isEmpty()) return reply;
    SaleReply again = OnlineSalesInvoiceData::readSaleReply(reply.body, "application/json", QLatin1StringView("expense_id"));
    // Unless the second reading finds the expense saved, the first reply goes back whole, with its
    // own message.
    if (again.kind != SaleReply::Kind::Saved) return reply;
    // The second reading sees only the body, so the HTTP status has to be carried over from the
    // first.
    again.httpStatus = reply.httpStatus;
    return again;
}

// The expense's request: a form, or with its picture the upload of the
// same fields.
OnlineSaleGuard::Poster expensePoster(const Crud::FormFields& fields, const QString& picture) {
    // The poster runs after this function has returned, so it keeps its own copies of the fields
    // and the picture.
    return [fields, picture](QObject* receiver, OnlineSalesInvoiceData::SaleDone done) {
        if (picture.isEmpty()) {
            OnlineSalesInvoiceData::sendDocumentOnce(QUrl(AppLink::expensesAdd()), fields, Crud::get(), receiver,
                                                     [done](const SaleReply& r) { done(expenseReply(r)); },
                                                     QLatin1StringView("id"));
            // Without this return the same expense would be sent a second time, as an upload.
            return;
        }
        OnlineExpensesData(Crud::get()).addData(fields, picture, receiver, [done](const CrudResult& r) {
            SaleReply out;
            // A failed upload passes on its error text alone; the kind stays as SaleReply sets it
            // by default.
            if (!r.isSuccess()) {
                out.message = r.error;
            } else {
                // The upload gives a parsed object, while the reader takes bytes. Writing it out
                // as JSON again lets both ways of sending be judged by the same two readings, "id"
                // first and then "expense_id".
                const QByteArray body = QJsonDocument(r.data).toJson(QJsonDocument::Compact);
                out = expenseReply(OnlineSalesInvoiceData::readSaleReply(body, "application/json", QLatin1StringView("id")));
            }
            done(out);
        });
    };
}

// The voucher's number as the server gives the branch's next one;
// "PV-AUTO" when it gives none.
void voucherNumber(const Crud::FormFields& fields, QObject* receiver,
                   std::function<void(const DocumentStepsKind::Step::Asked&)> done) {
    // Only the branch goes with the question; the form's other fields stay out of it.
    Crud::FormFields branch;
    for (const auto& f : fields)
        if (f.first == QLatin1String("branch_id")) branch.append(f);
    OnlinePaymentVoucherData(Crud::get()).generateVoucherNumber(branch, receiver, [done](const CrudResult& n) {
        // Going through QVariant takes the number as text or as a JSON number: "12" and 12 both
        // give "12". A missing key gives empty text, as a failed request does.
        QString number = n.isSuccess() ? n.data.value(QStringLiteral("voucher_number")).toVariant().toString() : QString();
        // done gets a field in either case, never nullopt, so a failure here does not show as one
        // to the caller.
        done(Crud::FormFields{{QStringLiteral("voucher_number"), number.isEmpty() ? QStringLiteral("PV-AUTO") : number}});
    });
}

// A key the object lacks reaches safeDouble as an invalid QVariant.
double invoiceNumber(const QJsonObject& data, const char* key) {
    return JsonRead::safeDouble(data.value(QLatin1String(key)).toVariant());
}

// An order's invoice summary's amounts and supplier, as the server keeps
// the invoice; nothing when it could not be read.
void invoiceAmounts(const Crud::FormFields& fields, QObject* receiver,
                    std::function<void(const DocumentStepsKind::Step::Asked&)> done) {
    // Stays empty when the form has no "reference_id"; if it has several, the last one counts.
    QString invoiceId;
    for (const auto& f : fields)
        if (f.first == QLatin1String("reference_id")) invoiceId = f.second.toString();
    OnlinePurchasesInvoiceData(Crud::get()).getInvoiceRecord(invoiceId, receiver, [done](const CrudResult& r) {
        // Both the request and the status in its body must be good. Going on after a failure would
        // build amounts from an invoice that was not read.
        if (!r.isSuccess() || !CrudOutcome::succeeded(r.data)) return done(std::nullopt);
        const QJsonValue d = r.data.value(QStringLiteral("data"));
        // "data" may be the invoice itself or a list whose first entry is the invoice. The empty
        // list is tested first because at(0) needs an entry.
        const QJsonObject data =
            d.isArray() ? (d.toArray().isEmpty() ? QJsonObject() : d.toArray().at(0).toObject()) : d.toObject();
        const double finalAmount = invoiceNumber(data, "final_amount");
        const std::optional<qint64> supplier = PurchaseOrderModel::readId(data.value(QStringLiteral("supplier_id")).toVariant());
        // The names shift between invoice and summary: the invoice's "final_amount" becomes both
        // "total_amount" and "amount", and its "total_amount" becomes "net_amount". An invoice
        // with total 100, tax 15 and final 115 gives total 115, tax 15, net 100 and amount 115. A
        // supplier that cannot be read goes as empty text.
        done(Crud::FormFields{
            {QStringLiteral("total_amount"), OnlineJournalEntryHelper::amountText(finalAmount)},
            {QStringLiteral("tax_amount"), OnlineJournalEntryHelper::amountText(invoiceNumber(data, "tax_amount"))},
            {QStringLiteral("net_amount"), OnlineJournalEntryHelper::amountText(invoiceNumber(data, "total_amount"))},
            {QStringLiteral("amount"), OnlineJournalEntryHelper::amountText(finalAmount)},
            {QStringLiteral("supplier_id"), supplier ? QString::number(*supplier) : QString()}});
    });
}

}  // namespace

namespace DocumentStepKinds {

// Three steps, in order: the expense with its own poster, its voucher, and a last one left at the
// defaults. The voucher's askedField must stay the same as the key voucherNumber fills in,
// "voucher_number".
const DocumentStepsKind& expense() {
    static const DocumentStepsKind k{
        .fileKey = "online_expense",
        .steps = {DocumentStepsKind::Step{.kind = &SentOnceKinds::expense(), .poster = &expensePoster},
                  DocumentStepsKind::Step{.kind = &SentOnceKinds::expenseVoucher(),
                                          .askedField = "voucher_number",
                                          .ask = &voucherNumber,
                                          .markSuffix = "{{0}}"},
                  DocumentStepsKind::Step{}}};
    return k;
}

// One step with no kind or poster of its own, only an ask. Its askedField, "amount", is one of the
// five fields invoiceAmounts hands back.
const DocumentStepsKind& orderInvoiceSummary() {
    static const DocumentStepsKind k{.fileKey = "online_order_invoice_summary",
                                     .steps = {DocumentStepsKind::Step{.askedField = "amount", .ask = &invoiceAmounts}}};
    return k;
}

// The outgoing side stands before the incoming one, followed by two steps at their defaults. None
// of the four sets a poster or an ask.
const DocumentStepsKind& transfer() {
    static const DocumentStepsKind k{.fileKey = "online_transfer",
                                     .steps = {DocumentStepsKind::Step{.kind = &SentOnceKinds::transferOut()},
                                               DocumentStepsKind::Step{.kind = &SentOnceKinds::transferIn()},
                                               DocumentStepsKind::Step{}, DocumentStepsKind::Step{}}};
    return k;
}

}  // namespace DocumentStepKinds
