// Expenses at scale: 100,000 expenses and 1,000,000 journal lines generated
// deterministically (or a copy of the file given with --db FILE), each target
// beside the bare work in the same run:
//  - list_open: the local list loaded with its count and total, beside one
//    bare SELECT of the same columns and a bare COUNT/SUM.
//  - list_search, list_category: a search key ("12") and a category applied
//    with count and total, beside the same filter, count and sum in SQL.
//  - save: an expense with its voucher, money move and entry in one commit,
//    beside a bare transaction writing the same rows.
//  - delete: an expense deleted with its money given back and its entry
//    reversed, beside a bare transaction writing the same rows.
// Prints "ratio <target>: X" (ours / bare).
//
//   bench_expenses [--db FILE] [benchmark flags]

#include "controller/expenses/expenses_view_controller.h"
#include "data/data_source/local/local_expenses_data/local_expenses_store.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/local_expenses_data/local_expenses_data.h"

#include "bench_fill.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>

namespace {

// Spread evenly over the five categories, so a category filter finds 20,000 of the generated
// expenses.
constexpr int kExpenses = 100000;
// Counts lines, not entries: each entry has two, so the fill writes 500,000 entries. An odd number
// would lose its last line to the division.
constexpr int kJournalLines = 1000000;
// Used by position: the fill takes i % 5, the category benchmarks take entry 1 and the saved
// expense takes entry 2. Reordering the list changes what those measure.
const char* const kCategories[] = {"إيجار", "مواد خام", "مصاريف سيارات (وقود، صيانة)", "رواتب وأجور", "عمولات بيع"};

// Puts the cash box and 1,600,000 generated rows into one transaction, since a commit per insert
// would make the fill very slow. The first failure returns false without reaching the commit.
bool fillExpenses(QSqlDatabase db) {
    if (!db.transaction()) return false;
    // The save and delete benchmarks move money through treasury 1, so a cash box has to be there
    // before they run.
    if (!BenchFill::addDefaultCashBox(db, 100000000)) return false;
    QSqlQuery expense(db), header(db), line(db);
    expense.prepare(QStringLiteral("INSERT INTO expenses (expense_title, expense_description, expense_amount, expense_category, "
                                   "expense_date, expense_invoice, account_id, account_name, net_amount, tax_amount, tax_percent, "
                                   "expense_created_at, expense_updated_at) VALUES (?, ?, ?, ?, ?, '', ?, 'عمومية', ?, 0, 0, ?, ?)"));
    header.prepare(QStringLiteral("INSERT INTO journal_entries (entry_number, entry_date, description, reference_type, "
                                  "reference_id, total_debit, total_credit, is_posted, created_by) "
                                  "VALUES (?, ?, 'قيد', 'manual', ?, ?, ?, 1, 1)"));
    line.prepare(QStringLiteral("INSERT INTO journal_entry_lines (journal_entry_id, account_id, debit, credit, description, "
                                "line_number) VALUES (?, ?, ?, ?, 'line', ?)"));
    // The account ids are looked up once by code, not for each of the million lines.
    const qint64 cash = BenchFill::accountId(db, QStringLiteral("1111"));
    const qint64 general = BenchFill::accountId(db, QStringLiteral("5600"));
    const QDate start(2016, 1, 1);
    for (int i = 1; i <= kExpenses; ++i) {
        // Dates cover 3,650 days from 2016-01-01 to 2025-12-28 and then repeat, so about 27
        // expenses share each day and the list's second sort key, the id, is really used. As
        // year-month-day text they sort in date order.
        const QString day = start.addDays(i % 3650).toString(QStringLiteral("yyyy-MM-dd"));
        // Gives amounts from 1.25 to 1000.25 that look mixed but are the same in each run: i = 1
        // gives 38.25 and i = 30 gives 111.25. It is bound as text here and as a number for the
        // net amount, which is why the sums below use CAST.
        const QString amount = QString::number((i * 37) % 1000 + 1.25, 'f', 2);
        expense.bindValue(0, QStringLiteral("مصروف %1").arg(i));
        // The description counts modulo 997, so a search can hit it where the title does not
        // match: expense 1009 has no "12" in its title, but its description ends in 12.
        expense.bindValue(1, QStringLiteral("وصف %1").arg(i % 997));
        expense.bindValue(2, amount);
        expense.bindValue(3, QString::fromUtf8(kCategories[i % 5]));
        expense.bindValue(4, day);
        expense.bindValue(5, general);
        expense.bindValue(6, amount.toDouble());
        expense.bindValue(7, day + QStringLiteral("T10:00:00"));
        expense.bindValue(8, day + QStringLiteral("T10:00:00"));
        if (!BenchFill::run(expense)) return false;
    }
    for (int i = 1; i <= kJournalLines / 2; ++i) {
        // Whole amounts from 1 to 500; i = 1 gives 32. The header takes the same figure as total
        // debit and total credit.
        const double amount = double((i * 31) % 500) + 1;
        header.bindValue(0, QStringLiteral("JE-%1").arg(i, 6, 10, QLatin1Char('0')));
        header.bindValue(1, start.addDays(i % 3650).toString(QStringLiteral("yyyy-MM-dd")));
        // These entries carry the type 'manual' with plain counters as reference ids. The same
        // numbers can occur as voucher ids, so a lookup by reference id has to test the type as
        // well.
        header.bindValue(2, i);
        header.bindValue(3, amount);
        header.bindValue(4, amount);
        if (!BenchFill::run(header)) return false;
        const qint64 entry = header.lastInsertId().toLongLong();
        // The first line debits the general account and the second credits cash with the same
        // amount, so each entry balances: entry 1 has 32 on both sides.
        for (int l = 0; l < 2; ++l) {
            line.bindValue(0, entry);
            line.bindValue(1, l == 0 ? general : cash);
            line.bindValue(2, l == 0 ? amount : 0.0);
            line.bindValue(3, l == 0 ? 0.0 : amount);
            line.bindValue(4, l + 1);
            if (!BenchFill::run(line)) return false;
        }
    }
    return db.commit();
}

// ==== list =====================================================================

void BM_ListOpen_Ours(benchmark::State& state) {
    // A new controller and store in each pass make every load start from nothing. Total and count
    // are read inside the loop so that they are part of what is timed.
    for (auto _ : state) {
        ExpensesViewControllerImp c{std::make_unique<LocalExpensesStore>()};
        c.getData();
        benchmark::DoNotOptimize(c.getTotalAmount());
        benchmark::DoNotOptimize(c.shownCount());
    }
}

void BM_ListOpen_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    for (auto _ : state) {
        QSqlQuery q(db);
        // Set before exec, so Qt need not cache the 100,000 rows for moving backwards.
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT id, expense_title, expense_description, expense_amount, expense_category, "
                                   "expense_date, expense_invoice, expense_created_at, expense_updated_at, account_id, "
                                   "account_name, net_amount, tax_amount, tax_percent FROM expenses "
                                   "ORDER BY expense_date DESC, id DESC"))) {
            state.SkipWithError(qPrintable(q.lastError().text()));
            break;
        }
        // Adding up text lengths makes the loop fetch and convert every value. The 14 is the
        // number of columns named in the SELECT and has to follow it.
        qsizetype bytes = 0;
        while (q.next())
            for (int i = 0; i < 14; ++i) bytes += q.value(i).toString().size();
        QSqlQuery totals(db);
        totals.exec(QStringLiteral("SELECT COUNT(*), SUM(CAST(expense_amount AS REAL)) FROM expenses"));
        totals.next();
        benchmark::DoNotOptimize(bytes);
        benchmark::DoNotOptimize(totals.value(1).toDouble());
    }
}

