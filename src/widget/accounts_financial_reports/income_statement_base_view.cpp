/*
 * Turns a load state and a set of ready figures into the widgets of the income statement screen.
 * The constructor and later updates both go through apply, which asks the shared base for a fresh
 * body column and stops if a loading, failure or no-data state was shown instead. Otherwise it
 * stacks the banner, the two account sections, the net row and the margin chip from top to bottom.
 * No figure is updated in place, so a pointer to a widget in the body must not be kept across a
 * call to apply.
 */
#include "widget/accounts_financial_reports/income_statement_base_view.h"

#include "data/domain/financial_reports/accounts_statements.h"
#include "core/localization/my_translation.h"
#include "data/domain/financial_reports/financial_report_helpers.h"
#include "widget/accounts_financial_reports/account_list_view.h"
#include "widget/accounts_financial_reports/report_components.h"
#include "widget/general/app_icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>
#include "core/constant/kit_palette.h"

namespace {
using FinancialReportHelpers::formatAmount;

// The line is made without a parent; the layout it is added to gives it one and so takes care of
// its deletion.
QFrame* divider(int thickness) {
    auto* line = new QFrame;
    line->setFixedHeight(thickness);
    line->setStyleSheet(QStringLiteral("background:") + KitPalette::css(KitPalette::frame) + QStringLiteral(";"));
    return line;
}
}  // namespace

// isProfit alone picks the colour, icon and caption, and the amount loses its sign because the
// caption carries it. With -1250 and isProfit false the banner reads "Net Loss" over the formatted
// 1250 in red.
NetIncomeBanner::NetIncomeBanner(double netIncome, bool isProfit, QWidget* parent) : QFrame(parent) {
    const QColor c = isProfit ? KitPalette::green : KitPalette::red;
    setObjectName(QStringLiteral("netIncomeBanner"));
    // The selector needs the object name: QLabel is itself a QFrame, so a plain QFrame rule would
    // draw the border around the labels inside as well.
    setStyleSheet((QStringLiteral("QFrame#netIncomeBanner{background:") + KitPalette::css(KitPalette::darkNavy) + QStringLiteral(";border:2px solid %1;border-radius:14px;}")).arg(c.name()));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(18, 14, 18, 14);
    row->addWidget(AppIcons::label(isProfit ? AppIcon::ArrowUpCircle : AppIcon::ArrowDownCircle, c, 40));
    auto* caption = new QLabel(isProfit ? translateDatabase("صافي الربح", "Net Profit") : translateDatabase("صافي الخسارة", "Net Loss"));
    caption->setObjectName(QStringLiteral("netIncomeCaption"));
    caption->setStyleSheet(QStringLiteral("color:white;font-size:16px;font-weight:bold;background:transparent;"));
    row->addWidget(caption, 1);
    auto* amount = new QLabel(formatAmount(std::fabs(netIncome)));
    amount->setObjectName(QStringLiteral("netIncomeAmount"));
    amount->setStyleSheet(QStringLiteral("color:%1;font-size:24px;font-weight:bold;background:transparent;").arg(c.name()));
    row->addWidget(amount);
}

// Both getters find their label by the object name set in the constructor, which creates the two
// labels in every case. A name changed there must be changed here too, as the result is used
// without a null check.
QString NetIncomeBanner::caption() const { return findChild<QLabel*>(QStringLiteral("netIncomeCaption"))->text(); }
QString NetIncomeBanner::amountText() const { return findChild<QLabel*>(QStringLiteral("netIncomeAmount"))->text(); }

