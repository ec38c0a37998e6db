/*
 * Turns the unposted sales and returns of one cashier closure into journal entries. The documents
 * are first summed by payment kind; cash with exchange, network, deferred and drawer refunds then
 * get an entry each when their total is positive, and the money kinds also move the default
 * treasury or bank. Last, the documents of the settled kinds are flagged journal_posted, the same
 * flag the sums filter on, so a second run does not count them again. A kind without its account
 * leaves a note and stays unflagged. No transaction is begun or committed here; that is left to
 * the caller.
 */
#include "data/domain/posting/local_cashier_closure_journal_helper.h"

#include "data/domain/returns/return_amounts.h"
#include "core/functions/money.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/sqlite/return_settlement.h"
#include "core/services/sqlite/unit_of_work.h"
#include "data/domain/posting/local_journal_entry_helper.h"
#include "data/domain/posting/posting_error.h"
#include "data/domain/posting/posting_sql.h"
#include "core/functions/json_read.h"
#include "core/services/sqlite/seed_code.h"

#include <QSqlQuery>

#include <cmath>
#include <iterator>

namespace {

// The brackets matter: these conditions are placed inside CASE WHEN and are later joined with OR
// behind an AND. The same strings choose what is summed and what is flagged, so a change here
// moves both together.
const QString kCash = QStringLiteral("(selected_payment_method = 'cash' AND selected_network_or_cash_payment = 'cash_payment')");
const QString kNetwork =
    QStringLiteral("(selected_payment_method = 'cash' AND selected_network_or_cash_payment = 'network_payment')");
const QString kDeferred = QStringLiteral("(selected_payment_method = 'deferred')");
// A credit sale paid by exchange is posted once, on the credit entry.
const QString kExchange =
    QStringLiteral("(selected_payment_method = 'cash' AND selected_network_or_cash_payment = 'exchange_payment')");
// The returns the shift's entry posts: those paid out of the drawer.
QString refundsPosted() {
    // The column goes in unqualified, and the text is also used in the query that joins
    // sales_invoices, so it resolves there only while that table has no refund_method column of
    // its own.
    static const QString sql = ReturnSettlement::paidFromDrawerSql(QStringLiteral("refund_method"));
    return sql;
}

// An invoice adds to at most one of the four kinds. One that matches none of the conditions adds
// to no sum and is not flagged either.
struct Sums {
    double cash = 0, network = 0, deferred = 0, exchange = 0;
    double cashDiscount = 0, networkDiscount = 0, deferredDiscount = 0, exchangeDiscount = 0;
    // The tax the documents carry, whatever rate each was sold at.
    double cashTax = 0, networkTax = 0, deferredTax = 0, exchangeTax = 0;
    double returns = 0, returnsTax = 0;
    // Only a count, for the note to the user; the amounts of these returns are not summed.
    qint64 otherRefunds = 0;
};

// Runs three queries over the closure's unposted documents: the invoice sums, the refund total
// with the count of other refunds, and the refunds one by one for their tax.
Sums unpostedSums(const QSqlDatabase& db, qint64 closureId) {
    Sums s;
    // TOTAL gives 0.0 where SUM would give null, so a kind without invoices reads as zero. CASE
    // has no ELSE: rows of other kinds become null and are left out.
    const auto sum = [](const QString& cond, const char* column) {
        return QStringLiteral("TOTAL(CASE WHEN %1 THEN %2 END)").arg(cond, QLatin1String(column));
    };
    // The first arg call fills %1 to %9 and the second %10 to %12. Their order must stay that of
    // kColumns below, since the results are read by position; swapping two would put one kind's
    // money in another's entry.
    QSqlQuery& q = PostingSql::run(
        db,
        QStringLiteral("SELECT %1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12 FROM sales_invoices WHERE "
                       "closure_id = ? AND COALESCE(journal_posted, 0) = 0")
            .arg(sum(kCash, "final_amount"), sum(kNetwork, "final_amount"), sum(kDeferred, "final_amount"),
                 sum(kExchange, "final_amount"), sum(kCash, "discount_amount"), sum(kNetwork, "discount_amount"),
                 sum(kDeferred, "discount_amount"), sum(kExchange, "discount_amount"), sum(kCash, "tax_amount"))
            .arg(sum(kNetwork, "tax_amount"), sum(kDeferred, "tax_amount"), sum(kExchange, "tax_amount")),
        {closureId});
    // The columns in the order the statement selects them.
    static constexpr double Sums::* kColumns[] = {
        &Sums::cash,         &Sums::network,         &Sums::deferred,         &Sums::exchange,
        &Sums::cashDiscount, &Sums::networkDiscount, &Sums::deferredDiscount, &Sums::exchangeDiscount,
        &Sums::cashTax,      &Sums::networkTax,      &Sums::deferredTax,      &Sums::exchangeTax};
    if (q.next())
        for (int i = 0; i < int(std::size(kColumns)); ++i) s.*kColumns[i] = JsonRead::safeDouble(q.value(i));
    q.finish();
    // A null refund_method is tested for separately, because NOT over a null comparison is still
    // null and would leave the return uncounted.
    QSqlQuery& r = PostingSql::run(
        db,
        QStringLiteral("SELECT TOTAL(CASE WHEN %1 THEN final_return_amount END), COUNT(CASE WHEN NOT %1 OR "
                       "refund_method IS NULL THEN 1 END) FROM returns_sales_invoices WHERE closure_id = ? AND "
                       "COALESCE(journal_posted, 0) = 0")
            .arg(refundsPosted()),
        {closureId});
    if (r.next()) {
        s.returns = JsonRead::safeDouble(r.value(0));
        s.otherRefunds = r.value(1).toLongLong();
    }
    r.finish();
    // A return gives back the tax of what it returns at its invoice's rate,
    // as the return itself works it out.
    QSqlQuery& t = PostingSql::run(
        db,
        QStringLiteral("SELECT r.total_return_amount, i.tax_percent, i.tax_amount, i.tax_inclusive, i.total_amount, "
                       "i.discount_amount, i.final_amount FROM "
                       "returns_sales_invoices r LEFT JOIN sales_invoices i ON i.id = r.original_invoice_id WHERE "
                       "r.closure_id = ? AND COALESCE(r.journal_posted, 0) = 0 AND %1")
            .arg(refundsPosted()),
        {closureId});
    // The left join keeps a return whose original invoice is not found; the invoice columns are
    // then null.
    while (t.next()) {
        const double invoiceTax = JsonRead::safeDouble(t.value(2));
        // Compared as text, so a stored number 1 and a stored '1' both mean inclusive; null or any
        // other text does not.
        const bool inclusive = t.value(3).toString().trimmed() == QLatin1String("1");
        // Worked out return by return, because each one follows the rate and stored totals of its
        // own invoice. A stored invoice tax of zero marks the invoice as untaxed, whatever its
        // tax_percent says.
        s.returnsTax += ReturnAmounts::of(JsonRead::safeDouble(t.value(0)), JsonRead::safeDouble(t.value(1)),
                                          invoiceTax != 0, inclusive)
                            .wholeInvoiceAsStored(JsonRead::safeDouble(t.value(4)), invoiceTax,
                                                  JsonRead::safeDouble(t.value(5)), JsonRead::safeDouble(t.value(6)),
                                                  inclusive && invoiceTax != 0)
                            .tax;
    }
    t.finish();
    // Rounded once, after adding up, so the differences of single documents do not pile up and the
    // tests against zero below see rounded amounts.
    for (double* v : {&s.cash, &s.network, &s.deferred, &s.exchange, &s.cashDiscount, &s.networkDiscount,
                      &s.deferredDiscount, &s.exchangeDiscount, &s.cashTax, &s.networkTax, &s.deferredTax,
                      &s.exchangeTax, &s.returns, &s.returnsTax})
        *v = Money::round(*v);
    return s;
}

QString ref(qint64 closureId) { return QString::number(closureId); }

}  // namespace

