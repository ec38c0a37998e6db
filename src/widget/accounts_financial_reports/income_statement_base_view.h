#pragma once

#include "data/domain/financial_reports/accounts_statements.h"
#include "widget/accounts_financial_reports/report_components.h"

#include <QFrame>
#include <QString>
#include <QVariantList>
#include <QWidget>

#include <functional>

class ReportDateBar;
class QLabel;

// The banner over the income statement: "Net Profit" or "Net Loss" and the
// net income's absolute value, in the result's colour.
class NetIncomeBanner : public QFrame {
    Q_OBJECT
public:
    NetIncomeBanner(double netIncome, bool isProfit, QWidget* parent = nullptr);
    QString caption() const;
    QString amountText() const;
};

// One section's accounts: a card of account lines, or the empty text.
class AccountsCard : public QFrame {
    Q_OBJECT
public:
    AccountsCard(const QVariantList& rows, const QColor& color, const QString& emptyText, QWidget* parent = nullptr);
};

// The income statement screen's body: the date bar; loading, failure (with
// retry) or no data; else the banner, revenue and expenses with their totals,
// the net row and, with revenue above 0, the profit margin.
class IncomeStatementBaseView : public ReportStateView {
    Q_OBJECT
public:
    struct Spec {
        IncomeStatementFigures figures;
        ReportViewState state{};
    };
    IncomeStatementBaseView(Spec spec, ReportDateBar* dateBar, QWidget* parent = nullptr);
    // Shows new state under the date bar, which stays.
    void apply(Spec spec);

    // "Profit Margin: 25.0%"; empty when revenue is not above 0.
    static QString marginText(double netIncome, double totalRevenue);
};
