/*
 * Shows one table row per customer, with amounts, invoice count and average age, coloured by how
 * old the debts are. Rows are made on demand: the table's model calls `at` for a map, AgingParty
 * turns it into figures, and the result becomes a TableRow. `at` is called after the constructor
 * has returned, so whatever it refers to must live as long as the table or be guarded.
 */
#include "widget/advanced_reports/aging_summary_table_widget.h"

#include "data/model/aging_report.h"

#include "widget/general/report_look.h"
#include "core/functions/money.h"
#include "core/functions/json_read.h"

#include "core/table/counted_rows_table_model.h"
#include "widget/general/custom_data_table.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include "core/constant/kit_palette.h"

namespace RL = ReportLook;

AgingSummaryTableWidget::AgingSummaryTableWidget(qsizetype count, RowAt at, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("agingSummary"));
    if (count <= 0) {
        // Without rows the frame takes no space and m_table stays null, so callers of table() must
        // expect a null pointer.
        setFixedSize(0, 0);
        return;
    }
    QVBoxLayout* col = RL::titledPanel(this, translateDatabase(QStringLiteral("ملخص العملاء"), QStringLiteral("Customers Summary")));

    m_table = new CustomDataTable({translateDatabase(QStringLiteral("العميل"), QStringLiteral("Customer")),
                                   translateDatabase(QStringLiteral("الفواتير"), QStringLiteral("Invoices")),
                                   translateDatabase(QStringLiteral("إجمالي"), QStringLiteral("Total")),
                                   translateDatabase(QStringLiteral("رصيد سابق"), QStringLiteral("Previous")),
                                   translateDatabase(QStringLiteral("المدفوع"), QStringLiteral("Paid")),
                                   translateDatabase(QStringLiteral("المرتجعات"), QStringLiteral("Returns")),
                                   translateDatabase(QStringLiteral("الرصيد"), QStringLiteral("Balance")),
                                   translateDatabase(QStringLiteral("متوسط الأيام"), QStringLiteral("Avg. Days"))});
    m_table->setObjectName(QStringLiteral("agingSummaryTable"));
    m_table->setElasticColumn(0);
    auto* model = new CountedRowsTableModel(m_table);
    m_table->showModel(model);
    const QColor darkNavy = KitPalette::midnight;
    // `at` is moved in because the model needs it for later calls; the parameter is empty or
    // unspecified after this and must not be used further down.
    model->setRows(int(count), [at = std::move(at), darkNavy](int r) {
        const QVariantMap m = at ? at(r) : QVariantMap{};
        const QVariant max = m.value(QStringLiteral("max_days_outstanding"));
        // A missing or null value counts as 0 days, which leaves the row white.
        const int maxDays = max.isNull() ? 0 : max.toInt();
        const double avg = JsonRead::safeDouble(m.value(QStringLiteral("avg_days_outstanding")));
        const QVariant count = m.value(QStringLiteral("invoice_count"));
        // The paper's reading of the row: invoiced and previous balance less
        // paid and returns make the balance.
        const AgingParty party = AgingParty::of(m, QStringLiteral("customer_name"));
        TableCell balance(Money::text(party.balance));
        balance.foreground = RL::red;
        balance.bold = true;
        TableCell days(QString::number(avg, 'f', 0));
        // The colour follows the exact average, the text the rounded one: 60.4 shows as "60" in
        // red, 60 in dark navy.
        days.foreground = avg > 60 ? RL::red : darkNavy;
        TableRow row{r,
                     {m.value(QStringLiteral("customer_name")).toString(), count.isNull() ? QStringLiteral("0") : count.toString(),
                      Money::text(party.totalInvoiced), Money::text(party.previousBalance), Money::text(party.totalPaid),
                      Money::text(party.returns), balance, days}};
        // The higher limit is tested first, as 121 is also over 60. 121 gives red, 120 and 61 give
        // gold, 60 gives white. The tint follows the oldest invoice and not the average, so a row
        // with an average of 30 can still be red.
        row.background = maxDays > 120 ? RL::tint(RL::red, 5) : maxDays > 60 ? RL::tint(RL::gold, 5) : QColor(Qt::white);
        return row;
    });
    // 40 pixels plus 32 per row, at most 400: 3 rows give 136, 11 give 392, and from 12 on it
    // stays at 400. `count` is the number of rows here, not the invoice count of the same name
    // inside the lambda.
    m_table->setMinimumHeight(int(std::min<qsizetype>(400, 40 + count * 32)));
    col->addWidget(m_table);
}
