/*
 * Gives the fixed asset tests a common ground: both journal switches on, helpers that create
 * boxes, suppliers, accounts and rows, and readers that fetch entries and balances back. The
 * helpers are static and work on the database through run and scalar, so the database is the state
 * they share, and SetUp has to run before they are used. Tests build their input from the row and
 * purchase helpers, let the code under test post, then compare the journal lines and call
 * expectBooksBalance. That last check recomputes stored figures from the lines and movements
 * instead of relying on the code that wrote them.
 */
#pragma once

#include "core/services/my_services.h"
#include "data/data_source/local/local_fixed_assets_data/local_fixed_asset_saving.h"
#include "data/data_source/local/local_fixed_assets_data/local_fixed_assets_data.h"
#include "treasury/treasury_fixture.h"

#include <QSqlQuery>

#include <tuple>

// The real database file with its seeded chart, a cash box on 1111, a bank
// on 1112, a supplier, the automatic journal on for assets, and the test's
// own sums of the books.
class FixedAssetsTest : public TreasuryTest {
protected:
    void SetUp() override {
        // The base setup comes first, and the preferences are written after it. Both switches are
        // set on here so that a test for the silent case needs to turn off just the one for
        // assets.
        TreasuryTest::SetUp();
        prefs().setBool(QStringLiteral("journal_auto_enabled"), true);
        prefs().setBool(QStringLiteral("journal_auto_assets"), true);
    }

    static qint64 accountId(const QString& code) {
        return scalar(QStringLiteral("SELECT id FROM accounts WHERE code = ?"), {code}).toLongLong();
    }
    static double accountBalance(const QString& code) {
        return scalar(QStringLiteral("SELECT current_balance FROM accounts WHERE code = ?"), {code}).toDouble();
    }
    // A cash box (or bank) on the given account, with its opening balance.
    static qint64 addLinkedCash(CashKind kind, const QString& name, const QString& opening, const QString& code) {
        const QVariantMap r = LocalCashData(kind).addData(cashBoxForm(kind, name, opening, false, accountId(code)));
        // EXPECT and not ASSERT, because ASSERT needs a function that returns void. After a
        // failure the helper goes on and returns the id in the reply, or 0 when there is none.
        EXPECT_EQ(r.value(QStringLiteral("status")).toString(), QStringLiteral("success"))
            << r.value(QStringLiteral("message")).toString().toStdString();
        return r.value(QStringLiteral("id")).toLongLong();
    }
    static qint64 addSupplier(const QString& name, double balance = 0) {
        run(QStringLiteral("INSERT INTO supplier (name, address, phone, tax_number, email, balance) "
                           "VALUES (?, '', '', '', '', ?)"),
            {name, balance});
        // Reads back the highest id as that of the row just inserted, which holds while ids rise
        // and nothing else inserts in between.
        return scalar(QStringLiteral("SELECT MAX(id) FROM supplier")).toLongLong();
    }
    static double supplierBalance(qint64 id) {
        return scalar(QStringLiteral("SELECT balance FROM supplier WHERE id = ?"), {id}).toDouble();
    }
    // 1250 and 1251, the equipment group a user may create.
    static void addEquipmentAccounts() {
        // The parent is looked up by its code, so no id of the seeded chart is fixed in the test.
        const QVariant parent = scalar(QStringLiteral("SELECT id FROM accounts WHERE code = '1200'"));
        run(QStringLiteral("INSERT INTO accounts (code, name_ar, name_en, parent_id, level, account_type, account_nature, "
                           "is_parent, is_active) VALUES ('1250', 'المعدات', 'Equipment', ?, 2, 'asset', 'debit', 0, 1)"),
            {parent});
        // 1251 has credit nature although its type is asset, as it reduces 1250. The balance check
        // depends on this to pick the sign.
        run(QStringLiteral("INSERT INTO accounts (code, name_ar, name_en, parent_id, level, account_type, account_nature, "
                           "is_parent, is_active) VALUES ('1251', 'مجمع إهلاك المعدات', 'Acc. Dep. Equipment', ?, 2, "
                           "'asset', 'credit', 0, 1)"),
            {parent});
    }

