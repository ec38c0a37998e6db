#pragma once

#include "controller/local_controller/categories/local_category_form_controller.h"

// The local add-category form.
class LocalAddCategoriesControllerImp : public LocalCategoryFormController {
    Q_OBJECT
public:
    // The success message stays this long before the list replaces the form.
    static constexpr int kLeaveDelayMs = 1000;

    explicit LocalAddCategoriesControllerImp(QObject* parent = nullptr) : LocalCategoryFormController(parent) {}

    // Writes the two names as typed (nothing trimmed); no test for duplicates.
    void addCategories();
};

using LocalAddCategoriesController = LocalAddCategoriesControllerImp;
