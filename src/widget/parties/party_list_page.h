#pragma once

#include "controller/parties/party_list_controller.h"

#include <QPointer>
#include <QWidget>

class CountedRowsTableModel;
class PrintingOverlay;
class CustomTableViewScreen;
class HandlingDataView;
class QBoxLayout;
class QComboBox;
class QLineEdit;
class QPushButton;
class BranchFilterWidget;

// The customer or supplier list as all four list pages draw it: filter bar
// (name, balance side, the online branch filter for administrators, clear,
// add, print, e-mail log) over the table. The table builds the shown rows as
// it paints them, so a list of any length costs a screenful of rows.
class PartyListPage : public QWidget {
    Q_OBJECT
public:
    PartyListPage(PartyListController* controller, QWidget* parent = nullptr);

    PartyListController* controller() const { return m_c; }
    CustomTableViewScreen* list() const { return m_list; }
    HandlingDataView* statusView() const { return m_view; }
    QLineEdit* nameField() const { return m_name; }
    QComboBox* balanceBox() const { return m_balance; }
    QPushButton* printButton() const { return m_print; }
    // Online lists: the layer over the page while the list prints (none
    // before the first print).
    PrintingOverlay* printingLayer() const { return m_printing; }
    QPushButton* clearButton() const { return m_clear; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* emailLogButton() const { return m_emailLog; }

    // The confirmation before a print; confirmed, the controller prints.
    void showPrintDialog();
    // Headers of the table, in column order.
    QStringList columns() const;
    // The supplier card's filters and buttons stack at this width or less.
    static constexpr int kCompactWidth = 600;
    bool isCardStacked() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildFilterBar();
    void refresh();
    void rebuildRows();

    QPointer<PartyListController> m_c;
    CustomTableViewScreen* m_list = nullptr;
    HandlingDataView* m_view = nullptr;
    QLineEdit* m_name = nullptr;
    QComboBox* m_balance = nullptr;
    BranchFilterWidget* m_branch = nullptr;
    QPushButton* m_clear = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_print = nullptr;
    PrintingOverlay* m_printing = nullptr;
    QPushButton* m_emailLog = nullptr;
    CountedRowsTableModel* m_rows = nullptr;
    bool m_drawnBranchColumn = false;
    bool m_drawnOnce = false;
    QBoxLayout* m_card = nullptr;
    bool m_compactCard = false;
};