    // An asset's columns as the add form passes them.
    static QVariantMap assetRow(const QString& number, const QString& name, double cost,
                                const QString& category = QStringLiteral("building")) {
        // The three accounts are those of a building whatever category is passed: a furniture row
        // still posts to 1220. With a cost of 12000 and no salvage, the life of 5 years gives 200
        // a month.
        return {{QStringLiteral("asset_number"), number},
                {QStringLiteral("name_ar"), name},
                {QStringLiteral("name_en"), name},
                {QStringLiteral("asset_category"), category},
                {QStringLiteral("acquisition_date"), QStringLiteral("2026-01-31")},
                {QStringLiteral("purchase_cost"), cost},
                {QStringLiteral("salvage_value"), 0.0},
                {QStringLiteral("useful_life_years"), 5},
                {QStringLiteral("useful_life_months"), 0},
                {QStringLiteral("depreciation_method"), QStringLiteral("straight_line")},
                {QStringLiteral("depreciation_rate"), 0.0},
                {QStringLiteral("accumulated_depreciation"), 0.0},
                {QStringLiteral("location"), QString("")},
                {QStringLiteral("serial_number"), QString("")},
                {QStringLiteral("notes"), QString("")},
                {QStringLiteral("asset_account_id"), accountId(QStringLiteral("1220"))},
                {QStringLiteral("depreciation_expense_account_id"), accountId(QStringLiteral("5700"))},
                {QStringLiteral("accumulated_depreciation_account_id"), accountId(QStringLiteral("1221"))},
                {QStringLiteral("status"), QStringLiteral("active")},
                {QStringLiteral("created_at"), QStringLiteral("2026-01-31T10:00:00")}};
    }
    // Builds a purchase whose payer id goes into one of three fields by method, with the matching
    // account: 1111 for cash, 1112 for a bank, 2100 for a supplier. A method other than cash or
    // bank counts as a supplier, so a misspelt one ends up there. The asset number is fixed, and
    // the date is the acquisition date of assetRow.
    static AssetPurchase purchase(const QString& method, double amount, const QString& payer,
                                  const QString& name = QStringLiteral("Van")) {
        AssetPurchase p;
        p.entryDate = QStringLiteral("2026-01-31");
        p.assetAccountId = accountId(QStringLiteral("1220"));
        p.assetName = name;
        p.assetNumber = QStringLiteral("FA-2026-001");
        p.amount = amount;
        p.paymentMethod = method;
        if (method == QLatin1String("cash")) {
            p.treasuryId = payer;
            p.paymentAccountId = accountId(QStringLiteral("1111"));
        } else if (method == QLatin1String("bank")) {
            p.bankId = payer;
            p.paymentAccountId = accountId(QStringLiteral("1112"));
        } else {
            p.supplierId = payer;
            p.paymentAccountId = accountId(QStringLiteral("2100"));
        }
        p.userId = QStringLiteral("1");
        return p;
    }

    // (account code, debit, credit) of an entry's lines in order.
    static QList<std::tuple<QString, double, double>> linesOf(qint64 entryId) {
        QList<std::tuple<QString, double, double>> out;
        // Sorting by line number makes the result comparable with a literal list, so tests check
        // the order of the lines as well as their amounts.
        QSqlQuery q = run(QStringLiteral("SELECT a.code, l.debit, l.credit FROM journal_entry_lines l JOIN accounts a "
                                         "ON a.id = l.account_id WHERE l.journal_entry_id = ? ORDER BY l.line_number"),
                          {entryId});
        while (q.next()) out.append({q.value(0).toString(), q.value(1).toDouble(), q.value(2).toDouble()});
        return out;
    }
    // The automatic entries of assets (a box's opening entry left out).
    static int assetEntries() {
        // Reversals are counted by type alone, whatever they reverse, so a test that reverses some
        // other entry would see it in this number.
        return scalar(QStringLiteral("SELECT COUNT(*) FROM journal_entries WHERE reference_type IN "
                                     "('asset_purchase', 'reversal', 'asset_disposal')"))
            .toInt();
    }
    // The columns the edit form passes.
    static QVariantMap editRow(qint64 id, const QString& number, const QString& name, double cost) {
        // Starts from the add row and takes out what an edit does not pass. A column added to
        // assetRow therefore reaches the edit row too, unless its name is put in this list.
        QVariantMap row = assetRow(number, name, cost);
        for (const char* k : {"accumulated_depreciation", "asset_account_id", "depreciation_expense_account_id",
                              "accumulated_depreciation_account_id", "status", "created_at"})
            row.remove(QString::fromLatin1(k));
        row.insert(QStringLiteral("id"), id);
        return row;
    }
    // nth counts from 0 in order of id, so 0 is the first entry of that type for the asset and 1
    // is the one posted after it.
    static qint64 entryOf(const QString& referenceType, qint64 assetId, int nth = 0) {
        return scalar(QStringLiteral("SELECT id FROM journal_entries WHERE reference_type = ? AND reference_id = ? "
                                     "ORDER BY id LIMIT 1 OFFSET ?"),
                      {referenceType, assetId, nth})
            .toLongLong();
    }

