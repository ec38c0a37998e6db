// Vouchers at scale: 100,000 vouchers, 1,000,000 journal lines and 500,000
// cash box movements generated deterministically (or a copy of the file given
// with --db FILE), each target beside a bare SQLite transaction writing the
// same rows with statements prepared once, in the same run:
//  - receipt: a cash receipt from a customer on account with its automatic
//    entry, as the receipt form saves it (numbering inside the save must read
//    no whole table).
//  - voucher_delete: a cash payment deleted with its reversing entry.
//  - transfer: box to box with its entry, in one unit of work.
//  - register_load: the payment register's first page with its cells built,
//    beside the same page read by one bare SELECT.
// Prints "ratio <target>: X" (ours / bare).
//
// Then a voucher's save at a decade: the receipt and payment forms' own
// save (against an open credit invoice and on account) on two files, 10,000
// sales invoices (a quarter on credit, half of those part paid) with 2,500
// purchase invoices (half on credit) and 1,000,000 with 250,000, each filled
// by bulk statements in one transaction: prints each kind's median save on
// both files (the lower of two rounds) and "ratio voucher_save_1m" (the
// slowest kind's median on the large file over its median on the small
// one; ceiling 1.5). --no-scale
// leaves this part out, --only-scale runs it alone; --dir DIR keeps the two
// files there, reused by a later run.
//
//   bench_vouchers [--db FILE] [--no-scale | --only-scale] [--dir DIR] [benchmark flags]
//
// More targets: add their fill step to fillVouchers (or a fill of their own
// called from main), their two benchmarks to the TARGETS section and their
// ratio line to main's RATIOS list.

#include "controller/vouchers/voucher_form_controller.h"
#include "controller/vouchers/voucher_register_view_controller.h"
#include "data/data_source/local/vouchers/local_vouchers_store.h"
#include "data/data_source/local/treasury/cash_transfer.h"
#include "data/data_source/local/vouchers/voucher_delete.h"
#include "core/services/my_services.h"
#include "core/services/preferences.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite_service.h"

#include "bench_fill.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kVouchers = 100000;
constexpr int kJournalLines = 1000000;
constexpr int kMovements = 500000;

qint64 accountIdOf(const QSqlDatabase& db, const QString& code) { return BenchFill::accountId(db, code); }