// One list, loaded on the first call and shared by the search and category benchmarks, so their
// loops measure filtering and not loading. It is kept for the life of the process together with
// any filter left on it.
ExpensesViewControllerImp* loadedList() {
    static ExpensesViewControllerImp* list = [] {
        auto* c = new ExpensesViewControllerImp(std::make_unique<LocalExpensesStore>());
        c->getData();
        return c;
    }();
    return list;
}

void BM_ListSearch_Ours(benchmark::State& state) {
    ExpensesViewControllerImp* c = loadedList();
    // Earlier repetitions and benchmarks use the same list, so any filter they left is removed
    // first.
    c->clearFilters();
    for (auto _ : state) {
        c->search(QStringLiteral("12"));
        benchmark::DoNotOptimize(c->getTotalAmount());
        benchmark::DoNotOptimize(c->shownCount());
        // Goes back to the whole list, so that the next pass changes the key again instead of
        // repeating the one already set. This return is timed too; the second COUNT on the bare
        // side stands against it.
        c->search(QString());
    }
}

void BM_ListSearch_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    for (auto _ : state) {
        QSqlQuery q(db);
        // The same key is looked for in the title, the description and the id written as text, so
        // expense 112 matches by its id as well. SQLite's lower folds only ASCII letters, which
        // makes no difference for a key of digits.
        q.prepare(QStringLiteral("SELECT COUNT(*), SUM(CAST(expense_amount AS REAL)) FROM expenses WHERE "
                                 "instr(lower(expense_title), ?) > 0 OR instr(lower(expense_description), ?) > 0 "
                                 "OR instr(CAST(id AS TEXT), ?) > 0"));
        // The three placeholders all take the same key, one for each searched column.
        bareExec(state, q, {QStringLiteral("12"), QStringLiteral("12"), QStringLiteral("12")});
        q.next();
        benchmark::DoNotOptimize(q.value(1).toDouble());
        // The counterpart of clearing the search in the other benchmark: a count over the whole
        // table with no condition.
        QSqlQuery all(db);
        all.exec(QStringLiteral("SELECT COUNT(*) FROM expenses"));
    }
}

