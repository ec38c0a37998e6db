#pragma once

#include "controller/online_controller/online_categories_controller/online_category_form_controller.h"

// The online add-category form: the category goes to the installation's branch.
class OnlineCategoriesAddControllerImp : public OnlineCategoryFormController {
    Q_OBJECT
public:
    // The success message stays this long before the list replaces the form.
    static constexpr int kLeaveDelayMs = 1000;

    explicit OnlineCategoriesAddControllerImp(QObject* parent = nullptr) : OnlineCategoryFormController(parent) {}

    void onInit() override {
        checkBranchAvailability();
        focusFirstField();
    }
    // Opened again while an earlier visit lies in the stack: the guard again.
    void onRevisit() override { checkBranchAvailability(); }
    // Without a selected branch: the blocking warning that leads home.
    void checkBranchAvailability();
    void addCategories();
};

using OnlineCategoriesAddController = OnlineCategoriesAddControllerImp;