// ---- the generated file ------------------------------------------------------
// One cash box (id 1) and one customer (id 1); half the vouchers are receipts
// ("RV-" numbers), half payments; every voucher has its two-line entry (the
// rest of the journal is made of older two-line entries); the movements go
// to the box.
bool fillVouchers(QSqlDatabase db) {
    if (!db.transaction()) return false;
    if (!BenchFill::addDefaultCashBox(db, 0)) return false;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("INSERT INTO customers (name, address, phone, tax_number, building_number, street_name, "
                               "district, city, postal_code, additional_number, email, opening_balance) "
                               "VALUES ('عميل', '', '', '', '', '', '', '', '', '', '', 0)"))) {
        std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
        return false;
    }
    QSqlQuery receipt(db), payment(db), header(db), line(db), movement(db);
    receipt.prepare(QStringLiteral("INSERT INTO receipt_vouchers (voucher_number, voucher_date, amount, payment_method, "
                                   "treasury_id, payment_from, payer_id, payer_name, invoice_id, created_at) "
                                   "VALUES (?, ?, ?, 'cash', 1, 'customer', 1, 'عميل', '', ?)"));
    payment.prepare(QStringLiteral("INSERT INTO payment_vouchers (voucher_number, voucher_date, amount, payment_method, "
                                   "treasury_id, payment_to, payee_name, invoice_id, created_at) "
                                   "VALUES (?, ?, ?, 'cash', 1, 'other', 'مورد', '', ?)"));
    header.prepare(QStringLiteral("INSERT INTO journal_entries (entry_number, entry_date, description, reference_type, "
                                  "reference_id, total_debit, total_credit, is_posted, created_by) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, 1, 1)"));
    line.prepare(QStringLiteral("INSERT INTO journal_entry_lines (journal_entry_id, account_id, debit, credit, description, "
                                "line_number) VALUES (?, ?, ?, ?, ?, ?)"));
    movement.prepare(QStringLiteral("INSERT INTO treasury_transactions (treasury_id, transaction_type, amount, reference_type, "
                                    "reference_id, balance_before, balance_after, description, created_at) "
                                    "VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?)"));
    const qint64 cash = accountIdOf(db, QStringLiteral("1111"));
    const qint64 customers = accountIdOf(db, QStringLiteral("1120"));
    const qint64 expenses = accountIdOf(db, QStringLiteral("5600"));
    const QDateTime start(QDate(2020, 1, 1), QTime(8, 0));
    const int entries = kJournalLines / 2;
    double balance = 0;
    for (int i = 1; i <= entries; ++i) {
        const bool isReceipt = i % 2 == 1;
        const bool isVoucher = i <= kVouchers;
        const double amount = double((i * 37) % 1000) + 1.5;
        const QString at = start.addSecs(qint64(i) * 90).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
        const int voucherNumber = (i + 1) / 2;
        if (isVoucher) {
            QSqlQuery& v = isReceipt ? receipt : payment;
            v.bindValue(0, isReceipt ? QStringLiteral("RV-%1").arg(voucherNumber, 6, 10, QLatin1Char('0'))
                                     : QStringLiteral("%1").arg(voucherNumber, 6, 10, QLatin1Char('0')));
            v.bindValue(1, at);
            v.bindValue(2, amount);
            v.bindValue(3, at);
            if (!BenchFill::run(v)) return false;
        }
        header.bindValue(0, QStringLiteral("JE-%1").arg(i, 6, 10, QLatin1Char('0')));
        header.bindValue(1, at.left(10));
        header.bindValue(2, QStringLiteral("سند رقم: %1").arg(i));
        header.bindValue(3, isVoucher ? (isReceipt ? QStringLiteral("receipt_voucher") : QStringLiteral("payment_voucher"))
                                      : QStringLiteral("manual"));
        header.bindValue(4, voucherNumber);
        header.bindValue(5, amount);
        header.bindValue(6, amount);
        if (!BenchFill::run(header)) return false;
        const qint64 entry = header.lastInsertId().toLongLong();
        for (int l = 0; l < 2; ++l) {
            const bool debitLine = l == 0;
            line.bindValue(0, entry);
            line.bindValue(1, isReceipt ? (debitLine ? cash : customers) : (debitLine ? expenses : cash));
            line.bindValue(2, debitLine ? amount : 0.0);
            line.bindValue(3, debitLine ? 0.0 : amount);
            line.bindValue(4, QStringLiteral("line"));
            line.bindValue(5, l + 1);
            if (!BenchFill::run(line)) return false;
        }
        if (i <= kMovements) {
            const double before = balance;
            balance += isReceipt ? amount : -amount;
            movement.bindValue(0, isReceipt ? QStringLiteral("in") : QStringLiteral("out"));
            movement.bindValue(1, amount);
            movement.bindValue(2, isReceipt ? QStringLiteral("receipt_voucher") : QStringLiteral("payment_voucher"));
            movement.bindValue(3, voucherNumber);
            movement.bindValue(4, before);
            movement.bindValue(5, balance);
            movement.bindValue(6, QStringLiteral("سند رقم %1").arg(i));
            movement.bindValue(7, at);
            if (!BenchFill::run(movement)) return false;
        }
    }
    QSqlQuery fix(db);
    fix.prepare(QStringLiteral("UPDATE treasuries SET current_balance = ? WHERE id = 1"));
    fix.addBindValue(balance);
    return BenchFill::run(fix) && db.commit();
}

// ==== TARGETS ===================================================================

// ---- receipt: a cash receipt from a customer on account with its entry -------
void BM_Receipt_Ours(benchmark::State& state) {
    // The form's own save step, on a form filled once (checks and dialogs aside).
    ReceiptVoucherFormController form(std::make_unique<LocalVouchersStore>(true));
    form.onPartyKindChanged(QStringLiteral("customer"));
    form.onPartyChanged(QStringLiteral("1"));
    form.onInvoiceChanged(VoucherFormController::kUnderAccount);
    form.onTreasuryChanged(QStringLiteral("1"));
    form.partyName.setText(QStringLiteral("عميل"));
    form.amount.setText(QStringLiteral("250"));
    form.description.setText(QStringLiteral(""));
    form.notes.setText(QStringLiteral(""));
    for (auto _ : state) {
        const VoucherSaving::SavedVoucher saved = LocalVouchersStore(true).saveAndPost(form.draft());
        if (saved.result.value(QStringLiteral("status")).toString() != QLatin1String("success")) {
            state.SkipWithError(qPrintable(saved.result.value(QStringLiteral("message")).toString()));
            break;
        }
    }
}

