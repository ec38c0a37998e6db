#pragma once

#include "controller/categories/categories_view_controller.h"
#include "widget/categories/categories_list_page.h"

// The local category list ("/localCategoriesView"): search, add, and one
// row per category with its edit and delete buttons.
class LocalCategoriesView : public CategoriesListPage<CategoriesViewController> {
    Q_OBJECT
public:
    explicit LocalCategoriesView(QWidget* parent = nullptr);

private:
    void remove(const QString& id) override;
};
