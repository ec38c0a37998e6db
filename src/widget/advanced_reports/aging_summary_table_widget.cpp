#include "widget/advanced_reports/aging_summary_table_widget.h"

#include "widget/general/report_look.h"
#include "core/functions/money.h"
#include "core/functions/json_read.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include "core/constant/kit_palette.h"

namespace RL = ReportLook;

AgingSummaryTableWidget::AgingSummaryTableWidget(const QVariantList& rows, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("agingSummary"));
    if (rows.isEmpty()) {
        setFixedSize(0, 0);
        return;
    }
    QVBoxLayout* col = RL::titledPanel(this, translateDatabase(QStringLiteral("ملخص العملاء"), QStringLiteral("Customers Summary")));

    m_table = new QTableWidget(int(rows.size()), 6);
    m_table->setObjectName(QStringLiteral("agingSummaryTable"));
    m_table->setHorizontalHeaderLabels({translateDatabase(QStringLiteral("العميل"), QStringLiteral("Customer")),
                                        translateDatabase(QStringLiteral("الفواتير"), QStringLiteral("Invoices")),
                                        translateDatabase(QStringLiteral("إجمالي"), QStringLiteral("Total")),
                                        translateDatabase(QStringLiteral("المدفوع"), QStringLiteral("Paid")),
                                        translateDatabase(QStringLiteral("الرصيد"), QStringLiteral("Balance")),
                                        translateDatabase(QStringLiteral("متوسط الأيام"), QStringLiteral("Avg. Days"))});
    RL::reportTable(m_table);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_table->horizontalHeader()->setMinimumSectionSize(90);
    const QColor darkNavy = KitPalette::midnight;
    for (int r = 0; r < rows.size(); ++r) {
        const QVariantMap m = rows.at(r).toMap();
        const QVariant max = m.value(QStringLiteral("max_days_outstanding"));
        const int maxDays = max.isNull() ? 0 : max.toInt();
        const QColor back = maxDays > 120 ? RL::tint(RL::red, 5) : maxDays > 60 ? RL::tint(RL::gold, 5) : QColor(Qt::white);
        const double avg = JsonRead::safeDouble(m.value(QStringLiteral("avg_days_outstanding")));
        const QVariant count = m.value(QStringLiteral("invoice_count"));
        const QStringList texts = {m.value(QStringLiteral("customer_name")).toString(),
                                   count.isNull() ? QStringLiteral("0") : count.toString(),
                                   Money::text(JsonRead::safeDouble(m.value(QStringLiteral("total_invoiced")))),
                                   Money::text(JsonRead::safeDouble(m.value(QStringLiteral("total_paid")))),
                                   Money::text(JsonRead::safeDouble(m.value(QStringLiteral("balance")))),
                                   QString::number(avg, 'f', 0)};
        for (int c = 0; c < 6; ++c) {
            auto* item = new QTableWidgetItem(texts.at(c));
            item->setBackground(back);
            if (c > 0) item->setTextAlignment(Qt::AlignCenter);
            if (c == 4) {
                item->setForeground(RL::red);
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
            }
            if (c == 5) item->setForeground(avg > 60 ? RL::red : darkNavy);
            m_table->setItem(r, c, item);
        }
    }
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_table->setMinimumHeight(std::min(400, 40 + int(rows.size()) * 32));
    col->addWidget(m_table);
}