// The same rows in one transaction, everything known beforehand: the voucher,
// the box's balance and movement, the customer's balance and payment row, the
// entry with its two lines and the two accounts' balances.
void BM_Receipt_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    const qint64 cash = accountIdOf(db, QStringLiteral("1111"));
    const qint64 customers = accountIdOf(db, QStringLiteral("1120"));
    QSqlQuery top(QStringLiteral("SELECT MAX(id) FROM receipt_vouchers"), db);
    qint64 n = top.next() ? top.value(0).toLongLong() + 5000000 : 5000000;
    // Left open, a read would hold the file's log from starting over.
    top.finish();
    QSqlQuery voucher(db), box(db), movement(db), customer(db), paid(db), header(db), line(db), account(db);
    voucher.prepare(QStringLiteral("INSERT INTO receipt_vouchers (voucher_number, voucher_date, amount, payment_method, "
                                   "treasury_id, payment_from, payer_id, payer_name, description, notes, invoice_id, created_at) "
                                   "VALUES (?, '2024-05-05T10:00:00.000', '250', 'cash', '1', 'customer', '1', 'عميل', '', '', '', "
                                   "'2024-05-05T10:00:00.000')"));
    box.prepare(QStringLiteral("UPDATE treasuries SET current_balance = current_balance + 250 WHERE id = 1"));
    movement.prepare(QStringLiteral("INSERT INTO treasury_transactions (treasury_id, transaction_type, amount, reference_type, "
                                    "reference_id, balance_before, balance_after, description, created_at) "
                                    "VALUES (1, 'in', 250, 'receipt_voucher', ?, 0, 0, ?, '2024-05-05T10:00:00.000')"));
    customer.prepare(QStringLiteral("UPDATE customers SET balance = balance - 250 WHERE id = 1"));
    paid.prepare(QStringLiteral("INSERT INTO customers_payments (customer_id, invoice_id, reference_id, paid_amount, "
                                "payment_method, payment_type, under_account, notes, payment_date, created_at) "
                                "VALUES (1, NULL, ?, 250, 'cash', 'receipt_voucher', 1, ?, '2024-05-05T10:00:00.000', "
                                "'2024-05-05T10:00:00.000')"));
    header.prepare(QStringLiteral("INSERT INTO journal_entries (entry_number, entry_date, description, reference_type, "
                                  "reference_id, total_debit, total_credit, is_posted, created_by) "
                                  "VALUES (?, '2024-05-05', ?, 'receipt_voucher', ?, 250, 250, 1, 1)"));
    line.prepare(QStringLiteral("INSERT INTO journal_entry_lines (journal_entry_id, account_id, debit, credit, description, "
                                "line_number, cost_center_id) VALUES (?, ?, ?, ?, ?, ?, NULL)"));
    account.prepare(QStringLiteral("UPDATE accounts SET current_balance = current_balance + ? WHERE id = ?"));
    for (auto _ : state) {
        ++n;
        db.transaction();
        voucher.bindValue(0, QStringLiteral("BARE-%1").arg(n));
        bareExec(state, voucher);
        const qint64 id = voucher.lastInsertId().toLongLong();
        bareExec(state, box);
        movement.bindValue(0, id);
        movement.bindValue(1, QStringLiteral("سند قبض رقم BARE-%1").arg(n));
        bareExec(state, movement);
        bareExec(state, customer);
        paid.bindValue(0, id);
        paid.bindValue(1, QStringLiteral("سند قبض رقم BARE-%1").arg(n));
        bareExec(state, paid);
        header.bindValue(0, QStringLiteral("BARE-%1").arg(n));
        header.bindValue(1, QStringLiteral("سند قبض رقم: %1").arg(id));
        header.bindValue(2, id);
        bareExec(state, header);
        const qint64 entry = header.lastInsertId().toLongLong();
        for (int l = 0; l < 2; ++l) {
            line.bindValue(0, entry);
            line.bindValue(1, l == 0 ? cash : customers);
            line.bindValue(2, l == 0 ? 250.0 : 0.0);
            line.bindValue(3, l == 0 ? 0.0 : 250.0);
            line.bindValue(4, QStringLiteral("line"));
            line.bindValue(5, l + 1);
            bareExec(state, line);
            account.bindValue(0, l == 0 ? 250.0 : -250.0);
            account.bindValue(1, l == 0 ? cash : customers);
            bareExec(state, account);
        }
        if (!db.commit()) {
            state.SkipWithError("bare commit failed");
            break;
        }
    }
}

// (further targets go here, each as a BM_<Target>_Ours / BM_<Target>_Bare pair)

