#pragma once

#include "controller/local_controller/purchases/local_purchases_invoice_view_controller.h"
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
class PurchasesLinesSection;

// The purchase invoice register: number search and stepping, the filters
// with their results table and list printout, the shown invoice's card and
// its lines. Every value comes from the register controller; the page redraws
// whenever it signals.
class LocalPurchasesInvoiceView : public QWidget {
    Q_OBJECT
public:
    explicit LocalPurchasesInvoiceView(QWidget* parent = nullptr);

    LocalPurchasesInvoiceViewControllerImp* controller() const { return m_c; }
    PurchasesLinesSection* linesSection() const { return m_lines; }
    CustomDataTable* resultsTable() const { return m_results; }


private:
    QWidget* buildTop();
    QWidget* buildResults();
    QWidget* buildCard();
    QWidget* buildEmpty();
    void refresh();
    void refreshResults();
    void refreshCard();
    void openDetails(qint64 invoiceId);

    QPointer<LocalPurchasesInvoiceViewControllerImp> m_c;
    HandlingDataView* m_view = nullptr;
    QLineEdit* m_search = nullptr;
    QLabel* m_pill = nullptr;
    QPushButton* m_clearAll = nullptr;
    DateField* m_from = nullptr;
    DateField* m_to = nullptr;
    QToolButton* m_clearFrom = nullptr;
    QToolButton* m_clearTo = nullptr;
    QLineEdit* m_supplier = nullptr;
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
    QLabel* m_supplierChip = nullptr;
    QLabel* m_paymentChip = nullptr;
    QLabel* m_totals[4] = {};
    PurchasesLinesSection* m_lines = nullptr;
    QFrame* m_empty = nullptr;
};