AccountsCard::AccountsCard(const QVariantList& rows, const QColor& color, const QString& emptyText, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("accountsCard"));
    setStyleSheet(QStringLiteral("QFrame#accountsCard{background:white;border:1px solid ") + KitPalette::css(KitPalette::softLine) + QStringLiteral(";border-radius:12px;}"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(4, 4, 4, 4);
    if (rows.isEmpty()) {
        auto* text = new QLabel(emptyText);
        text->setObjectName(QStringLiteral("accountsCardEmpty"));
        text->setAlignment(Qt::AlignCenter);
        text->setStyleSheet(QStringLiteral("color:") + KitPalette::css(KitPalette::grey) + QStringLiteral(";font-size:13px;padding:16px;background:transparent;"));
        col->addWidget(text);
        return;
    }
    col->addWidget(new AccountListView(rows, color, &IncomeStatementFigures::rowAmount));
}

QString IncomeStatementBaseView::marginText(double netIncome, double totalRevenue) {
    // Written as a negated test so that a NaN revenue is refused along with zero and negative
    // ones. A net income of 250 on revenue of 1000 gives 25.0%, and a loss of 50 on 200 gives
    // -25.0%.
    if (!(totalRevenue > 0)) return {};
    return translateDatabase("هامش الربح", "Profit Margin") + QStringLiteral(": ") +
           QString::number(netIncome / totalRevenue * 100.0, 'f', 1) + QLatin1Char('%');
}

IncomeStatementBaseView::IncomeStatementBaseView(Spec s, ReportDateBar* dateBar, QWidget* parent)
    : ReportStateView(QStringLiteral("IncomeStatementBaseView"), dateBar, parent) {
    // The base constructor has already made the layout that holds the body, which apply needs.
    apply(std::move(s));
}

void IncomeStatementBaseView::apply(Spec s) {
    QVBoxLayout* col = stateBody(s.state,
                                 {translateDatabase("جاري تحميل قائمة الدخل...", "Loading income statement..."),
                                  translateDatabase("حدث خطأ في تحميل البيانات", "An error occurred loading data"),
                                  translateDatabase("لا توجد بيانات لقائمة الدخل", "No income statement data available")});
    if (!col) return;
    const IncomeStatementFigures& f = s.figures;
    // A net income of exactly 0 counts as profit, so it appears in green as "Net Profit".
    const bool profit = f.netIncome >= 0;
    col->addWidget(new NetIncomeBanner(f.netIncome, profit));
    col->addWidget(new ReportSectionHeader(translateDatabase("الإيرادات", "Revenue"), KitPalette::green, AppIcon::TrendingUp,
                                           formatAmount(f.totalRevenue)));
    col->addWidget(new AccountsCard(f.revenueAccounts, KitPalette::green, translateDatabase("لا توجد إيرادات", "No revenue")));
    col->addWidget(new ReportTotalRow(translateDatabase("إجمالي الإيرادات", "Total Revenue"), f.totalRevenue, KitPalette::green, false));
    col->addWidget(divider(1));
    col->addWidget(new ReportSectionHeader(translateDatabase("المصروفات", "Expenses"), KitPalette::red, AppIcon::TrendingDown,
                                           formatAmount(f.totalExpenses)));
    col->addWidget(new AccountsCard(f.expenseAccounts, KitPalette::red, translateDatabase("لا توجد مصروفات", "No expenses")));
    col->addWidget(new ReportTotalRow(translateDatabase("إجمالي المصروفات", "Total Expenses"), f.totalExpenses, KitPalette::red, false));
    col->addWidget(divider(2));
    // Unlike the banner, this row passes the amount on with its sign, so a loss reaches
    // formatAmount as a negative number.
    auto* net = new ReportTotalRow(profit ? translateDatabase("صافي الربح", "Net Profit") : translateDatabase("صافي الخسارة", "Net Loss"),
                                   f.netIncome, profit ? KitPalette::green : KitPalette::red, true);
    // All three total rows share one object name; this property tells the net row from the other
    // two.
    net->setProperty("netRow", true);
    col->addWidget(net);
    const QString margin = marginText(f.netIncome, f.totalRevenue);
    if (!margin.isEmpty()) {
        auto* chip = reportChip(margin, profit ? KitPalette::green : KitPalette::red);
        chip->setObjectName(QStringLiteral("profitMarginChip"));
        // The alignment keeps the chip at its own width instead of stretching it across the
        // column, and follows the layout direction.
        col->addWidget(chip, 0, Qt::AlignLeading);
    }
    col->addStretch(1);
}