// ---- voucher_delete: a cash payment deleted with its reversal ------------------
// Each round first makes (untimed) a cash payment with its two-line entry, as
// a save leaves it, then times the delete alone.
qint64 makeBenchPayment(const QSqlDatabase& db, qint64 n) {
    static const qint64 cash = accountIdOf(db, QStringLiteral("1111"));
    static const qint64 expenses = accountIdOf(db, QStringLiteral("5600"));
    QSqlQuery v(db), h(db), l(db);
    v.prepare(QStringLiteral("INSERT INTO payment_vouchers (voucher_number, voucher_date, amount, payment_method, treasury_id, "
                             "payment_to, payee_name, created_at) VALUES (?, '2024-05-05', 100, 'cash', 1, 'other', 'x', "
                             "'2024-05-05T10:00:00.000')"));
    v.addBindValue(QStringLiteral("DEL-%1").arg(n));
    if (!v.exec()) return 0;
    const qint64 id = v.lastInsertId().toLongLong();
    h.prepare(QStringLiteral("INSERT INTO journal_entries (entry_number, entry_date, description, reference_type, reference_id, "
                             "total_debit, total_credit, is_posted, created_by) VALUES (?, '2024-05-05', 'x', 'payment_voucher', ?, "
                             "100, 100, 1, 1)"));
    h.addBindValue(QStringLiteral("DEL-%1").arg(n));
    h.addBindValue(id);
    if (!h.exec()) return 0;
    const qint64 entry = h.lastInsertId().toLongLong();
    l.prepare(QStringLiteral("INSERT INTO journal_entry_lines (journal_entry_id, account_id, debit, credit, description, line_number) "
                             "VALUES (?, ?, ?, ?, 'line', ?)"));
    for (int i = 0; i < 2; ++i) {
        l.bindValue(0, entry);
        l.bindValue(1, i == 0 ? expenses : cash);
        l.bindValue(2, i == 0 ? 100.0 : 0.0);
        l.bindValue(3, i == 0 ? 0.0 : 100.0);
        l.bindValue(4, i + 1);
        if (!l.exec()) return 0;
    }
    return id;
}

void BM_VoucherDelete_Ours(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    // The library calls a benchmark several times: numbers go on between calls.
    static qint64 n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const qint64 id = makeBenchPayment(db, ++n);
        if (!id) {
            state.SkipWithError("the payment to delete was not made");
            break;
        }
        state.ResumeTiming();
        const QVariantMap r = VoucherDelete::deletePayment(QString::number(id));
        if (r.value(QStringLiteral("status")).toString() != QLatin1String("success")) {
            state.SkipWithError(qPrintable(r.value(QStringLiteral("message")).toString()));
            break;
        }
    }
}

// The same rows in one transaction, everything known beforehand: the box's
// balance and movement, the reversing entry with its two lines and the two
// accounts' balances, the original entry marked, the voucher removed.
void BM_VoucherDelete_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    const qint64 cash = accountIdOf(db, QStringLiteral("1111"));
    const qint64 expenses = accountIdOf(db, QStringLiteral("5600"));
    QSqlQuery box(db), movement(db), header(db), line(db), account(db), mark(db), drop(db);
    box.prepare(QStringLiteral("UPDATE treasuries SET current_balance = current_balance + 100 WHERE id = 1"));
    movement.prepare(QStringLiteral("INSERT INTO treasury_transactions (treasury_id, transaction_type, amount, reference_type, "
                                    "reference_id, balance_before, balance_after, description, created_at) "
                                    "VALUES (1, 'in', 100, 'payment_voucher', ?, 0, 0, ?, '2024-05-05T10:00:00.000')"));
    header.prepare(QStringLiteral("INSERT INTO journal_entries (entry_number, entry_date, description, reference_type, reference_id, "
                                  "total_debit, total_credit, is_posted, is_reversed, is_reversing_entry, reversal_entry_id, "
                                  "created_by, created_at) VALUES (?, '2024-05-05', ?, 'reversal', ?, 100, 100, 1, 0, 1, ?, 1, "
                                  "'2024-05-05T10:00:00.000')"));
    line.prepare(QStringLiteral("INSERT INTO journal_entry_lines (journal_entry_id, account_id, debit, credit, description, "
                                "line_number, cost_center_id) VALUES (?, ?, ?, ?, 'عكس: line', ?, NULL)"));
    account.prepare(QStringLiteral("UPDATE accounts SET current_balance = current_balance + ? WHERE id = ?"));
    mark.prepare(QStringLiteral("UPDATE journal_entries SET is_reversed = 1, reversed_by = ?, reversal_entry_id = ? WHERE id = ?"));
    drop.prepare(QStringLiteral("DELETE FROM payment_vouchers WHERE id = ?"));
    static qint64 n = 1000000;
    for (auto _ : state) {
        state.PauseTiming();
        const qint64 id = makeBenchPayment(db, ++n);
        if (!id) {
            state.SkipWithError("the payment to delete was not made");
            break;
        }
        QSqlQuery find(db);
        find.prepare(QStringLiteral("SELECT id FROM journal_entries WHERE reference_type = 'payment_voucher' AND reference_id = ?"));
        find.addBindValue(id);
        bareExec(state, find);
        const qint64 original = find.next() ? find.value(0).toLongLong() : 0;
        state.ResumeTiming();
        db.transaction();
        bareExec(state, box);
        movement.bindValue(0, id);
        movement.bindValue(1, QStringLiteral("إلغاء سند صرف رقم DEL-%1").arg(n));
        bareExec(state, movement);
        header.bindValue(0, QStringLiteral("BARE-DEL-%1").arg(n));
        header.bindValue(1, QStringLiteral("عكس قيد سند صرف رقم DEL-%1 — حذف السند").arg(n));
        header.bindValue(2, original);
        header.bindValue(3, original);
        bareExec(state, header);
        const qint64 entry = header.lastInsertId().toLongLong();
        for (int l = 0; l < 2; ++l) {
            line.bindValue(0, entry);
            line.bindValue(1, l == 0 ? expenses : cash);
            line.bindValue(2, l == 0 ? 0.0 : 100.0);
            line.bindValue(3, l == 0 ? 100.0 : 0.0);
            line.bindValue(4, l + 1);
            bareExec(state, line);
            account.bindValue(0, l == 0 ? -100.0 : 100.0);
            account.bindValue(1, l == 0 ? expenses : cash);
            bareExec(state, account);
        }
        mark.bindValue(0, entry);
        mark.bindValue(1, entry);
        mark.bindValue(2, original);
        bareExec(state, mark);
        drop.bindValue(0, id);
        bareExec(state, drop);
        if (!db.commit()) {
            state.SkipWithError("bare commit failed");
            break;
        }
    }
}