// The tax contained in an amount that includes it: 115 at rate 15 gives 115 * 15 / 115 = 15. A
// zero or negative rate gives 0.
double LocalCashierClosureJournalHelper::_extractTax(double gross, double rate) {
    return rate > 0 ? gross * rate / (rate + 100) : 0;
}

// Takes a plain number or a map holding it under "total"; a map found there is opened in the same
// way.
double LocalCashierClosureJournalHelper::_rateOf(const QVariant& value) {
    if (value.typeId() == QMetaType::QVariantMap) return _rateOf(value.toMap().value(QStringLiteral("total")));
    return JsonRead::finiteDouble(value);
}

// The preference is kept as text. Blank or non-numeric text means no cost center, and the lines
// are then written without one.
std::optional<qint64> LocalCashierClosureJournalHelper::_getDefaultSalesCostCenter() {
    bool ok = false;
    const qint64 id = prefs().getString(QStringLiteral("default_sales_cost_center")).trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return id;
}

// Posts kind by kind and flags the documents at the end. An exception from any step leaves the
// function before the flags are set, with the entries written so far left to the caller's
// transaction.
ClosureJournalResult LocalCashierClosureJournalHelper::writeClosureJournal(const QSqlDatabase& db, qint64 closureId,
                                                                          const QVariantMap& /*closure: each document carries its own tax*/,
                                                                          const QString& userId) {
    using Lines = LocalJournalEntryHelper::Lines;
    ClosureJournalResult result;
    // Each sales entry credits this account, so without it the function returns before anything is
    // summed, written or flagged, and the documents stay available for a later run.
    const auto revenue = PostingSql::accountIdByCode(SeedCode::salesRevenue());
    if (!revenue) {
        result.notes.append(translateDatabase(QStringLiteral("حساب إيرادات المبيعات (4100) غير موجود: لم يُرحَّل شيء"),
                                              QStringLiteral("Sales revenue account 4100 is missing: nothing was posted")));
        return result;
    }
    const auto vat = PostingSql::accountIdByCode(SeedCode::vat());
    const auto customers = PostingSql::accountIdByCode(SeedCode::receivables());
    const auto returnsAccount = PostingSql::accountIdOr(SeedCode::salesReturns(), SeedCode::salesRevenue());
    const auto discountAccount = PostingSql::accountIdOr(SeedCode::salesDiscounts(), SeedCode::otherRevenue());
    // A missing cash or bank account holds back only the kinds that need it; the others are still
    // posted.
    const auto cashAccount = LocalJournalEntryHelper::_getDefaultLiquidAccountId(QStringLiteral("cash"));
    const auto bankAccount = LocalJournalEntryHelper::_getDefaultLiquidAccountId(QStringLiteral("bank"));
    // Goes on the revenue and sales returns lines only; the cash, bank, customers, tax and
    // discount lines carry none.
    const std::optional<qint64> center = _getDefaultSalesCostCenter();
    const QVariant creator = PostingSql::creatorValue(userId);
    const Sums s = unpostedSums(db, closureId);
    const QString id = ref(closureId);

    // Every entry of the closure is written through here, with the closure id as its reference and
    // at the end of its description.
    const auto writeEntry = [&](const QString& description, const Lines& lines, double total) {
        QVariantMap header = PostingSql::header(QString(), description + id, QStringLiteral("sales_invoice"),
                                                closureId, total, creator);
        header.remove(QStringLiteral("entry_number"));  // numbered by the writer inside this transaction
        try {
            LocalJournalEntryHelper::_writeJournalEntry(db, header, lines);
        } catch (const PostingError& e) {
            // The added text says "cashier closing", so the user sees which operation the failure
            // belongs to.
            throw PostingError(e.message() + QStringLiteral(" | تقفيل الكاشير"));
        }
        // Reached only after a successful write. A closure whose totals are all zero flags its
        // documents without setting this.
        result.posted = true;
    };
    // The four lines of a sales entry over one liquid or customers account.
    const auto salesEntry = [&](qint64 firstAccount, double collected, double discount, const double tax,
                                const QString& firstText, const QString& revenueText, const QString& taxText,
                                const QString& entryText) {
        // The discount is added back so that revenue shows the price before it. Collected 103.50,
        // discount 11.50 and tax 13.50 give gross 115: debits 103.50 and 11.50, credits 101.50
        // revenue and 13.50 tax. Without a discount account gross is 103.50 and revenue 90,
        // already net of the discount.
        const double allowed = discountAccount ? discount : 0;
        const double gross = Money::round(collected + allowed);
        Lines lines;
        lines.append(PostingSql::line(firstAccount, collected, 0, std::nullopt, firstText + id, 1));
        // Revenue is what remains of gross after tax, so the collected amount must include the
        // tax.
        lines.append(PostingSql::line(*revenue, 0, Money::round(gross - tax), center, revenueText, 2));
        if (tax > 0 && vat) lines.append(PostingSql::line(*vat, 0, tax, std::nullopt, taxText, int(lines.size()) + 1));
        // The line number follows the lines already added: 4 after a tax line, 3 without one.
        if (allowed > 0)
            lines.append(PostingSql::line(*discountAccount, allowed, 0, std::nullopt,
                                          QStringLiteral("خصم مبيعات مسموح به - تقفيل: ") + id, int(lines.size()) + 1));
        writeEntry(entryText, lines, gross);
    };

    QStringList posted;  // SQL conditions of the sales kinds whose documents are posted now
    // Exchange payments are collected on the cash account, so both kinds share one entry and their
    // discounts and taxes are added together as well.
    const double cashCollected = Money::round(s.cash + s.exchange);
    if (cashCollected > 0 && cashAccount) {
        salesEntry(*cashAccount, cashCollected, s.cashDiscount + s.exchangeDiscount, s.cashTax + s.exchangeTax,
                   QStringLiteral("مبيعات نقدية - تقفيل: "), QStringLiteral("إيرادات مبيعات نقدية"),
                   QStringLiteral("ضريبة مبيعات نقدية"), QStringLiteral("مبيعات نقدية - تقفيل اليومية رقم: "));
        // The treasury receives what was collected, not the gross: an allowed discount never
        // reached the drawer.
        LocalJournalEntryHelper::_updateDefaultTreasury(db, QStringLiteral("in"), closureId,
                                                        QStringLiteral("receipt_voucher"),
                                                        QStringLiteral("مبيعات نقدية - تقفيل: ") + id, cashCollected);
    }
    // True when there was nothing to collect or when the entry above was written. A sale with a
    // zero final amount is therefore flagged too and does not come back on the next run.
    if (cashCollected <= 0 || cashAccount) posted << kCash << kExchange;
    else
        result.notes.append(translateDatabase(QStringLiteral("المبيعات النقدية: لا يوجد حساب للخزينة"),
                                              QStringLiteral("Cash sales: no cash account")));

    if (s.network > 0 && bankAccount) {
        salesEntry(*bankAccount, s.network, s.networkDiscount, s.networkTax, QStringLiteral("مبيعات شبكة - تقفيل: "),
                   QStringLiteral("إيرادات مبيعات شبكة"), QStringLiteral("ضريبة مبيعات شبكة"),
                   QStringLiteral("مبيعات شبكة - تقفيل اليومية رقم: "));
        LocalJournalEntryHelper::_updateDefaultBank(db, QStringLiteral("in"), closureId,
                                                    QStringLiteral("receipt_voucher"),
                                                    QStringLiteral("مبيعات شبكة - تقفيل: ") + id, s.network);
    }
    if (s.network <= 0 || bankAccount) posted << kNetwork;
    else
        result.notes.append(translateDatabase(QStringLiteral("مبيعات الشبكة: لا يوجد حساب بنك (1112)"),
                                              QStringLiteral("Network sales: no bank account (1112)")));

    // No treasury or bank movement follows: nothing was collected, and the amount stands as a
    // debit on the customers account.
    if (s.deferred > 0 && customers)
        salesEntry(*customers, s.deferred, s.deferredDiscount, s.deferredTax, QStringLiteral("مبيعات آجلة - تقفيل: "),
                   QStringLiteral("إيرادات مبيعات آجلة"), QStringLiteral("ضريبة مبيعات آجلة"),
                   QStringLiteral("مبيعات آجلة - تقفيل اليومية رقم: "));
    if (s.deferred <= 0 || customers) posted << kDeferred;
    else
        result.notes.append(translateDatabase(QStringLiteral("المبيعات الآجلة: لا يوجد حساب العملاء (1120)"),
                                              QStringLiteral("Credit sales: no customers account (1120)")));

    // Starts true when there is nothing to refund, so drawer returns of zero value are flagged as
    // well.
    bool returnsPosted = s.returns <= 0;
    if (s.returns > 0 && returnsAccount && cashAccount) {
        const double tax = s.returnsTax;
        Lines lines;
        // The reverse of a sales entry, without a discount line. Refunds of 115 holding 15 tax
        // debit returns 100 and tax 15, and credit cash 115.
        lines.append(PostingSql::line(*returnsAccount, Money::round(s.returns - tax), 0, center,
                                      QStringLiteral("مردودات مبيعات - تقفيل: ") + id, 1));
        if (tax > 0 && vat) lines.append(PostingSql::line(*vat, tax, 0, std::nullopt, QStringLiteral("ضريبة مرتجعات"), 2));
        lines.append(PostingSql::line(*cashAccount, 0, s.returns, std::nullopt, QStringLiteral("استرداد نقدي مرتجعات"),
                                      int(lines.size()) + 1));
        writeEntry(QStringLiteral("مرتجعات مبيعات - تقفيل اليومية رقم: "), lines, s.returns);
        // The drawer pays back the whole refund, tax included.
        LocalJournalEntryHelper::_updateDefaultTreasury(db, QStringLiteral("out"), closureId,
                                                        QStringLiteral("receipt_voucher"),
                                                        QStringLiteral("مرتجعات مبيعات - تقفيل: ") + id, s.returns);
        returnsPosted = true;
    } else if (s.returns > 0) {
        result.notes.append(translateDatabase(QStringLiteral("المرتجعات: لا يوجد حساب للخزينة"),
                                              QStringLiteral("Returns: no cash account")));
    }
    // These returns keep their flag unset, as the update below repeats the refundsPosted()
    // condition; a later run counts and reports them again.
    if (s.otherRefunds > 0)
        result.notes.append(translateDatabase(
            QStringLiteral("%1 مرتجع بطريقة استرداد أخرى لم يُرحَّل").arg(s.otherRefunds),
            QStringLiteral("%1 return(s) with another refund method were not posted").arg(s.otherRefunds)));

    // Only documents whose kind's entry was written (or had nothing to post) are marked.
    if (!posted.isEmpty())
        PostingSql::run(db,
                        QStringLiteral("UPDATE sales_invoices SET journal_posted = 1 WHERE closure_id = ? AND "
                                       "COALESCE(journal_posted, 0) = 0 AND (%1)")
                            .arg(posted.join(QStringLiteral(" OR "))),
                        {closureId})
            .finish();
    // The filter is the one the refund total was summed with, so the returns flagged are those the
    // entry covers.
    if (returnsPosted)
        PostingSql::run(db,
                        QStringLiteral("UPDATE returns_sales_invoices SET journal_posted = 1 WHERE closure_id = ? AND "
                                       "COALESCE(journal_posted, 0) = 0 AND %1")
                            .arg(refundsPosted()),
                        {closureId})
            .finish();
    return result;
}
