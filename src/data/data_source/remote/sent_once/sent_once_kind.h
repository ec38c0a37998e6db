#pragma once

#include "data/data_source/remote/sent_once/online_sale_guard.h"

#include <QList>
#include <QString>

#include <memory>
#include <utility>

// One kind of document that moves money or stock and is sent to the company
// server once, whatever became of an earlier attempt: its request, the list
// the server keeps of it, the fields by which a row of that list is the
// document a mark was kept for, and its wording. send() is the whole road:
// the mark before the request, the look-up of the list when the last reply
// was lost, the question where the list cannot tell, the post.
//
// A field pair names the request's field and the list's key of the same
// value; a mark holds the request's values, a row the list's, and the guard
// compares them: amounts as money, the others as text. Each kind is one
// record of SentOnceKinds::all(), written with its fields' names.
struct SentOnceKind {
    using Field = std::pair<const char*, const char*>;  // request's field, list's key

    QString (*addUrl)() = nullptr;
    QString (*listUrl)() = nullptr;  // none: no list the till can read
    const char* idKey = "id";  // the reply's key of the new document's number ("": none)
    const char* markKey = "";  // the mark's file
    // The amount, and the total before tax and the tax where the kind has them.
    Field amount{};
    Field total{};
    Field tax{};
    // How the money moves (method, box, bank, account) and whom or what it
    // concerns (party, number, date, the document it returns...).
    QList<Field> method{};
    QList<Field> party{};
    // Fields the list's request carries besides the user's type and branch.
    QList<std::pair<const char*, const char*>> listFields{};
    const char* listIdKey = "id";
    // The document's name, definite and indefinite (Arabic, masculine), and
    // in English with and without its article ("a voucher", "voucher").
    const char* nameAr = "";
    const char* aNameAr = "";
    const char* nameEn = "";
    const char* aNameEn = "";
    // The list's key of the time a row became the document: when it was
    // made, or for a document that changes a row the list already held (an
    // order converted into its invoice) when that row last changed. Shown in
    // the question to help the user; it decides nothing.
    const char* timeKey = "created_at";
    // The fields matched name the document itself, not only its amount and
    // party (a summary's document kind and number): a row that matches is it,
    // whoever made it, and is taken without a question.
    bool keysNameIt = false;
    // The document changes a row the list already holds (an order into its
    // invoice; listIdKey then names what the change made): that row shown
    // naming nothing proves it was not made; a list without it proves nothing.
    bool changesListedRow = false;
    // What a row of the list is matched by, as the questions say it ("with
    // the same ..."); unset: its amount and party.
    const char* sameAr = nullptr;
    const char* sameEn = nullptr;

    // The guard of this kind; its questions in this kind's words. markSuffix:
    // one mark per document of a form that sends several (an expense's voucher).
    OnlineSaleGuard guard(const QString& markSuffix = {}) const;
    const OnlineSaleGuard::Wording& wording() const;
    // What a mark of the request holds.
    OnlineSaleGuard::Mark markOf(const Crud::FormFields& fields) const;
    // The rows of a list reply as the guard reads them.
    std::optional<QList<OnlineInvoiceRow>> rows(const CrudResult& reply) const;
    // The request sent once. On Saved the mark is gone when done runs.
    void send(const Crud::FormFields& fields, QObject* receiver, OnlineSaleGuard::Done done,
              const QString& markSuffix = {}) const;
    // What the user is told of an answer that was not read.
    QString unreadText(const OnlineSaleGuard::Outcome& o) const { return OnlineSaleGuard::unreadText(o, wording()); }
};

// The kinds the online system sends.
namespace SentOnceKinds {
// Every kind, once: the table the road, its tests and the house check read.
const QList<const SentOnceKind*>& all();
const SentOnceKind& receiptVoucher();
const SentOnceKind& paymentVoucher();
// A transfer's two vouchers: money out of the source, into the target.
const SentOnceKind& transferOut();
const SentOnceKind& transferIn();
// An expense's payment voucher, one mark per expense.
const SentOnceKind& expenseVoucher();
// The purchase invoice a purchase order is converted into, one mark per order.
const SentOnceKind& purchaseOrderInvoice();
const SentOnceKind& salesReturn();
const SentOnceKind& purchaseReturn();
}  // namespace SentOnceKinds

// More kinds: a fixed asset's purchase and disposal, a stock voucher, a stock transfer
// between branches, a purchase order, a shift's closing, a salary payment
// and a salary deduction.
namespace SentOnceKinds {
const SentOnceKind& fixedAssetAdd();
const SentOnceKind& fixedAssetDispose();
const SentOnceKind& warehouseTransaction();
const SentOnceKind& stockTransfer();
const SentOnceKind& purchaseOrder();
const SentOnceKind& cashierClosure();
const SentOnceKind& salaryPayment();
const SentOnceKind& salaryDeduction();
const SentOnceKind& customerWriteOff();
// A manual journal entry; the server's reply names no entry.
const SentOnceKind& manualJournalEntry();
// An automatic entry's summary (the server builds the entry from it), and
// one that reverses a document's entry, which names no amount.
const SentOnceKind& journalSummary();
const SentOnceKind& journalReversal();
// What the road came to, for a caller that reads the server's reply: saved
// or refused as the server's reply (saved with the kind's number where the
// reply was found on the list); a lost reply as a failure whose error says
// the document may already be saved; a question let go as a failure of
// status none, of which nothing is to be said.
CrudResult asReply(const SentOnceKind& kind, const OnlineSaleGuard::Outcome& o);
}  // namespace SentOnceKinds