void BM_ListCategory_Ours(benchmark::State& state) {
    ExpensesViewControllerImp* c = loadedList();
    c->clearFilters();
    // The search text is emptied as well, so that only the category narrows the list.
    c->search(QString());
    for (auto _ : state) {
        c->setSelectedCategory(QString::fromUtf8(kCategories[1]));
        benchmark::DoNotOptimize(c->getTotalAmount());
        benchmark::DoNotOptimize(c->shownCount());
        // Taking the category off again makes each pass a real change and puts the cost of
        // returning to all expenses into the timing.
        c->setSelectedCategory(std::nullopt);
    }
}

void BM_ListCategory_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    for (auto _ : state) {
        QSqlQuery q(db);
        // Equality on one column finds the 20,000 generated rows whose number leaves 1 when
        // divided by 5; for these i % 5 picked the same category.
        q.prepare(QStringLiteral("SELECT COUNT(*), SUM(CAST(expense_amount AS REAL)) FROM expenses WHERE expense_category = ?"));
        bareExec(state, q, {QString::fromUtf8(kCategories[1])});
        q.next();
        benchmark::DoNotOptimize(q.value(1).toDouble());
        QSqlQuery all(db);
        all.exec(QStringLiteral("SELECT COUNT(*) FROM expenses"));
    }
}

// ==== writes ===================================================================

LocalExpenseSave benchSave() {
    // Describes one expense of 100 net plus 15 percent tax, 115 in all. The figures appear in the
    // row, in the voucher and in the totals, and again as constants in the bare statements, so
    // they have to be changed everywhere together.
    LocalExpenseSave s;
    s.row = {{QStringLiteral("expense_title"), QStringLiteral("وقود")},
             {QStringLiteral("expense_description"), QStringLiteral("سيارة")},
             {QStringLiteral("expense_amount"), QStringLiteral("115.00")},
             {QStringLiteral("expense_category"), QString::fromUtf8(kCategories[2])},
             {QStringLiteral("expense_date"), QStringLiteral("2025-03-05")},
             {QStringLiteral("expense_invoice"), QStringLiteral("")},
             {QStringLiteral("account_id"), BenchFill::accountId(SqliteService::db(), QStringLiteral("5600"))},
             {QStringLiteral("account_name"), QStringLiteral("عمومية")},
             {QStringLiteral("net_amount"), 100.0},
             {QStringLiteral("tax_amount"), 15.0},
             {QStringLiteral("tax_percent"), 15.0}};
    // Paid in cash from treasury 1, the same box that the bare statements update by id.
    s.voucher = {{QStringLiteral("voucher_date"), QStringLiteral("2025-03-05T00:00:00.000")},
                 {QStringLiteral("amount"), QStringLiteral("115.00")},
                 {QStringLiteral("payment_method"), QStringLiteral("cash")},
                 {QStringLiteral("treasury_id"), QStringLiteral("1")},
                 {QStringLiteral("payment_to"), QStringLiteral("expense")},
                 {QStringLiteral("payee_name"), QStringLiteral("عمومية")},
                 {QStringLiteral("expense_type"), QStringLiteral("وقود")},
                 {QStringLiteral("description"), QStringLiteral("وقود")},
                 {QStringLiteral("source"), QStringLiteral("expense")},
                 {QStringLiteral("created_by"), QStringLiteral("1")}};
    // Asks for the journal entry along with the expense. Without it this side would skip the
    // entry, lines and account updates that the bare side still writes.
    s.postEntry = true;
    s.total = 115;
    s.net = 100;
    s.tax = 15;
    s.userId = QStringLiteral("1");
    return s;
}

