#pragma once

#include <QPointer>
#include <QWidget>

class CustomDataTable;
class HandlingDataView;
class LocalViewItemsControllerImp;
class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;

// "/localItemsView": every local item in one table (the kit's held-list
// model, no widget per row), with the search, the category filter, the
// row dialogs (picture, units, add-ons), label printing, edit and delete.
class LocalItemsView : public QWidget {
    Q_OBJECT
public:
    explicit LocalItemsView(QWidget* parent = nullptr);

    CustomDataTable* table() const { return m_table; }
    QLineEdit* searchField() const { return m_search; }
    QComboBox* categoryFilter() const { return m_filter; }
    QPushButton* addButton() const { return m_add; }
    HandlingDataView* statusView() const { return m_view; }
    // The toolbar's place for the Excel import and export buttons, after
    // "Add Item" (the layout is named "excelActions").
    QHBoxLayout* toolbarActions() const { return m_excel; }

private:
    void refresh();
    void applyFilter();
    QWidget* buildToolbar();
    QWidget* buildFilterCard();
    void showUnits(int position);
    void showAddons(int position);
    void showImage(int position);

    QPointer<LocalViewItemsControllerImp> m_controller;
    HandlingDataView* m_view = nullptr;
    CustomDataTable* m_table = nullptr;
    QLineEdit* m_search = nullptr;
    QComboBox* m_filter = nullptr;
    QPushButton* m_add = nullptr;
    QHBoxLayout* m_excel = nullptr;
};
