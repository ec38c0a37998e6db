#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What a return does to its party: the one rule of which returns settle
// against the customer's or supplier's account and which go through the
// cash box, by the refund method and the returned invoice's payment kind.
// The return's journal entry (the party account or the cash box), the
// party's stored balance, the kept balances' triggers, the derived balance,
// the statement, the agings and every list of what an invoice still owes
// read it here: as a function for the writers, as SQL expressions for the
// queries and the triggers, both made from the one table in the .cpp. It
// stands on the ground floor because the kept balances' triggers are part
// of the schema.
//
// The rule, as the journal posts it:
// - sales: a refund to the customer's balance, or any return of a credit
//   sale, settles against the customer (1120); a paid sale refunded in
//   money (cash, bank transfer, exchange) goes through the cash box;
// - purchases: a supplier who hands the money back in cash pays into the
//   cash box and leaves what the shop owes him, on a credit purchase too;
//   any other refund (his credit, a bank transfer, an exchange), of a credit
//   or a paid purchase, settles against his account (2110).
// A return that settles against the party's account comes off its invoice's
// remaining when the invoice was on credit; of a paid invoice it is a
// credit of the party that no invoice carries.
namespace ReturnSettlement {

enum class Side { Sales, Purchases };

// The refund methods in the order of the entry pages' list; Other for a
// stored text that is none of them (none, or a word of another program).
enum class Refund { Cash = 0, BankTransfer = 1, PartyCredit = 2, Exchange = 3, Other = -1 };

// The refund methods' one table of words, which every list, filter and pill
// reads: the forms a stored refund method may take (its Arabic and English
// labels, the online entry's English, the key some rows carry, and for the
// party's balance the purchase side's own words "رصيد المورد" / "Supplier
// credit"), how the registers name it in English, and the text key the
// registers' filter shows it by. The English of an exchange is "Exchange"
// on the local entry, the registers and their filter, "Replacement" on the
// online entry's list (otherEnglish), as each has always shown it.
struct RefundForms {
    QString arabic;
    QString english;
    QString otherEnglish;
    QString key;
    QStringList more;
    QString shown;
    const char* filterTextKey = nullptr;
};
// The four methods, in list order.
const QList<RefundForms>& refundForms();
// Every form of one method, each once.
QStringList formsOf(Refund refund);
// The method a stored text names, blanks around it aside: every reader of a
// stored refund method (the journal, the shift's closure and its entry, the
// registers' filters, pills and details) asks here.
Refund refundOf(const QString& stored);
// The method's name on a screen or paper: its Arabic label, or the
// registers' English; empty for Other.
QString shownText(Refund refund, bool arabic);
// Whether the stored refund method in `column` (an SQL expression fixed in
// the code) names `refund`, as refundOf reads it: 1 or 0.
QString isRefundSql(Refund refund, const QString& column);

// Whether a refund by `refund` is handed over the counter, out of the
// cashier's drawer: a cash refund and an exchange, whatever the returned
// invoice was paid by (a credit sale refunded in cash pays out of the drawer
// too). The shift's closing counts these, and its entry posts them.
bool paidFromDrawer(Refund refund);
// The same over the stored refund method in `column` (fixed in the code): 1 or 0.
QString paidFromDrawerSql(const QString& column);

// Whether a return refunded by `refundMethod` (as stored) against an
// invoice paid by `invoicePaymentMethod` ("cash", "deferred", ...) settles
// against the party's account.
bool onAccount(Side side, const QString& refundMethod, const QString& invoicePaymentMethod);

// The same as an SQL expression (1 or 0) over the return row `returnAlias`
// and its invoice row `invoiceAlias` (aliases fixed in the code).
QString onAccountSql(Side side, const QString& returnAlias, const QString& invoiceAlias);
// The returns that come off their credit invoice's remaining.
QString offInvoiceSql(Side side, const QString& returnAlias, const QString& invoiceAlias);
// The returns of paid invoices that settle against the party's account: a
// credit of the party that no invoice's remaining carries.
QString offPaidInvoiceSql(Side side, const QString& returnAlias, const QString& invoiceAlias);

// Every return of the side that comes off its credit invoice's remaining,
// one row each: invoice_id, amount (final_return_amount), created_at. The
// lists of what an invoice still owes and the agings read it.
QString offInvoiceReturnsSql(Side side);

}  // namespace ReturnSettlement