void BM_Save_Ours(benchmark::State& state) {
    // Built once and saved again in each pass: the contents are the same each time, but every pass
    // adds another expense.
    const LocalExpenseSave s = benchSave();
    for (auto _ : state) {
        const QVariantMap r = LocalExpensesData().saveExpense(s);
        // Failures are reported in the result map, so the status is checked in each pass;
        // otherwise a refused save would pass for a quick one.
        if (r.value(QStringLiteral("status")).toString() != QLatin1String("success")) {
            state.SkipWithError(qPrintable(r.value(QStringLiteral("message")).toString()));
            break;
        }
    }
}

// The same rows, everything known beforehand: the expense, the voucher, the
// box's balance and movement, the entry with three lines and their accounts.
void BM_Save_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    // Looked up before the loop, in line with the bare side knowing everything beforehand.
    const qint64 general = BenchFill::accountId(db, QStringLiteral("5600"));
    const qint64 vat = BenchFill::accountId(db, QStringLiteral("2120"));
    const qint64 cash = BenchFill::accountId(db, QStringLiteral("1111"));
    // One statement for each kind of row, prepared once, so the passes do not pay for parsing SQL.
    QSqlQuery expense(db), voucher(db), box(db), movement(db), header(db), line(db), account(db);
    expense.prepare(QStringLiteral("INSERT INTO expenses (expense_title, expense_description, expense_amount, expense_category, "
                                   "expense_date, expense_invoice, account_id, account_name, net_amount, tax_amount, tax_percent, "
                                   "expense_created_at, expense_updated_at) VALUES ('وقود', 'سيارة', '115.00', 'x', '2025-03-05', "
                                   "'', ?, 'عمومية', 100, 15, 15, '2025-03-05T10:00:00', '2025-03-05T10:00:00')"));
    voucher.prepare(QStringLiteral("INSERT INTO payment_vouchers (voucher_number, voucher_date, amount, payment_method, treasury_id, "
                                   "payment_to, payee_name, expense_type, description, notes, invoice_id, source, source_id, "
                                   "created_by, created_at) VALUES (?, '2025-03-05T00:00:00.000', 115, 'cash', 1, 'expense', "
                                   "'عمومية', 'وقود', 'وقود', ?, '', 'expense', ?, '1', '2025-03-05T10:00:00')"));
    box.prepare(QStringLiteral("UPDATE treasuries SET current_balance = current_balance - 115 WHERE id = 1"));
    // The balances before and after are written as 0, so the bare side does not have to read the
    // box first.
    movement.prepare(QStringLiteral("INSERT INTO treasury_transactions (treasury_id, transaction_type, amount, reference_type, "
                                    "reference_id, balance_before, balance_after, description, created_at) "
                                    "VALUES (1, 'out', 115, 'payment_voucher', ?, 0, 0, ?, '2025-03-05T10:00:00')"));
    header.prepare(QStringLiteral("INSERT INTO journal_entries (entry_number, entry_date, description, reference_type, "
                                  "reference_id, total_debit, total_credit, is_posted, created_by) "
                                  "VALUES (?, '2025-03-05', ?, 'payment_voucher', ?, 115, 115, 1, 1)"));
    line.prepare(QStringLiteral("INSERT INTO journal_entry_lines (journal_entry_id, account_id, debit, credit, description, "
                                "line_number, cost_center_id) VALUES (?, ?, ?, ?, 'line', ?, NULL)"));
    // Takes a signed change, so one statement serves both debits and credits.
    account.prepare(QStringLiteral("UPDATE accounts SET current_balance = current_balance + ? WHERE id = ?"));
    // Static, so the three repetitions go on counting and no number is used twice. The first
    // voucher is B9000001 and the first entry BARE-EX-9000001, a prefix the generated JE- numbers
    // do not have.
    static qint64 n = 9000000;
    for (auto _ : state) {
        ++n;
        db.transaction();
        expense.bindValue(0, general);
        bareExec(state, expense);
        // The voucher's note and source id need the expense's id, so the expense is written first.
        const qint64 id = expense.lastInsertId().toLongLong();
        voucher.bindValue(0, QStringLiteral("B%1").arg(n));
        voucher.bindValue(1, QStringLiteral("سند صرف تلقائي - مصروف رقم %1").arg(id));
        voucher.bindValue(2, QString::number(id));
        bareExec(state, voucher);
        // The voucher's id is what the box movement and the journal entry refer to, so it has to
        // exist before both.
        const qint64 v = voucher.lastInsertId().toLongLong();
        bareExec(state, box);
        movement.bindValue(0, v);
        movement.bindValue(1, QStringLiteral("سند صرف رقم B%1").arg(n));
        bareExec(state, movement);
        header.bindValue(0, QStringLiteral("BARE-EX-%1").arg(n));
        header.bindValue(1, QStringLiteral("سند صرف رقم: %1").arg(v));
        header.bindValue(2, v);
        bareExec(state, header);
        const qint64 entry = header.lastInsertId().toLongLong();
        // The three arrays are read by the same index: general 100 and VAT 15 on the debit side,
        // cash 115 on the credit side. Debits and credits both come to 115, the totals fixed in
        // the header.
        const qint64 accounts[] = {general, vat, cash};
        const double debit[] = {100, 15, 0};
        const double credit[] = {0, 0, 115};
        for (int l = 0; l < 3; ++l) {
            line.bindValue(0, entry);
            line.bindValue(1, accounts[l]);
            line.bindValue(2, debit[l]);
            line.bindValue(3, credit[l]);
            line.bindValue(4, l + 1);
            bareExec(state, line);
            // Debit minus credit: the general account goes up by 100, VAT by 15 and cash down by
            // 115, so the three changes add up to zero.
            account.bindValue(0, debit[l] - credit[l]);
            account.bindValue(1, accounts[l]);
            bareExec(state, account);
        }
        // The commit is inside the timing, as writing to disk is a large part of a save. A failed
        // one ends the run.
        if (!db.commit()) {
            state.SkipWithError("bare commit failed");
            break;
        }
    }
}

