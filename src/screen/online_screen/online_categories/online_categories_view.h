#pragma once

#include "controller/categories/categories_view_controller.h"
#include "widget/categories/categories_list_page.h"

// The online category list ("/onlineCategoriesView"): the categories of the
// installation's branch, with search, add, edit and delete.
class OnlineCategoriesView : public CategoriesListPage<CategoriesViewController> {
    Q_OBJECT
public:
    explicit OnlineCategoriesView(QWidget* parent = nullptr);

private:
    void remove(const QString& id) override;
};
