#include "core/services/sqlite/return_settlement.h"

namespace ReturnSettlement {

namespace {

// Whether a return settles against the party: never, when its invoice was
// on credit ("deferred"), or always.
enum class Settles { Never, OnCredit, Always };

struct RuleRow {
    Side side;
    Refund refund;
    Settles settles;
};

// The rule itself; every reader's function and SQL is made from it.
constexpr RuleRow kRule[] = {
    {Side::Sales, Refund::Cash, Settles::OnCredit},
    {Side::Sales, Refund::BankTransfer, Settles::OnCredit},
    {Side::Sales, Refund::PartyCredit, Settles::Always},
    {Side::Sales, Refund::Exchange, Settles::OnCredit},
    {Side::Sales, Refund::Other, Settles::OnCredit},
    {Side::Purchases, Refund::Cash, Settles::Never},
    {Side::Purchases, Refund::BankTransfer, Settles::Always},
    {Side::Purchases, Refund::PartyCredit, Settles::Always},
    {Side::Purchases, Refund::Exchange, Settles::Always},
    {Side::Purchases, Refund::Other, Settles::Always},
};

constexpr Refund kMethods[] = {Refund::Cash, Refund::BankTransfer, Refund::PartyCredit, Refund::Exchange};

Settles settlesOf(Side side, Refund refund) {
    for (const RuleRow& r : kRule)
        if (r.side == side && r.refund == refund) return r.settles;
    return Settles::Never;
}

// The blanks a stored text may carry around its word, as the SQL below trims them.
bool isBlank(QChar c) { return c == u' ' || (c.unicode() >= 9 && c.unicode() <= 13); }

QString trimmedOfBlanks(const QString& text) {
    qsizetype from = 0, to = text.size();
    while (from < to && isBlank(text.at(from))) ++from;
    while (to > from && isBlank(text.at(to - 1))) --to;
    return text.mid(from, to - from);
}

QString quoted(const QString& text) {
    QString q = text;
    return QLatin1Char('\'') + q.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

QString deferredSql(const QString& invoiceAlias) {
    return QStringLiteral("(COALESCE(%1.selected_payment_method, '') = 'deferred')").arg(invoiceAlias);
}

QString settlesSql(Settles s, const QString& invoiceAlias) {
    switch (s) {
        case Settles::Never: return QStringLiteral("0");
        case Settles::Always: return QStringLiteral("1");
        case Settles::OnCredit: break;
    }
    return deferredSql(invoiceAlias);
}

}  // namespace

// The condition without its brackets, as the kept balances' triggers have
// always held it.
static QString namesRefundSql(Refund refund, const QString& column) {
    QStringList forms;
    for (const QString& f : formsOf(refund)) forms.append(quoted(f));
    if (forms.isEmpty()) return QStringLiteral("0");
    return QStringLiteral("trim(COALESCE(%1, ''), ' ' || char(9, 10, 11, 12, 13)) IN (%2)")
        .arg(column, forms.join(QStringLiteral(", ")));
}

const QList<RefundForms>& refundForms() {
    static const QList<RefundForms> forms{
        {QStringLiteral("نقدي"), QStringLiteral("Cash"), QStringLiteral("Cash"), QStringLiteral("cash"), {},
         QStringLiteral("Cash"), "592"},
        {QStringLiteral("تحويل بنكي"), QStringLiteral("Bank transfer"), QStringLiteral("Bank transfer"),
         QStringLiteral("bank_transfer"), {}, QStringLiteral("Bank Transfer"), "593"},
        {QStringLiteral("رصيد عميل"), QStringLiteral("Customer credit"), QStringLiteral("Customer credit"),
         QStringLiteral("customer_credit"), {QStringLiteral("رصيد المورد"), QStringLiteral("Supplier credit")},
         QStringLiteral("Customer Credit"), "594"},
        {QStringLiteral("إستبدال"), QStringLiteral("Exchange"), QStringLiteral("Replacement"), QStringLiteral("exchange"), {},
         QStringLiteral("Exchange"), "596"},
    };
    return forms;
}

QStringList formsOf(Refund refund) {
    const int at = int(refund);
    if (at < 0 || at >= refundForms().size()) return {};
    const RefundForms& f = refundForms().at(at);
    QStringList out{f.arabic, f.english, f.otherEnglish, f.key};
    out += f.more;
    out.removeDuplicates();
    return out;
}

QString shownText(Refund refund, bool arabic) {
    const int at = int(refund);
    if (at < 0 || at >= refundForms().size()) return {};
    const RefundForms& f = refundForms().at(at);
    return arabic ? f.arabic : f.shown;
}

QString isRefundSql(Refund refund, const QString& column) {
    return QLatin1Char('(') + namesRefundSql(refund, column) + QLatin1Char(')');
}

Refund refundOf(const QString& stored) {
    const QString t = trimmedOfBlanks(stored);
    for (Refund r : kMethods)
        if (formsOf(r).contains(t)) return r;
    return Refund::Other;
}

bool paidFromDrawer(Refund refund) { return refund == Refund::Cash || refund == Refund::Exchange; }

QString paidFromDrawerSql(const QString& column) {
    QStringList any;
    for (Refund r : kMethods)
        if (paidFromDrawer(r)) any.append(isRefundSql(r, column));
    return QLatin1Char('(') + any.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

bool onAccount(Side side, const QString& refundMethod, const QString& invoicePaymentMethod) {
    switch (settlesOf(side, refundOf(refundMethod))) {
        case Settles::Never: return false;
        case Settles::Always: return true;
        case Settles::OnCredit: break;
    }
    return invoicePaymentMethod == QLatin1String("deferred");
}

QString onAccountSql(Side side, const QString& returnAlias, const QString& invoiceAlias) {
    const QString method = returnAlias + QStringLiteral(".refund_method");
    QString sql = QStringLiteral("(CASE");
    for (Refund r : kMethods)
        sql += QStringLiteral(" WHEN ") + namesRefundSql(r, method) + QStringLiteral(" THEN ") +
               settlesSql(settlesOf(side, r), invoiceAlias);
    return sql + QStringLiteral(" ELSE ") + settlesSql(settlesOf(side, Refund::Other), invoiceAlias) +
           QStringLiteral(" END)");
}

QString offInvoiceSql(Side side, const QString& returnAlias, const QString& invoiceAlias) {
    return QStringLiteral("(") + deferredSql(invoiceAlias) + QStringLiteral(" AND ") +
           onAccountSql(side, returnAlias, invoiceAlias) + QStringLiteral(")");
}

QString offPaidInvoiceSql(Side side, const QString& returnAlias, const QString& invoiceAlias) {
    return QStringLiteral("(NOT ") + deferredSql(invoiceAlias) + QStringLiteral(" AND ") +
           onAccountSql(side, returnAlias, invoiceAlias) + QStringLiteral(")");
}

QString offInvoiceReturnsSql(Side side) {
    const bool sales = side == Side::Sales;
    return QStringLiteral("SELECT r.original_invoice_id AS invoice_id, r.final_return_amount AS amount, "
                          "r.created_at AS created_at FROM %1 r JOIN %2 i ON i.id = r.original_invoice_id WHERE ")
               .arg(sales ? QStringLiteral("returns_sales_invoices") : QStringLiteral("returns_purchases_invoices"),
                    sales ? QStringLiteral("sales_invoices") : QStringLiteral("purchases_invoices")) +
           offInvoiceSql(side, QStringLiteral("r"), QStringLiteral("i"));
}

}  // namespace ReturnSettlement