void BM_Delete_Ours(benchmark::State& state) {
    const LocalExpenseSave s = benchSave();
    for (auto _ : state) {
        // Each pass needs an expense to delete, so one is saved with the clock stopped; only the
        // delete itself is measured.
        state.PauseTiming();
        const QString id = LocalExpensesData().saveExpense(s).value(QStringLiteral("expense_id")).toString();
        state.ResumeTiming();
        // Takes the id of the expense just saved, so the number of expenses is the same after each
        // pass as before it.
        const QVariantMap r = LocalExpensesData().deleteData(id);
        if (r.value(QStringLiteral("status")).toString() != QLatin1String("success")) {
            state.SkipWithError(qPrintable(r.value(QStringLiteral("message")).toString()));
            break;
        }
    }
}

// The delete's rows written bare: the box and its "in" movement, the
// reversing entry with three lines and their accounts, the mark, the two deletes.
void BM_Delete_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    // The bare delete starts from an expense saved by the program's own code, so both delete
    // benchmarks remove the same kind of rows.
    const LocalExpenseSave s = benchSave();
    const qint64 general = BenchFill::accountId(db, QStringLiteral("5600"));
    const qint64 vat = BenchFill::accountId(db, QStringLiteral("2120"));
    const qint64 cash = BenchFill::accountId(db, QStringLiteral("1111"));
    QSqlQuery box(db), movement(db), header(db), line(db), account(db), mark(db), dropVoucher(db), dropExpense(db);
    box.prepare(QStringLiteral("UPDATE treasuries SET current_balance = current_balance + 115 WHERE id = 1"));
    movement.prepare(QStringLiteral("INSERT INTO treasury_transactions (treasury_id, transaction_type, amount, reference_type, "
                                    "reference_id, balance_before, balance_after, description, created_at) "
                                    "VALUES (1, 'in', 115, 'payment_voucher', ?, 0, 0, ?, '2025-03-05T10:00:00')"));
    // The reversing entry names the original twice, as its reference and as its reversal_entry_id,
    // and is marked as a reversing entry from the start.
    header.prepare(QStringLiteral("INSERT INTO journal_entries (entry_number, entry_date, description, reference_type, reference_id, "
                                  "total_debit, total_credit, is_posted, is_reversed, is_reversing_entry, reversal_entry_id, "
                                  "created_at) VALUES (?, '2025-03-05', ?, 'reversal', ?, 115, 115, 1, 0, 1, ?, "
                                  "'2025-03-05T10:00:00')"));
    line.prepare(QStringLiteral("INSERT INTO journal_entry_lines (journal_entry_id, account_id, debit, credit, description, "
                                "line_number, cost_center_id) VALUES (?, ?, ?, ?, 'عكس: line', ?, NULL)"));
    account.prepare(QStringLiteral("UPDATE accounts SET current_balance = current_balance + ? WHERE id = ?"));
    // The other half of the link: the original is marked reversed and points to the new entry,
    // whose id goes into both columns.
    mark.prepare(QStringLiteral("UPDATE journal_entries SET is_reversed = 1, reversed_by = ?, reversal_entry_id = ? WHERE id = ?"));
    dropVoucher.prepare(QStringLiteral("DELETE FROM payment_vouchers WHERE id = ?"));
    dropExpense.prepare(QStringLiteral("DELETE FROM expenses WHERE id = ?"));
    // Gives each reversing entry its own number across the repetitions, BARE-DX-1 onwards; the
    // prefix differs from the bare save's.
    static qint64 n = 0;
    for (auto _ : state) {
        // Saving the expense and finding its entry are preparation, so they stay outside the
        // clock; the transaction starts after it runs again.
        state.PauseTiming();
        const QVariantMap saved = LocalExpensesData().saveExpense(s);
        const qint64 id = saved.value(QStringLiteral("expense_id")).toLongLong();
        const qint64 v = saved.value(QStringLiteral("voucher_id")).toLongLong();
        QSqlQuery find(db);
        // The type has to be part of the condition, because the generated manual entries use the
        // same range of reference ids: voucher 5 and manual entry 5 would otherwise both match.
        find.prepare(QStringLiteral("SELECT id FROM journal_entries WHERE reference_type = 'payment_voucher' AND reference_id = ?"));
        find.addBindValue(v);
        bareExec(state, find);
        // Falls back to 0 when no entry is found, so the statements below still have a number to
        // bind.
        const qint64 original = find.next() ? find.value(0).toLongLong() : 0;
        state.ResumeTiming();
        ++n;
        db.transaction();
        bareExec(state, box);
        movement.bindValue(0, v);
        movement.bindValue(1, QStringLiteral("عكس مصروف محذوف رقم %1").arg(id));
        bareExec(state, movement);
        header.bindValue(0, QStringLiteral("BARE-DX-%1").arg(n));
        header.bindValue(1, QStringLiteral("عكس قيد سند صرف رقم %1 — حذف مصروف").arg(v));
        header.bindValue(2, original);
        header.bindValue(3, original);
        bareExec(state, header);
        const qint64 entry = header.lastInsertId().toLongLong();
        // The save's entry with its sides swapped: general 100 and VAT 15 are now credits, and
        // cash gets the 115 as a debit.
        const qint64 accounts[] = {general, vat, cash};
        const double debit[] = {0, 0, 115};
        const double credit[] = {100, 15, 0};
        for (int l = 0; l < 3; ++l) {
            line.bindValue(0, entry);
            line.bindValue(1, accounts[l]);
            line.bindValue(2, debit[l]);
            line.bindValue(3, credit[l]);
            line.bindValue(4, l + 1);
            bareExec(state, line);
            // The same formula as in the save now gives -100, -15 and +115, which takes back
            // exactly what the save added to each account.
            account.bindValue(0, debit[l] - credit[l]);
            account.bindValue(1, accounts[l]);
            bareExec(state, account);
        }
        // Possible only now, since the original has to point to the id the new entry was given.
        mark.bindValue(0, entry);
        mark.bindValue(1, entry);
        mark.bindValue(2, original);
        bareExec(state, mark);
        // Only the voucher and the expense are removed. The original entry, its reversal and both
        // box movements stay as the record of what happened.
        dropVoucher.bindValue(0, v);
        bareExec(state, dropVoucher);
        dropExpense.bindValue(0, id);
        bareExec(state, dropExpense);
        if (!db.commit()) {
            state.SkipWithError("bare commit failed");
            break;
        }
    }
}

