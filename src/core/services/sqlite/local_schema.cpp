/*
 * Serves the schema's table definitions as SQL text and as parsed facts: column names and foreign
 * keys. A table's name is looked up in one shared map, and its column list, kept as plain SQL, is
 * either wrapped into a CREATE TABLE or cut into items that the parsers read one by one. The
 * parsers also take a column list directly, so text that isn't in the map goes through the same
 * rules.
 */
#include "core/services/sqlite/local_schema.h"

#include <QHash>
#include <QRegularExpression>

namespace LocalSchema {

namespace {

// Built on the first call and kept for the program's life. The map holds pointers into the groups'
// own lists, so those lists must stay in place and unchanged; of two definitions with one name,
// the later group's wins.
const QHash<QString, const TableDef*>& byName() {
    static const QHash<QString, const TableDef*> map = [] {
        QHash<QString, const TableDef*> m;
        // The groups are listed by address because a list of the groups themselves would hold
        // copies, and the pointers stored below would dangle once the loop ended.
        for (const auto* group : {&usersAndLogsTables(), &companyAndEInvoicingTables(), &catalogueTables(),
                                  &partiesAndMoneyTables(), &salesAndPurchasesTables(),
                                  &quotesAndPayrollTables(), &accountingTables()}) {
            for (const TableDef& t : *group) m.insert(QString::fromLatin1(t.name), &t);
        }
        return m;
    }();
    return map;
}


}  // namespace

// The order is spelled out because the map above has none. A name must match its definition's
// exactly: createTableSql answers an unknown one with an empty string, not an error.
const QStringList& creationOrder() {
    static const QStringList order = {
        QStringLiteral("myadmin"), QStringLiteral("categories"), QStringLiteral("company_info"),
        QStringLiteral("customers"), QStringLiteral("items"), QStringLiteral("items_units"),
        QStringLiteral("items_addons"), QStringLiteral("supplier"),
        QStringLiteral("purchases_invoices"), QStringLiteral("purchases_invoice_details"),
        QStringLiteral("sales_invoices"), QStringLiteral("sales_invoice_details"),
        QStringLiteral("sales_invoice_addons"), QStringLiteral("quote_invoices"),
        QStringLiteral("quote_invoice_details"), QStringLiteral("quote_invoice_addons"),
        QStringLiteral("supplier_payments"), QStringLiteral("customers_payments"),
        QStringLiteral("stock"), QStringLiteral("stock_adjustments"),
        QStringLiteral("returns_sales_invoices"), QStringLiteral("returns_sales_invoice_details"),
        QStringLiteral("returns_purchases_invoices"),
        QStringLiteral("returns_purchases_invoice_details"), QStringLiteral("cashier_closures"),
        QStringLiteral("cashier_closure_details"), QStringLiteral("employees"),
        QStringLiteral("employee_allowances_data"), QStringLiteral("employee_salaries"),
        QStringLiteral("employee_deduction_types"),
        QStringLiteral("employee_salary_payment_history"),
        QStringLiteral("employee_deduction_entries"), QStringLiteral("expenses"),
        QStringLiteral("warehouse_categories"), QStringLiteral("warehouse_items"),
        QStringLiteral("warehouse_transactions"), QStringLiteral("warehouse_inventory_reports"),
        QStringLiteral("warehouse_inventory_report_items"), QStringLiteral("zatca_settings"),
        QStringLiteral("zatca_invoices"), QStringLiteral("zatca_logs"),
        QStringLiteral("zatca_queue"), QStringLiteral("treasuries"), QStringLiteral("banks"),
        QStringLiteral("receipt_vouchers"), QStringLiteral("payment_vouchers"),
        QStringLiteral("treasury_transactions"), QStringLiteral("bank_transactions"),
        QStringLiteral("account_types"), QStringLiteral("accounts"),
        QStringLiteral("customer_write_offs"), QStringLiteral("journal_entries"),
        QStringLiteral("journal_entry_lines"), QStringLiteral("fixed_assets"),
        QStringLiteral("depreciation_entries"), QStringLiteral("asset_maintenance"),
        QStringLiteral("cost_centers"), QStringLiteral("account_cost_center_mapping"),
        QStringLiteral("journal_entry_cost_centers"), QStringLiteral("budgets"),
        QStringLiteral("budget_lines"), QStringLiteral("budget_revisions"),
        QStringLiteral("accounting_periods"), QStringLiteral("period_closing_log"),
        QStringLiteral("temporary_account_closings"), QStringLiteral("audit_log"),
        QStringLiteral("login_log"), QStringLiteral("permissions"),
        QStringLiteral("role_permissions"), QStringLiteral("approval_log"),
        QStringLiteral("purchase_orders"), QStringLiteral("purchase_order_items"),
        QStringLiteral("email_log"),
    };
    return order;
}

// A non-empty "as" changes only the name of the table created: ("items", "items_new") gives CREATE
// TABLE items_new with the columns and constraints of items. Names go in unquoted, so they must be
// plain identifiers.
QString createTableSql(const QString& table, const QString& as) {
    const TableDef* def = byName().value(table, nullptr);
    if (!def) return QString();
    return QStringLiteral("CREATE TABLE ") + (as.isEmpty() ? table : as) + QStringLiteral(" (") +
           QString::fromUtf8(def->columns).trimmed() + QLatin1Char(')');
}

QStringList columnNames(const QString& table) {
    const TableDef* def = byName().value(table, nullptr);
    return def ? columnNamesIn(QString::fromUtf8(def->columns)) : QStringList{};
}

// An item's first word is its column name, unless it opens a table constraint. The split is at
// spaces, so a name must have one after it.
QStringList columnNamesIn(const QString& columns) {
    static const QStringList kTableConstraints = {QStringLiteral("FOREIGN"), QStringLiteral("UNIQUE"),
                                                  QStringLiteral("PRIMARY"), QStringLiteral("CHECK"),
                                                  QStringLiteral("CONSTRAINT")};
    QStringList names;
    for (const QString& item : topLevelItems(columns)) {
        const QString first = item.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        // A constraint may be written without a space before its parenthesis: "UNIQUE(a, b)" has
        // the first word "UNIQUE(a,", and only the cut at "(" leaves UNIQUE to compare.
        const QString head = first.section(QLatin1Char('('), 0, 0);
        if (kTableConstraints.contains(head.toUpper())) continue;
        names.append(first);
    }
    return names;
}

// An unknown table gives an empty list, just as a table without foreign keys does.
QList<ForeignKey> foreignKeys(const QString& table) {
    const TableDef* def = byName().value(table, nullptr);
    return def ? foreignKeysIn(QString::fromUtf8(def->columns)) : QList<ForeignKey>{};
}

// Reads keys of one column that name their parent column; a key over several columns matches
// neither pattern and is left out.
QList<ForeignKey> foreignKeysIn(const QString& columns) {
    static const QRegularExpression clause(
        QStringLiteral("^FOREIGN\\s+KEY\\s*\\(\\s*(\\w+)\\s*\\)\\s*REFERENCES\\s+(\\w+)\\s*\\(\\s*(\\w+)\\s*\\)(.*)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // A column's own REFERENCES, written in its definition.
    static const QRegularExpression inline_(
        QStringLiteral("^(\\w+)\\s.*?\\bREFERENCES\\s+(\\w+)\\s*\\(\\s*(\\w+)\\s*\\)(.*)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QList<ForeignKey> out;
    for (const QString& item : topLevelItems(columns)) {
        // The table clause must be tried first: the inline pattern also fits "FOREIGN KEY
        // (item_id) REFERENCES items(id)" and would take FOREIGN for the column.
        QRegularExpressionMatch m = clause.match(item);
        if (!m.hasMatch()) m = inline_.match(item);
        if (!m.hasMatch()) continue;
        // Whatever follows the parent column is reduced to single spaces first, so a cascade
        // broken over two lines is still found. Any other action, such as ON DELETE SET NULL,
        // gives false.
        out.append({m.captured(1), m.captured(2), m.captured(3),
                    m.captured(4).simplified().contains(QLatin1String("ON DELETE CASCADE"), Qt::CaseInsensitive)});
    }
    return out;
}

// The columns go in as written, so "a, b" makes one index over both.
QString createIndexSql(const IndexDef& index) {
    return QStringLiteral("CREATE INDEX %1 ON %2(%3)")
        .arg(QString::fromLatin1(index.name), QString::fromLatin1(index.table), QString::fromLatin1(index.columns));
}

// Splits a column list at the commas that are not inside parentheses.
QStringList topLevelItems(const QString& columns) {
    QStringList items;
    int depth = 0;
    QString current;
    for (const QChar c : columns) {
        if (c == QLatin1Char('(')) ++depth;
        if (c == QLatin1Char(')')) --depth;
        // At depth 0 a comma ends an item: "price NUMERIC(10, 2), UNIQUE(a, b)" gives two items,
        // not four. Only parentheses are tracked, so a comma inside a quoted text splits too.
        if (c == QLatin1Char(',') && depth == 0) {
            items.append(current.trimmed());
            current.clear();
        } else {
            current.append(c);
        }
    }
    // The last item has no comma after it and is added here; blank text after a closing comma adds
    // nothing.
    if (!current.trimmed().isEmpty()) items.append(current.trimmed());
    return items;
}

}  // namespace LocalSchema
