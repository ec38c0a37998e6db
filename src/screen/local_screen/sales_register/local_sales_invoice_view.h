#pragma once

#include "controller/local_controller/sales/local_sales_invoice_view_controller.h"
#include <QPointer>
#include <QWidget>

class CustomDataTable;
class DateField;
class HandlingDataView;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class RegisterLinesSection;

// The sales invoice register: number search and stepping, the filters with
// their results table and list printout, the shown invoice's card and its
// lines. Every value comes from the register controller; the page redraws
// whenever it signals.
class LocalSalesInvoiceView : public QWidget {
    Q_OBJECT
public:
    explicit LocalSalesInvoiceView(QWidget* parent = nullptr);

    LocalSalesInvoiceViewControllerImp* controller() const { return m_c; }
    RegisterLinesSection* linesSection() const { return m_lines; }
    CustomDataTable* resultsTable() const { return m_results; }

    // 115 -> "115.0", 12.5 -> "12.5": the shortest text that reads back the
    // same, with at least one digit after the point.
    static QString shortAmount(double value);
    // The part of created_at before "T" (the whole text when it has none).
    static QString datePart(const QString& createdAt);

private:
    QWidget* buildTop();
    QWidget* buildResults();
    QWidget* buildCard();
    QWidget* buildEmpty();
    void refresh();
    void refreshResults();
    void refreshCard();
    void openDetails(qint64 invoiceId);

    QPointer<LocalSalesInvoiceViewControllerImp> m_c;
    HandlingDataView* m_view = nullptr;
    QLineEdit* m_search = nullptr;
    QLabel* m_pill = nullptr;
    QPushButton* m_clearAll = nullptr;
    DateField* m_from = nullptr;
    DateField* m_to = nullptr;
    QToolButton* m_clearFrom = nullptr;
    QToolButton* m_clearTo = nullptr;
    QLineEdit* m_customer = nullptr;
    QComboBox* m_payment = nullptr;
    QPushButton* m_printResults = nullptr;
    QFrame* m_resultsArea = nullptr;
    QLabel* m_resultsLoading = nullptr;
    QLabel* m_resultsHeading = nullptr;
    QLabel* m_noMatch = nullptr;
    CustomDataTable* m_results = nullptr;
    QPushButton* m_showMore = nullptr;
    QFrame* m_card = nullptr;
    QLabel* m_cardTitle = nullptr;
    QLabel* m_cardDate = nullptr;
    QLabel* m_paidBadge = nullptr;
    QPushButton* m_printInvoice = nullptr;
    QLabel* m_customerChip = nullptr;
    QLabel* m_paymentChip = nullptr;
    QLabel* m_totals[4] = {};
    RegisterLinesSection* m_lines = nullptr;
    QFrame* m_empty = nullptr;
};