// The list benchmarks are registered first and in a full run see the data before any write.
// Opening the list has a fixed 5 passes, while for search and category the library picks the
// count.
BENCHMARK(BM_ListOpen_Ours)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);
BENCHMARK(BM_ListOpen_Bare)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);
BENCHMARK(BM_ListSearch_Ours)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_ListSearch_Bare)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_ListCategory_Ours)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_ListCategory_Bare)->Unit(benchmark::kMillisecond)->Repetitions(3);
// Each side leaves 900 more expenses behind, 300 in each of 3 repetitions. Fixed counts keep that
// growth equal, where a chosen count would add more rows on the faster side.
BENCHMARK(BM_Save_Ours)->Unit(benchmark::kMicrosecond)->Iterations(300)->Repetitions(3);
BENCHMARK(BM_Save_Bare)->Unit(benchmark::kMicrosecond)->Iterations(300)->Repetitions(3);
// Fixed as well, since each pass also has an untimed save that the library would not count when
// choosing how long to run.
BENCHMARK(BM_Delete_Ours)->Unit(benchmark::kMicrosecond)->Iterations(200)->Repetitions(3);
BENCHMARK(BM_Delete_Bare)->Unit(benchmark::kMicrosecond)->Iterations(200)->Repetitions(3);

// Links a target to the two functions by their names as text. A renamed benchmark has to be
// renamed in the table too, as nothing checks this at compile time.
struct RatioLine {
    const char* target;
    const char* ours;
    const char* bare;
};
const RatioLine kRatios[] = {{"list_open", "BM_ListOpen_Ours", "BM_ListOpen_Bare"},
                             {"list_search", "BM_ListSearch_Ours", "BM_ListSearch_Bare"},
                             {"list_category", "BM_ListCategory_Ours", "BM_ListCategory_Bare"},
                             {"save", "BM_Save_Ours", "BM_Save_Bare"},
                             {"delete", "BM_Delete_Ours", "BM_Delete_Bare"}};

}  // namespace

