#pragma once

#include "controller/online_controller/online_categories_controller/online_category_form_controller.h"
#include "data/model/categories_model.h"

// The online edit-category form over the route argument "categoriesModel".
class OnlineCategoriesEditControllerImp : public OnlineCategoryFormController {
    Q_OBJECT
public:
    explicit OnlineCategoriesEditControllerImp(QObject* parent = nullptr) : OnlineCategoryFormController(parent) {}

    // Takes the category from the route's arguments.
    void onInit() override;
    // Fills both names from the category (tests, and onInit).
    void setCategory(const CategoriesModel& category);
    // Unchanged names send nothing; the request carries the names and the id only.
    void editCategories();

    const CategoriesModel& categoriesModel() const { return m_category; }

private:
    CategoriesModel m_category;
};

using OnlineCategoriesEditController = OnlineCategoriesEditControllerImp;
