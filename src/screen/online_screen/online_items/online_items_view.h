#pragma once

#include "controller/online_controller/items_excel/online_items_excel_controller.h"

#include <QPointer>
#include <QWidget>

class BranchFilterWidget;
class CustomDataTable;
class HandlingDataView;
class OnlineItemsViewControllerImp;
class QComboBox;
class QLineEdit;
class QPushButton;

// "/onlineItemsView": the items the company server lists for the user (every
// branch for an administrator) in one table (the kit's held-list model, no
// widget per row), with the search, the category and branch filters, the
// row dialogs (picture from the server, units, add-ons), label printing,
// edit, delete and the Excel import and export.
class OnlineItemsView : public QWidget {
    Q_OBJECT
public:
    explicit OnlineItemsView(QWidget* parent = nullptr);

    CustomDataTable* table() const { return m_table; }
    QLineEdit* searchField() const { return m_search; }
    QComboBox* categoryFilter() const { return m_filter; }
    BranchFilterWidget* branchFilter() const { return m_branchFilter; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* clearFiltersButton() const { return m_clear; }
    HandlingDataView* statusView() const { return m_view; }
    OnlineItemsExcelControllerImp* excel() const { return m_excel; }

    // The header texts of the columns shown now, in order.
    QStringList columnHeaders() const;

private:
    void refresh();
    void rebuildRows();
    void applyFilter();
    QWidget* buildToolbar();
    QWidget* buildFilterCard();
    void showUnits(int position);
    void showAddons(int position);
    void showImage(int position);
    void confirmDelete(int position);

    QPointer<OnlineItemsViewControllerImp> m_controller;
    QPointer<OnlineItemsExcelControllerImp> m_excel;
    HandlingDataView* m_view = nullptr;
    CustomDataTable* m_table = nullptr;
    QLineEdit* m_search = nullptr;
    QComboBox* m_filter = nullptr;
    BranchFilterWidget* m_branchFilter = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_clear = nullptr;
    quint64 m_builtGeneration = ~quint64(0);
    bool m_builtForAdmin = false;
};