// Nothing is drawn here, so a QCoreApplication is enough and no display platform has to be chosen.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString given = takeDbArgument(argc, argv);
    // Declared in main so that it outlives the runs and is destroyed only after the database is
    // closed.
    const BenchDataFolder folder;
    if (!startBenchmarks(&argc, argv,
                         [&given] {
                             // The fill's result is held back until the services and preferences
                             // are set, then returned; a false one makes main end with 1 before
                             // any benchmark runs.
                             const bool ok = BenchFill::openOrFill(given, [] { return fillExpenses(SqliteService::db()); });
                             Services::put<MyServices>((new MyServices)->init(), true);
                             prefs().setString(QStringLiteral("id"), QStringLiteral("1"));
                             prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
                             // The bare save and delete write journal rows in each pass, so
                             // automatic entries, in general and for expenses, are switched on for
                             // the program's side too.
                             prefs().setBool(QStringLiteral("journal_auto_enabled"), true);
                             prefs().setBool(QStringLiteral("journal_auto_expenses"), true);
                             return ok;
                         },
                         "the expenses"))
        return 1;
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Runs after all benchmarks, because a ratio needs the results of both its sides.
    for (const RatioLine& r : kRatios) reporter.printRatio(r.target, r.ours, r.bare);
    benchmark::Shutdown();
    // Closed only after the last run, since the benchmarks share this one connection.
    SqliteService::close();
    return 0;
}
