#pragma once

#include <QPointer>
#include <QWidget>

class CustomTableViewScreen;
class HandlingDataView;
class OnlineCategoriesViewControllerImp;

// The online category list ("/onlineCategoriesView"): the categories of the
// installation's branch, with search, add, edit and delete.
class OnlineCategoriesView : public QWidget {
    Q_OBJECT
public:
    explicit OnlineCategoriesView(QWidget* parent = nullptr);

    CustomTableViewScreen* list() const { return m_list; }
    HandlingDataView* statusView() const { return m_view; }

    enum Column { NumberColumn, NameArColumn, NameEnColumn, PrinterColumn, EditColumn, DeleteColumn };

private:
    void refresh();

    QPointer<OnlineCategoriesViewControllerImp> m_controller;
    CustomTableViewScreen* m_list;
    HandlingDataView* m_view;
};
