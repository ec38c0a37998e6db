#include "screen/local_screen/categories/local_categories_add.h"

#include "controller/local_controller/categories/local_add_categories_controller.h"
#include "core/services/service_registry.h"
#include "screen/local_screen/categories/local_category_form_page.h"

LocalCategoriesAdd::LocalCategoriesAdd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalCategoriesAdd"));
    m_form = buildLocalCategoryForm(this, Services::find<LocalAddCategoriesControllerImp>(), false);
}
