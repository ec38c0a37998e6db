#pragma once

#include "controller/items/items_view_controller.h"
#include "widget/items/items_list_page.h"

class QHBoxLayout;

// "/localItemsView": every local item in one table (counted rows built as
// they are painted, no widget per row), with the search, the category filter, the
// row dialogs (picture, units, add-ons), label printing, edit and delete.
class LocalItemsView : public ItemsListPage<ItemsViewController> {
    Q_OBJECT
public:
    explicit LocalItemsView(QWidget* parent = nullptr);

    // The toolbar's place for the Excel import and export buttons, after
    // "Add Item" (the layout is named "excelActions").
    QHBoxLayout* toolbarActions() const { return m_excel; }

private:
    void refresh();
    void showImage(const ItemsModel& item) override;

    QHBoxLayout* m_excel = nullptr;
};
