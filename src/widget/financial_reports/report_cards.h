#pragma once

// The thirteen cards of the financial reports screens. Each is built from
// its report map at the moment of the build (an empty map: the card's empty
// block with the hint to press Show) and keeps nothing.

#include <QList>
#include <QVariantMap>

class FinancialReportsController;
class QWidget;

namespace FinReportCards {

// Tab 0.
QWidget* profitLoss(const QVariantMap& m);
QWidget* sales(const QVariantMap& m);
QWidget* purchases(const QVariantMap& m);
QWidget* expenses(const QVariantMap& m);
QWidget* salaries(const QVariantMap& m);
// Tab 1.
QWidget* cashFlow(const QVariantMap& m);
QWidget* inventory(const QVariantMap& m);
QWidget* topSelling(const QVariantMap& m);
// Tab 2.
QWidget* customers(const QVariantMap& m);
QWidget* suppliers(const QVariantMap& m);
// Tab 3.
QWidget* returns(const QVariantMap& m);
QWidget* tax(const QVariantMap& m);
QWidget* employees(const QVariantMap& m);

// The cards of a tab, top to bottom; none for a tab outside 0 to 3.
QList<QWidget*> tabCards(int tab, const FinancialReportsController& c);

}  // namespace FinReportCards
