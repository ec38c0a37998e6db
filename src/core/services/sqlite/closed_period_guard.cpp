#include "core/services/sqlite/closed_period_guard.h"

#include "core/services/sqlite/document_day_sql.h"

#include "core/services/sqlite_service.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite/statement_cache.h"
#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "core/services/sqlite/local_seeds.h"
#include "core/services/sqlite/local_schema.h"
#include "core/services/sqlite/schema_additions.h"

#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

#include <iterator>

namespace ClosedPeriodGuard {

namespace {

constexpr const char* kFunction = "navo_refuse_in_closed_period";
// What the file's triggers raise: plain text, so a support tool or the SQLite
// shell reads why its write was refused.
constexpr const char* kCode = "NAVO_CLOSED_PERIOD: the row is dated inside a closed or locked accounting period";

// A dated table: the day of a row (%1 stands for NEW or OLD) and the columns
// whose change is an edit of the document.
// A table with two dated facts (an asset bought, then disposed of) guards
// each under its own name.
struct Dated {
    const char* table;
    const char* day;
    const char* edited;
    const char* name = nullptr;  // the triggers' name part; the table's when null
};

const Dated kDated[] = {
    {"journal_entries", "substr(%1.entry_date, 1, 10)", "entry_date, total_debit, total_credit, is_posted, is_reversed"},
    {"journal_entry_lines", "(SELECT substr(entry_date, 1, 10) FROM journal_entries WHERE id = %1.journal_entry_id)",
     "journal_entry_id, account_id, debit, credit"},
    {"sales_invoices", NAVO_DOCUMENT_DAY_SQL("%1.created_at"),
     "created_at, customer_id, total_amount, tax_amount, discount_amount, final_amount, selected_payment_method"},
    {"sales_invoice_details", "(SELECT " NAVO_DOCUMENT_DAY_SQL("created_at") " FROM sales_invoices WHERE id = %1.invoice_id)",
     "invoice_id, product_id, quantity, unit_price, total_price"},
    {"purchases_invoices", NAVO_DOCUMENT_DAY_SQL("%1.created_at"),
     "created_at, supplier_id, total_amount, tax_amount, discount_amount, final_amount, selected_payment_method"},
    {"purchases_invoice_details", "(SELECT " NAVO_DOCUMENT_DAY_SQL("created_at") " FROM purchases_invoices WHERE id = %1.invoice_id)",
     "invoice_id, product_id, quantity, unit_price, total_price"},
    {"returns_sales_invoices", NAVO_DOCUMENT_DAY_SQL("%1.created_at"), "created_at, total_return_amount, final_return_amount"},
    {"returns_purchases_invoices", NAVO_DOCUMENT_DAY_SQL("%1.created_at"), "created_at, total_return_amount, final_return_amount"},
    {"receipt_vouchers", "substr(%1.voucher_date, 1, 10)", "voucher_date, amount, payment_method"},
    {"payment_vouchers", "substr(%1.voucher_date, 1, 10)", "voucher_date, amount, payment_method"},
    {"expenses", "substr(%1.expense_date, 1, 10)", "expense_date, expense_amount, net_amount, tax_amount, account_id"},
    {"sales_invoice_addons",
     "(SELECT " NAVO_DOCUMENT_DAY_SQL("s.created_at") " FROM sales_invoice_details d JOIN sales_invoices s ON s.id = d.invoice_id "
     "WHERE d.id = %1.invoice_detail_id)",
     "invoice_detail_id, addons_price, addons_quantity"},
    {"returns_sales_invoice_details",
     "(SELECT " NAVO_DOCUMENT_DAY_SQL("created_at") " FROM returns_sales_invoices WHERE id = %1.return_invoice_id)",
     "return_invoice_id, product_id, return_quantity, unit_price, return_amount"},
    {"returns_purchases_invoice_details",
     "(SELECT " NAVO_DOCUMENT_DAY_SQL("created_at") " FROM returns_purchases_invoices WHERE id = %1.return_invoice_id)",
     "return_invoice_id, product_id, return_quantity, unit_price, return_amount"},
    {"quote_invoices", NAVO_DOCUMENT_DAY_SQL("%1.created_at"),
     "created_at, customer_id, total_amount, tax_amount, discount_amount, final_amount"},
    {"quote_invoice_details", "(SELECT " NAVO_DOCUMENT_DAY_SQL("created_at") " FROM quote_invoices WHERE id = %1.quote_id)",
     "quote_id, product_id, quantity, unit_price, total_price"},
    {"purchase_orders", "substr(%1.order_date, 1, 10)",
     "order_date, supplier_id, total_amount, tax_amount, discount_amount, final_amount"},
    {"purchase_order_items", "(SELECT substr(order_date, 1, 10) FROM purchase_orders WHERE id = %1.order_id)",
     "order_id, product_id, quantity, unit_price, total_price"},
    {"journal_entry_cost_centers",
     "(SELECT substr(e.entry_date, 1, 10) FROM journal_entry_lines l JOIN journal_entries e ON e.id = "
     "l.journal_entry_id WHERE l.id = %1.journal_entry_line_id)",
     "journal_entry_line_id, cost_center_id, amount, percentage"},
    // A movement of a box or bank that is its own document (a transfer, an
    // opening balance) is dated by its time; the others belong to the voucher,
    // invoice, expense or salary that wrote them, guarded by its own date.
    {"treasury_transactions",
     "CASE WHEN %1.reference_type IN ('transfer', 'opening_balance') THEN " NAVO_DOCUMENT_DAY_SQL("%1.created_at") " END",
     "transaction_type, amount, reference_type, created_at"},
    {"bank_transactions",
     "CASE WHEN %1.reference_type IN ('transfer', 'opening_balance') THEN " NAVO_DOCUMENT_DAY_SQL("%1.created_at") " END",
     "transaction_type, amount, reference_type, created_at"},
    {"stock_adjustments", NAVO_DOCUMENT_DAY_SQL("%1.created_at"), "stock_id, old_quantity, new_quantity, difference, created_at"},
    {"warehouse_transactions", "substr(%1.date, 1, 10)", "type, date, items"},
    {"warehouse_inventory_reports", "substr(%1.report_date, 1, 10)",
     "report_date, total_items, in_stock, low_stock, out_of_stock"},
    {"warehouse_inventory_report_items",
     "(SELECT substr(report_date, 1, 10) FROM warehouse_inventory_reports WHERE id = %1.report_id)",
     "report_id, item_id, stock_at_report"},
    {"cashier_closures", "substr(%1.shift_end_date, 1, 10)",
     "shift_end_date, total_cash_sales, total_network_sales, total_returns, expected_cash, actual_cash, cash_difference"},
    {"cashier_closure_details", "(SELECT substr(shift_end_date, 1, 10) FROM cashier_closures WHERE id = %1.closure_id)",
     "closure_id, invoice_id, amount, payment_method"},
    {"customer_write_offs", "substr(%1.write_off_date, 1, 10)", "customer_id, amount, write_off_date"},
    // A month's salary sheet and its deductions are dated by the month; a
    // payment by its own day (paying a closed month's salary later stands).
    {"employee_salaries", "(%1.salary_year || '-' || substr('0' || %1.salary_month, -2) || '-01')",
     "employee_id, basic_salary, allowances, bonuses, deductions, net_salary, salary_month, salary_year"},
    {"employee_deduction_entries", "(%1.salary_year || '-' || substr('0' || %1.salary_month, -2) || '-01')",
     "employee_id, deduction_type_id, deduction_amount, salary_month, salary_year, is_active"},
    {"employee_salary_payment_history", "substr(%1.payment_date, 1, 10)", "salary_id, payment_amount, payment_date"},
    {"fixed_assets", "substr(%1.acquisition_date, 1, 10)", "acquisition_date, purchase_cost, salvage_value, asset_account_id"},
    {"fixed_assets", "substr(%1.disposal_date, 1, 10)", "disposal_date, disposal_amount, disposal_type",
     "fixed_assets_disposal"},
    {"depreciation_entries", "substr(%1.period_date, 1, 10)", "fixed_asset_id, period_date, depreciation_amount"},
    {"asset_maintenance", "substr(%1.maintenance_date, 1, 10)", "fixed_asset_id, maintenance_date, cost"},
};

// A table the guard watches, as its triggers are written: the listed dated
// tables, and every table the schema makes a child of one (a foreign key
// that deletes the row with its parent) without a date of its own, dated
// through its parent (an add-on of a quotation's line by the quotation).
struct Guarded {
    QString table;
    QString day;
    QString edited;
    QString name;
};

// The day of a child's row: its parent's day, read through the key. `depth`
// keeps each level's alias apart when a parent is itself a child.
QString dayThroughParent(const Guarded& parent, const LocalSchema::ForeignKey& key, int depth) {
    const QString alias = QStringLiteral("guarded_parent_%1").arg(depth);
    return QStringLiteral("(SELECT %1 FROM %2 %3 WHERE %3.%4 = %5.%6)")
        .arg(QString(parent.day).replace(QLatin1String("%1"), alias), parent.table, alias, key.parentColumn,
             QStringLiteral("%1"), key.column);
}

const QList<Guarded>& guarded() {
    static const QList<Guarded> list = [] {
        QList<Guarded> out;
        for (const Dated& d : kDated)
            out.append({QLatin1String(d.table), QLatin1String(d.day), QLatin1String(d.edited), QLatin1String(d.name ? d.name : d.table)});
        QStringList dated;
        for (const Guarded& g : out) dated.append(g.table);
        // The schema's tables and the program's own additions that are
        // parts of a document (its flags, its cart's mark); a kept figure
        // (a total its triggers keep) is no part of one.
        struct Table {
            QString name;
            QList<LocalSchema::ForeignKey> keys;
            QStringList columns;
        };
        QList<Table> tables;
        for (const QString& t : LocalSchema::creationOrder())
            tables.append({t, LocalSchema::foreignKeys(t), LocalSchema::columnNames(t)});
        for (const SchemaAdditions::AddedTable& t : SchemaAdditions::tables())
            if (t.triggers.isEmpty() && t.fill.isEmpty())
                tables.append({QLatin1String(t.name), LocalSchema::foreignKeysIn(QLatin1String(t.definition)),
                               LocalSchema::columnNamesIn(QLatin1String(t.definition))});
        // Children of children too (the list grows while it is walked).
        for (qsizetype i = 0; i < out.size(); ++i) {
            const Guarded parent = out.at(i);
            for (const Table& child : tables) {
                if (dated.contains(child.name)) continue;
                for (const LocalSchema::ForeignKey& key : child.keys) {
                    if (!key.cascades || key.parent != parent.table) continue;
                    QStringList edited = child.columns;
                    edited.removeAll(QStringLiteral("id"));
                    out.append({child.name, dayThroughParent(parent, key, int(i)), edited.join(QStringLiteral(", ")),
                                parent.name == parent.table ? child.name : child.name + QStringLiteral("_") + parent.name});
                    dated.append(child.name);
                    break;
                }
            }
        }
        return out;
    }();
    return list;
}

// The closed or locked period a day (its one value) lies in, as refusalText
// takes it: the refusal function's read and closedDayRefusal's.
constexpr const char* kPeriodOfDay =
    "SELECT period_name, start_date, end_date, status FROM accounting_periods WHERE status IN ('closed', "
    "'locked') AND ? BETWEEN start_date AND end_date ORDER BY start_date LIMIT 1";

// A register asks for every invoice it shows: kept prepared per connection.
SqlStatementCache& periodStatements() {
    static SqlStatementCache cache;
    return cache;
}

// Raises the refusal for the first of its day arguments that lies in a
// closed or locked period; returns null when none does. The triggers call it
// only once their condition found such a period, so it prepares its read on
// each call.
void refuse(sqlite3_context* context, int argc, sqlite3_value** argv) {
    sqlite3* handle = sqlite3_context_db_handle(context);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(handle, kPeriodOfDay, -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_result_error(context, "closed accounting period", -1);
        return;
    }
    for (int i = 0; i < argc; ++i) {
        sqlite3_reset(st);
        sqlite3_bind_value(st, 1, argv[i]);
        if (sqlite3_step(st) != SQLITE_ROW) continue;
        const auto column = [st](int c) {
            const unsigned char* t = sqlite3_column_text(st, c);
            return t ? QString::fromUtf8(reinterpret_cast<const char*>(t)) : QString();
        };
        const QByteArray message = refusalText(column(0), column(1), column(2), column(3)).toUtf8();
        sqlite3_finalize(st);
        sqlite3_result_error(context, message.constData(), int(message.size()));
        return;
    }
    sqlite3_finalize(st);
    sqlite3_result_null(context);
}

// The file's own triggers refuse with a fixed text any SQLite program can
// read; this connection's temporary twins (never stored, fired before the
// file's) name the period through the function above.
QString body(const Guarded& d, const QString& op, const QString& refusal) {
    const QString& table = d.table;
    const QString newDay = QString(d.day).replace(QLatin1String("%1"), QStringLiteral("NEW"));
    const QString oldDay = QString(d.day).replace(QLatin1String("%1"), QStringLiteral("OLD"));
    const auto call = [&refusal](const QString& days) {
        return QStringLiteral("BEGIN SELECT %1; END").arg(refusal.isEmpty() ? QStringLiteral("RAISE(ABORT, '%1')").arg(QLatin1String(kCode))
                                                                               : refusal.arg(days));
    };
    if (op == QLatin1String("insert"))
        return QStringLiteral("BEFORE INSERT ON %1 WHEN %2 %3").arg(table, closedDay(newDay), call(newDay));
    if (op == QLatin1String("delete"))
        return QStringLiteral("BEFORE DELETE ON %1 WHEN %2 %3").arg(table, closedDay(oldDay), call(oldDay));
    return QStringLiteral("BEFORE UPDATE OF %1 ON %2 WHEN %3 OR %4 %5")
        .arg(d.edited, table, closedDay(oldDay), closedDay(newDay), call(oldDay + QStringLiteral(", ") + newDay));
}

const char* const kOps[] = {"insert", "delete", "update"};

}  // namespace

QString closedDay(const QString& day) {
    return QStringLiteral("EXISTS (SELECT 1 FROM accounting_periods p WHERE p.status IN ('closed', 'locked') AND %1 "
                          "BETWEEN p.start_date AND p.end_date)")
        .arg(day);
}

void registerFunction(const QSqlDatabase& db) {
    SqliteService::addFunction(db, kFunction, -1, SQLITE_UTF8, nullptr, &refuse);
}

void install(const QSqlDatabase& db) {
    registerFunction(db);
    // Nothing to name while no period is closed: the open of a current file
    // stays a read. The close of a period installs them in its own
    // transaction.
    try {
        if (!SqlRunner::scalar(db, QStringLiteral("SELECT EXISTS (SELECT 1 FROM accounting_periods WHERE status IN "
                                                  "('closed', 'locked'))"))
                 .toBool())
            return;
    } catch (const SqlRunner::Error&) {
        return;  // a file without periods yet
    }
    const int expected = int(guarded().size() * qsizetype(std::size(kOps)));
    const QString named = QStringLiteral("navo_named_closed_period_");
    if (SqlRunner::scalar(db, QStringLiteral("SELECT COUNT(*) FROM sqlite_temp_master WHERE type = 'trigger' AND "
                                             "substr(name, 1, ?) = ?"),
                          {int(named.size()), named})
            .toInt() == expected)
        return;
    const QString refusal = QStringLiteral("%1(%2)").arg(QLatin1String(kFunction), QStringLiteral("%1"));
    for (const Guarded& d : guarded()) {
        if (!SqlRunner::tableExists(db, d.table)) continue;
        for (const char* op : kOps)
            SqlRunner::tryExec(db, QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS %1%2_%3 %4")
                                       .arg(named, d.name, QLatin1String(op),
                                            body(d, QLatin1String(op), refusal)));
    }
}

const QList<Trigger>& triggers() {
    static const QList<Trigger> list = [] {
        QList<Trigger> out;
        for (const Guarded& d : guarded())
            for (const char* op : kOps)
                out.append({QStringLiteral("ext_trg_closed_period_%1_%2").arg(d.name, QLatin1String(op)),
                            body(d, QLatin1String(op), {})});
        return out;
    }();
    return list;
}

void refuseClosedDay(const QSqlDatabase& db, const QString& day) {
    SqlRunner::scalar(db, QStringLiteral("SELECT %1(?)").arg(QLatin1String(kFunction)), {day.left(10)});
}

QString closedDayRefusal(const QSqlDatabase& db, const QString& day) {
    if (day.trimmed().isEmpty()) return {};
    try {
        QSqlQuery& q = periodStatements().run(db, QString::fromLatin1(kPeriodOfDay), {day.left(10)});
        QString refusal;
        if (q.next())
            refusal = refusalText(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString());
        q.finish();
        return refusal;
    } catch (const SqlRunner::Error&) {
        return {};  // a file without periods yet
    }
}

bool isRefusalCode(const QString& sqliteText) { return sqliteText.contains(QLatin1String(kCode)); }

namespace {

// The refusals' words as each language writes them (refusalText's and
// codeRefusalText's), "%1" the period's name, "%2" and "%3" its dates.
struct RefusalWords {
    const char* ar;
    const char* en;
};
const RefusalWords kClosedWords{
    "الفترة المحاسبية \"%1\" (%2 إلى %3) مقفلة: لا يُقبل مستند أو قيد أو تعديل أو إلغاء أو حذف بتاريخ داخلها حتى يُعاد فتحها.",
    "The accounting period \"%1\" (%2 to %3) is closed: no document, entry, edit, void or delete dated inside it is "
    "accepted until it is reopened."};
const RefusalWords kLockedWords{
    "الفترة المحاسبية \"%1\" (%2 إلى %3) مقفلة نهائياً: لا يُقبل مستند أو قيد أو تعديل أو إلغاء أو حذف بتاريخ داخلها.",
    "The accounting period \"%1\" (%2 to %3) is locked: no document, entry, edit, void or delete dated inside it is "
    "accepted."};
const RefusalWords kCodeWords{"لا يُقبل هذا التغيير: تاريخه داخل فترة محاسبية مقفلة.",
                              "This change is refused: it is dated inside a closed or locked accounting period."};

// What follows the last date: the part of the words that names no period.
QString tailOf(const char* words) {
    const QString w = QString::fromUtf8(words);
    const qsizetype at = w.indexOf(QLatin1String("%3"));
    return at < 0 ? w : w.mid(at + 2);
}

}  // namespace

bool isRefusal(const QString& message) {
    for (const RefusalWords* words : {&kClosedWords, &kLockedWords, &kCodeWords})
        for (const char* text : {words->ar, words->en})
            if (message.contains(tailOf(text))) return true;
    return false;
}

QString codeRefusalText() { return translateDatabase(QString::fromUtf8(kCodeWords.ar), QString::fromUtf8(kCodeWords.en)); }

QString refusalText(const QString& periodName, const QString& from, const QString& to, const QString& status) {
    const RefusalWords& words = status == QLatin1String("locked") ? kLockedWords : kClosedWords;
    return translateDatabase(QString::fromUtf8(words.ar), QString::fromUtf8(words.en))
        // The name in the interface's language; each date isolated left to
        // right, so that both read as stored whatever text stands before them
        // (an Arabic name or word turns an ISO date around otherwise).
        .arg(LocalSeeds::shownPeriodName(periodName), ltrIsolate(from), ltrIsolate(to));
}

}  // namespace ClosedPeriodGuard
