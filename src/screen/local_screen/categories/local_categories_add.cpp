/*
 * Sets up the add page by passing the add controller to the form builder shared with the edit
 * page, with the flag false.
 */
#include "screen/local_screen/categories/local_categories_add.h"

#include "controller/categories/category_form_controller.h"
#include "core/services/service_registry.h"
#include "screen/local_screen/categories/local_category_form_page.h"

LocalCategoriesAdd::LocalCategoriesAdd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalCategoriesAdd"));
    m_form = buildLocalCategoryForm(this, Services::find<CategoriesAddController>(), false);
}
