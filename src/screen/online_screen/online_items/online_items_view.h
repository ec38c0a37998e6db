#pragma once

#include "controller/items_excel/items_excel_controller.h"
#include "controller/items/items_view_controller.h"
#include "widget/items/items_list_page.h"

class BranchFilterWidget;

// "/onlineItemsView": the items the company server lists for the user (every
// branch for an administrator) in one table (the kit's held-list model, no
// widget per row), with the search, the category and branch filters, the
// row dialogs (picture from the server, units, add-ons), label printing,
// edit, delete and the Excel import and export.
class OnlineItemsView : public ItemsListPage<ItemsViewController> {
    Q_OBJECT
public:
    explicit OnlineItemsView(QWidget* parent = nullptr);

    BranchFilterWidget* branchFilter() const { return m_branchFilter; }
    QPushButton* clearFiltersButton() const { return m_clear; }
    ItemsExcelController* excel() const { return m_excel; }

    // The header texts of the columns shown now, in order.
    QStringList columnHeaders() const;

private:
    void refresh();
    void rebuildRows();
    void addOwnFilters(QHBoxLayout* row);
    void showImage(const ItemsModel& item) override;
    void confirmDelete(int position);

    QPointer<ItemsExcelController> m_excel;
    BranchFilterWidget* m_branchFilter = nullptr;
    QPushButton* m_clear = nullptr;
    quint64 m_builtGeneration = ~quint64(0);
    bool m_builtForAdmin = false;
};
