#pragma once

#include "controller/local_controller/categories/local_category_form_controller.h"
#include "data/model/categories_model.h"

// The local edit-category form over the category passed as the route
// argument "categoriesModel".
class LocalEditCategoriesControllerImp : public LocalCategoryFormController {
    Q_OBJECT
public:
    explicit LocalEditCategoriesControllerImp(QObject* parent = nullptr) : LocalCategoryFormController(parent) {}

    void onInit() override;
    void start(const CategoriesModel& category);
    const CategoriesModel& categoriesModel() const { return m_category; }

    // Unchanged names write nothing: back to the list with a warning.
    void editCategories();

private:
    CategoriesModel m_category;
};

using LocalEditCategoriesController = LocalEditCategoriesControllerImp;
