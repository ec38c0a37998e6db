#pragma once

#include <QPointer>
#include <QWidget>

class BranchFilterWidget;
class CustomDataTable;
class HandlingDataView;
class PrintingOverlay;
class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QuoteListModel;
#include "controller/quote_register/quote_register_controller.h"

// The quotation register of either system: the toolbar (search, the online
// branch filter, refresh, new quotation), the list of quotations and the
// chosen one in full with Print, Delete and Convert. Everything goes
// through the controller; the page is redrawn whenever it changes.
class QuoteRegisterPage : public QWidget {
    Q_OBJECT
public:
    explicit QuoteRegisterPage(QuoteRegisterController* controller, QWidget* parent = nullptr);

    QuoteRegisterController* registerController() const { return m_c; }
    QLineEdit* searchField() const { return m_search; }
    QListView* listView() const { return m_list; }
    QLabel* listHeader() const { return m_listHeader; }
    QLabel* listEmpty() const { return m_listEmpty; }
    QLabel* detailsEmpty() const { return m_detailsEmpty; }
    QLabel* detailsTitle() const { return m_title; }
    QLabel* convertedBadge() const { return m_badge; }
    QToolButton* printButton() const { return m_print; }
    QToolButton* deleteButton() const { return m_delete; }
    QPushButton* convertButton() const { return m_convert; }
    QToolButton* refreshButton() const { return m_refresh; }
    QPushButton* newButton() const { return m_new; }
    CustomDataTable* linesTable() const { return m_lines; }
    BranchFilterWidget* branchFilter() const { return m_branchFilter; }
    // The summary row's label and value ("items", "tax", "discount", "final"); null when hidden.
    QLabel* summaryLabel(const QString& row) const;
    QLabel* summaryValue(const QString& row) const;
    QLabel* infoValue(const QString& item) const;  // "customer", "date", "delivery"
    PrintingOverlay* loadingLayer() const { return m_overlay; }

    // The quantity as shown in the lines table: what was charged, two
    // decimals at most (2.5, 3).
    static QString quantityText(double quantity);

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QWidget* buildToolbar();
    QWidget* buildListPane();
    QWidget* buildDetailsPane();
    void refresh();
    void showDetails();
    void confirmDelete();

    QPointer<QuoteRegisterController> m_c;
    HandlingDataView* m_view = nullptr;
    QLineEdit* m_search = nullptr;
    BranchFilterWidget* m_branchFilter = nullptr;
    QToolButton* m_refresh = nullptr;
    QPushButton* m_new = nullptr;
    QStackedWidget* m_listStack = nullptr;
    QListView* m_list = nullptr;
    QuoteListModel* m_model = nullptr;
    QLabel* m_listHeader = nullptr;
    QLabel* m_listEmpty = nullptr;
    QStackedWidget* m_detailsStack = nullptr;
    QLabel* m_detailsEmpty = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_badge = nullptr;
    QToolButton* m_print = nullptr;
    QToolButton* m_delete = nullptr;
    QPushButton* m_convert = nullptr;
    QWidget* m_infoCard = nullptr;
    CustomDataTable* m_lines = nullptr;
    QWidget* m_summary = nullptr;
    PrintingOverlay* m_overlay = nullptr;
    bool m_shownBefore = false;
};
