#pragma once

#include <QPointer>
#include <QWidget>

class CustomTableViewScreen;
class HandlingDataView;
class LocalViewCategoriesControllerImp;

// The local category list ("/localCategoriesView"): search, add, and one
// row per category with its edit and delete buttons.
class LocalCategoriesView : public QWidget {
    Q_OBJECT
public:
    explicit LocalCategoriesView(QWidget* parent = nullptr);

    CustomTableViewScreen* list() const { return m_list; }
    HandlingDataView* statusView() const { return m_view; }

    // Columns of the table.
    enum Column { NumberColumn, NameArColumn, NameEnColumn, PrinterColumn, EditColumn, DeleteColumn };

private:
    void refresh();

    QPointer<LocalViewCategoriesControllerImp> m_controller;
    CustomTableViewScreen* m_list;
    HandlingDataView* m_view;
};