// ---- transfer: box 1 to a second box with its entry ------------------------------
qint64 benchSecondBox(const QSqlDatabase& db) {
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT id FROM treasuries WHERE name_en = 'Second' LIMIT 1"));
    if (q.next()) return q.value(0).toLongLong();
    q.exec(QStringLiteral("INSERT INTO treasuries (name_ar, name_en, current_balance, is_active) VALUES ('الثانية', 'Second', 0, 1)"));
    return q.lastInsertId().toLongLong();
}

void BM_Transfer_Ours(benchmark::State& state) {
    const qint64 second = benchSecondBox(SqliteService::db());
    CashTransferRequest r;
    r.from = {CashKind::Treasury, 1};
    r.to = {CashKind::Treasury, second};
    r.amount = 10;
    r.description = QStringLiteral("تحويل من الرئيسية إلى الثانية");
    r.entryDate = QStringLiteral("2024-05-05");
    r.createdBy = QStringLiteral("1");
    for (auto _ : state) {
        try {
            CashTransfer::run(r);
        } catch (const CashTransfer::Failure& e) {
            state.SkipWithError(qPrintable(e.message()));
            break;
        }
    }
}

// The same rows in one transaction: both balances and movement rows, the
// entry with its two lines and the two accounts' balances.
void BM_Transfer_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    const qint64 second = benchSecondBox(db);
    const qint64 cash = accountIdOf(db, QStringLiteral("1111"));
    QSqlQuery box(db), movement(db), header(db), line(db), account(db);
    box.prepare(QStringLiteral("UPDATE treasuries SET current_balance = current_balance + ? WHERE id = ?"));
    movement.prepare(QStringLiteral("INSERT INTO treasury_transactions (treasury_id, transaction_type, amount, reference_type, "
                                    "balance_before, balance_after, description, created_at) "
                                    "VALUES (?, ?, 10, 'transfer', 0, 0, ?, '2024-05-05T10:00:00.000')"));
    header.prepare(QStringLiteral("INSERT INTO journal_entries (entry_number, entry_date, description, reference_type, "
                                  "total_debit, total_credit, is_posted, created_by, created_at) "
                                  "VALUES (?, '2024-05-05', ?, 'transfer', 10, 10, 1, 1, '2024-05-05T10:00:00.000')"));
    line.prepare(QStringLiteral("INSERT INTO journal_entry_lines (journal_entry_id, account_id, debit, credit, description, "
                                "line_number, cost_center_id) VALUES (?, ?, ?, ?, ?, ?, NULL)"));
    account.prepare(QStringLiteral("UPDATE accounts SET current_balance = current_balance + ? WHERE id = ?"));
    static qint64 n = 0;
    const QString text = QStringLiteral("تحويل من الرئيسية إلى الثانية");
    for (auto _ : state) {
        ++n;
        db.transaction();
        for (int side = 0; side < 2; ++side) {
            box.bindValue(0, side == 0 ? -10.0 : 10.0);
            box.bindValue(1, side == 0 ? qint64(1) : second);
            bareExec(state, box);
            movement.bindValue(0, side == 0 ? qint64(1) : second);
            movement.bindValue(1, side == 0 ? QStringLiteral("out") : QStringLiteral("in"));
            movement.bindValue(2, (side == 0 ? QStringLiteral("تحويل صادر: ") : QStringLiteral("تحويل وارد: ")) + text);
            bareExec(state, movement);
        }
        header.bindValue(0, QStringLiteral("BARE-TR-%1").arg(n));
        header.bindValue(1, QStringLiteral("تحويل: ") + text);
        bareExec(state, header);
        const qint64 entry = header.lastInsertId().toLongLong();
        for (int l = 0; l < 2; ++l) {
            line.bindValue(0, entry);
            line.bindValue(1, cash);
            line.bindValue(2, l == 0 ? 10.0 : 0.0);
            line.bindValue(3, l == 0 ? 0.0 : 10.0);
            line.bindValue(4, text);
            line.bindValue(5, l + 1);
            bareExec(state, line);
            account.bindValue(0, l == 0 ? 10.0 : -10.0);
            account.bindValue(1, cash);
            bareExec(state, account);
        }
        if (!db.commit()) {
            state.SkipWithError("bare commit failed");
            break;
        }
    }
}

