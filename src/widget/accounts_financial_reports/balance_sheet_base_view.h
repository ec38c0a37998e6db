#pragma once

#include "data/domain/financial_reports/accounts_statements.h"

#include "widget/accounts_financial_reports/report_components.h"

#include <QFrame>
#include <QString>
#include <QVariantList>
#include <QWidget>

#include <functional>

class ReportDateBar;

// A titled card of one group's accounts with their count, or its empty text.
class SubSectionCard : public QFrame {
    Q_OBJECT
public:
    SubSectionCard(const QString& title, const QVariantList& accounts, const QColor& accent, const QString& emptyText,
                   QWidget* parent = nullptr);
};

// The equity accounts and the period's net income line.
class EquityCard : public QFrame {
    Q_OBJECT
public:
    EquityCard(const QVariantList& accounts, double netIncome, QWidget* parent = nullptr);
    static QString netIncomeCaption(double netIncome);
};

// The balance sheet screen's body: the date bar; loading, failure (with
// retry) or no data; else the banner, the three figure cards, the groups
// and the totals.
class BalanceSheetBaseView : public ReportStateView {
    Q_OBJECT
public:
    struct Spec {
        BalanceSheetFigures figures;
        ReportViewState state{};
    };
    BalanceSheetBaseView(Spec spec, ReportDateBar* dateBar, QWidget* parent = nullptr);
    // Shows new state under the date bar, which stays.
    void apply(Spec spec);
};