    // The test's own sums: every entry balances with its totals; every
    // account's stored balance is the net of its lines by its nature; every
    // cash box's and bank's is the net of its movements.
    static void expectBooksBalance() {
        QSqlQuery e = run(QStringLiteral("SELECT e.id, e.total_debit, e.total_credit, SUM(l.debit), SUM(l.credit) "
                                         "FROM journal_entries e JOIN journal_entry_lines l ON l.journal_entry_id = e.id "
                                         "GROUP BY e.id"));
        while (e.next()) {
            // The tolerance of 0.005 is half of the smallest unit at two decimals: it absorbs
            // rounding in sums of doubles but still catches a difference of 0.01.
            EXPECT_NEAR(e.value(3).toDouble(), e.value(4).toDouble(), 0.005) << "entry " << e.value(0).toLongLong();
            EXPECT_NEAR(e.value(1).toDouble(), e.value(3).toDouble(), 0.005) << "entry " << e.value(0).toLongLong();
            EXPECT_NEAR(e.value(2).toDouble(), e.value(4).toDouble(), 0.005) << "entry " << e.value(0).toLongLong();
        }
        QSqlQuery a = run(QStringLiteral(
            "SELECT a.code, COALESCE(a.current_balance, 0), COALESCE(a.account_nature, 'debit'), "
            "COALESCE((SELECT SUM(debit) - SUM(credit) FROM journal_entry_lines WHERE account_id = a.id), 0) FROM accounts a"));
        while (a.next()) {
            // The query gives debit minus credit, so the sign is turned for accounts of credit
            // nature. An account like 1221 with 600 in credits sums to -600 and must store 600.
            // One without lines must store 0.
            const double net = a.value(2).toString() == QLatin1String("debit") ? a.value(3).toDouble() : -a.value(3).toDouble();
            EXPECT_NEAR(a.value(1).toDouble(), net, 0.005) << "account " << a.value(0).toString().toStdString();
        }
        // One query serves both kinds: the word fills the names of the movement table and its key
        // column, as in bank_transactions and bank_id, while the owners' table needs its plural
        // spelled out.
        for (const QString& t : {QStringLiteral("treasury"), QStringLiteral("bank")}) {
            const QString owners = t == QLatin1String("treasury") ? QStringLiteral("treasuries") : QStringLiteral("banks");
            // The opening balance has to be a movement as well. A box opened at 1000 that receives
            // 5000 needs two rows of type in to match its stored 6000.
            QSqlQuery c = run(QStringLiteral("SELECT o.id, o.current_balance, COALESCE((SELECT SUM(CASE WHEN "
                                             "transaction_type = 'in' THEN amount ELSE -amount END) FROM %1_transactions m "
                                             "WHERE m.%1_id = o.id), 0) FROM %2 o")
                                  .arg(t, owners));
            while (c.next())
                EXPECT_NEAR(c.value(1).toDouble(), c.value(2).toDouble(), 0.005) << owners.toStdString() << " " << c.value(0).toLongLong();
        }
    }

    // A temporary trigger that refuses every new row of table.
    static void refuseInserts(const QString& table) {
        // The name is pasted in because SQL cannot bind identifiers. In SQLite, ABORT undoes the
        // failing statement alone, so undoing earlier steps of a transaction is left to the code
        // under test. A temporary trigger belongs to this connection and ends with it.
        run(QStringLiteral("CREATE TEMP TRIGGER refuse_%1 BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'refused %1'); END")
                .arg(table));
    }
    // IF EXISTS lets this run even when nothing was refused before. The table must be the same
    // name given to refuseInserts, since the trigger's name is built from it.
    static void allowInserts(const QString& table) { run(QStringLiteral("DROP TRIGGER IF EXISTS temp.refuse_%1").arg(table)); }
};