// ---- register_load: the payment register opens on 100,000 vouchers ----------------
// Ours: the register's controller loads its first page with every row's cells
// built. Bare: the same page read with one SELECT of the columns the rows
// show, each row's values kept as a register keeps its page.
void BM_RegisterLoad_Ours(benchmark::State& state) {
    for (auto _ : state) {
        PaymentVoucherRegisterController register_(std::make_unique<LocalVouchersStore>(false));
        register_.getData();
        if (!register_.model() || register_.model()->rowCount() == 0) {
            state.SkipWithError("empty register");
            break;
        }
        benchmark::DoNotOptimize(register_.model()->rowAt(0));
    }
}

void BM_RegisterLoad_Bare(benchmark::State& state) {
    QSqlDatabase db = SqliteService::db();
    for (auto _ : state) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.exec(QStringLiteral("SELECT id, voucher_number, voucher_date, amount, payment_method, payment_to, expense_type, "
                              "payee_name FROM payment_vouchers ORDER BY COALESCE(created_at, '') DESC, id DESC LIMIT 200"));
        QList<QVariantList> rows;
        const int columns = q.record().count();
        while (q.next()) {
            QVariantList r;
            r.reserve(columns);
            for (int c = 0; c < columns; ++c) r.append(q.value(c));
            rows.append(std::move(r));
        }
        benchmark::DoNotOptimize(rows.size());
        if (rows.isEmpty()) {
            state.SkipWithError("empty register");
            break;
        }
    }
}

// ==== END OF TARGETS ============================================================

// ==== A VOUCHER'S SAVE AT A DECADE ================================================

// The scale files: `invoices` sales over the decade before the bench day,
// every fourth on a customer's credit (every other one of those part paid),
// a hundredth as many customers (at least 100); a quarter as many purchases,
// every other one on a supplier's credit (every other one of those part
// paid), a thousandth as many suppliers (at least 20); one cash box.
bool fillVoucherScale(QSqlDatabase db, qint64 invoices) {
    const qint64 customers = std::max<qint64>(100, invoices / 100);
    const qint64 purchases = invoices / 4;
    const qint64 suppliers = std::max<qint64>(20, invoices / 1000);
    const auto parties = [](const char* table, const char* name, qint64 count) {
        return BenchFill::countTo(count) + QStringLiteral("INSERT INTO %1 (name, address, phone, tax_number, building_number, "
                                                          "street_name, district, city, postal_code, additional_number, email) "
                                                          "SELECT '%2 ' || i, '', '', '', '', '', '', '', '', '', '' FROM n")
                                               .arg(QLatin1String(table), QString::fromUtf8(name));
    };
    const auto day = [](qint64 count) {
        return QStringLiteral("strftime('%Y-%m-%d', '2016-06-15', '+' || (i * 3650 / %1) || ' days')").arg(count);
    };
    // `count` invoices of `amount`, every `every`th on the credit of its
    // party ((i / every) % partyCount + 1), with the columns `more` (values
    // `moreValues`) beside them.
    const auto invoicesOf = [&](const char* table, const char* party, qint64 count, qint64 partyCount, int every,
                                int amount, const QString& more, const QString& moreValues) {
        return BenchFill::countTo(count) +
               QStringLiteral("INSERT INTO %1 (id, %2, total_amount, tax_amount, discount_amount, final_amount, "
                              "selected_payment_method, created_at, journal_posted%3) SELECT i, CASE WHEN i % %4 = 0 "
                              "THEN (i / %4) % %5 + 1 END, %6, 0, 0, %6, CASE WHEN i % %4 = 0 THEN 'deferred' ELSE 'cash' "
                              "END, %7 || 'T10:00:00.000', 1%8 FROM n")
                   .arg(QLatin1String(table), QLatin1String(party), more)
                   .arg(every)
                   .arg(partyCount)
                   .arg(amount)
                   .arg(day(count), moreValues);
    };
    // Every other credit invoice part paid (`paid`).
    const auto paymentsOf = [&](const char* table, const char* party, qint64 count, qint64 partyCount, int every, int paid) {
        return BenchFill::countTo(count) +
               QStringLiteral("INSERT INTO %1 (%2, invoice_id, reference_id, paid_amount, payment_date) SELECT "
                              "(i / %3) % %4 + 1, i, 0, %5, %6 || ' 12:00:00' FROM n WHERE i % %7 = 0")
                   .arg(QLatin1String(table), QLatin1String(party))
                   .arg(every)
                   .arg(partyCount)
                   .arg(paid)
                   .arg(day(count))
                   .arg(2 * every);
    };
    return BenchFill::runBulk(
               db, {parties("customers", "عميل", customers), parties("supplier", "مورد", suppliers),
                    invoicesOf("sales_invoices", "customer_id", invoices, customers, 4, 100,
                               QStringLiteral(", selected_network_or_cash_payment"), QStringLiteral(", 'cash_payment'")),
                    paymentsOf("customers_payments", "customer_id", invoices, customers, 4, 30),
                    invoicesOf("purchases_invoices", "supplier_id", purchases, suppliers, 2, 400, {}, {}),
                    paymentsOf("supplier_payments", "supplier_id", purchases, suppliers, 2, 100)}) &&
           BenchFill::addDefaultCashBox(db, 1e9);
}

// One kind of save as its form makes it: a receipt from a customer or a
// payment to a supplier, against an open credit invoice or on account.
struct ScaleSave {
    const char* name;
    bool receipt;
    bool onInvoice;
};
const ScaleSave kScaleSaves[] = {
    {"receipt_invoice", true, true},
    {"receipt_account", true, false},
    {"payment_invoice", false, true},
    {"payment_account", false, false},
};

// The median of `runs` saves of that kind (after a few unmeasured, which
// bring the file's pages in), in ms.
double medianSaveMs(const ScaleSave& kind, int runs = 101) {
    std::unique_ptr<VoucherFormController> form;
    if (kind.receipt)
        form = std::make_unique<ReceiptVoucherFormController>(std::make_unique<LocalVouchersStore>(true));
    else
        form = std::make_unique<PaymentVoucherFormController>(std::make_unique<LocalVouchersStore>(false));
    // Party 2's open credit invoice: sales invoice 4 (customer 2), purchase 2 (supplier 2).
    form->onPartyKindChanged(kind.receipt ? QStringLiteral("customer") : QStringLiteral("supplier"));
    form->onPartyChanged(QStringLiteral("2"));
    form->onInvoiceChanged(kind.onInvoice ? QString::number(kind.receipt ? 4 : 2) : VoucherFormController::kUnderAccount);
    form->onTreasuryChanged(QStringLiteral("1"));
    form->partyName.setText(kind.receipt ? QStringLiteral("عميل 2") : QStringLiteral("مورد 2"));
    form->amount.setText(QStringLiteral("0.25"));
    std::vector<double> times;
    for (int r = -20; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        const VoucherSaving::SavedVoucher saved = LocalVouchersStore(kind.receipt).saveAndPost(form->draft());
        const double ms = double(t.nsecsElapsed()) / 1e6;
        if (saved.result.value(QStringLiteral("status")).toString() != QLatin1String("success")) {
            std::fprintf(stderr, "%s failed: %s\n", kind.name,
                         qPrintable(saved.result.value(QStringLiteral("message")).toString()));
            return -1;
        }
        if (r >= 0) times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

bool runVoucherScale(QString dir) {
    QTemporaryDir scratch;
    if (dir.isEmpty()) dir = scratch.path();
    const qint64 sizes[] = {10000, 1000000};
    constexpr int kinds = int(std::size(kScaleSaves));
    double ms[2][kinds] = {};
    // Two rounds over both files, each file's kind at the lower of its two
    // medians: a burst of other work on the machine lands in one round only.
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 2; ++i) {
            if (!BenchFill::openScaleFile(dir, QStringLiteral("vouchers"), sizes[i], &fillVoucherScale)) return false;
            QuietStdout quiet;
            for (int k = 0; k < kinds; ++k) {
                const double median = medianSaveMs(kScaleSaves[k]);
                if (median < 0) return false;
                ms[i][k] = round == 0 ? median : std::min(ms[i][k], median);
            }
        }
    SqliteService::close();
    double worst = 0;
    for (int k = 0; k < kinds; ++k) {
        const double ratio = ms[1][k] / std::max(ms[0][k], 0.001);
        worst = std::max(worst, ratio);
        std::printf("voucher save %s: 10000: %.3f ms  1000000: %.3f ms  (x%.2f)\n", kScaleSaves[k].name, ms[0][k], ms[1][k],
                    ratio);
    }
    std::printf("ratio voucher_save_1m: %.3f\n", worst);
    return true;
}

struct RatioLine {
    const char* target;
    const char* ours;
    const char* bare;
};

// ==== RATIOS: one line per target ===============================================
const RatioLine kRatios[] = {
    {"receipt", "BM_Receipt_Ours", "BM_Receipt_Bare"},
    {"voucher_delete", "BM_VoucherDelete_Ours", "BM_VoucherDelete_Bare"},
    {"transfer", "BM_Transfer_Ours", "BM_Transfer_Bare"},
    {"register_load", "BM_RegisterLoad_Ours", "BM_RegisterLoad_Bare"},
};

}  // namespace

// Bare first, then ours, each target in turn.
BENCHMARK(BM_Receipt_Bare)->Unit(benchmark::kMicrosecond)->MinTime(1.5);
BENCHMARK(BM_Receipt_Ours)->Unit(benchmark::kMicrosecond)->MinTime(1.5);
BENCHMARK(BM_VoucherDelete_Bare)->Unit(benchmark::kMicrosecond)->MinTime(1.5);
BENCHMARK(BM_VoucherDelete_Ours)->Unit(benchmark::kMicrosecond)->MinTime(1.5);
BENCHMARK(BM_Transfer_Bare)->Unit(benchmark::kMicrosecond)->MinTime(1.5);
BENCHMARK(BM_Transfer_Ours)->Unit(benchmark::kMicrosecond)->MinTime(1.5);
BENCHMARK(BM_RegisterLoad_Bare)->Unit(benchmark::kMicrosecond)->MinTime(1.5);
BENCHMARK(BM_RegisterLoad_Ours)->Unit(benchmark::kMicrosecond)->MinTime(1.5);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bool noScale = takeFlag(argc, argv, "--no-scale");
    const bool onlyScale = takeFlag(argc, argv, "--only-scale");
    const QString scaleDir = takeFileArgument(argc, argv, "--dir");
    const QString given = takeDbArgument(argc, argv);
    const BenchDataFolder folder;
    const auto services = [] {
        Services::put<MyServices>((new MyServices)->init(), true);
        prefs().setString(QStringLiteral("id"), QStringLiteral("1"));
        // deletes are an admin's or accountant's
        prefs().setString(QStringLiteral("userType"), QStringLiteral("admin"));
        prefs().setBool(QStringLiteral("journal_auto_enabled"), true);
        prefs().setBool(QStringLiteral("journal_auto_vouchers"), true);
    };
    if (onlyScale) {
        benchmark::Initialize(&argc, argv);
        moveClockToTheBenchDay();
        services();
        const bool scaled = runVoucherScale(scaleDir);
        SqliteService::close();
        return scaled ? 0 : 1;
    }
    if (!startBenchmarks(&argc, argv,
                         [&given, &services] {
                             const bool ok =
                                 BenchFill::openOrFill(given, [] { return fillVouchers(SqliteService::db()); });
                             services();
                             return ok;
                         },
                         "the vouchers"))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const RatioLine& r : kRatios) reporter.printRatio(r.target, r.ours, r.bare);
    benchmark::Shutdown();
    const bool scaled = noScale || runVoucherScale(scaleDir);
    SqliteService::close();
    return scaled ? 0 : 1;
}
