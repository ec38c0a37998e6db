#pragma once

#include "core/class/controller.h"
#include "core/class/focus_node_mixin.h"
#include "core/class/form_key.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "data/model/categories_model.h"
#include "data/store/categories_store.h"

#include <functional>
#include <memory>

// What the category add and edit forms of either system share: the two
// names, their focus order, the form's key, the store and the state of the
// last save.
class CategoryFormController : public Controller, public FocusNodeMixin {
    Q_OBJECT
public:
    explicit CategoryFormController(std::unique_ptr<CategoriesStore> store, QObject* parent = nullptr);
    ~CategoryFormController() override;

    void onClose() override { disposeFocusNodes(); }

    TextEditingController nameAr;
    TextEditingController nameEn;
    FormKey formKey;

    // The Arabic name first, as the page opens.
    void focusFirstField();

    StatusRequest statusRequest() const { return m_status; }
    CategoriesStore& store() const { return *m_store; }

protected:
    void setStatus(StatusRequest s);
    // A save's answer: a refusal sets its state (no message: the failure
    // overlay says it); a saved form shows its saved state, or stays under
    // its loading layer where the store's screens keep it there.
    bool acceptAnswer(const StoreAnswer<>& answer);
    // After a save: the list alone on the stack, reloaded, then then().
    // The route change runs from the navigator's own timer: it deletes this
    // form's controller, which may still be inside its save.
    void showListAfter(int delayMs, std::function<void()> then = {}) const;

    std::unique_ptr<CategoriesStore> m_store;

private:
    StatusRequest m_status = StatusRequest::none;
};

// The add-category form: an online category goes to the installation's branch.
class CategoriesAddController : public CategoryFormController {
    Q_OBJECT
public:
    // The success message stays this long before the list replaces the form.
    static constexpr int kLeaveDelayMs = 1000;

    using CategoryFormController::CategoryFormController;

    void onInit() override;
    // Opened again while an earlier visit lies in the stack: the guard again.
    void onRevisit() override { checkBranchAvailability(); }
    // Without a selected branch: the blocking warning that leads home.
    void checkBranchAvailability();
    // Writes the two names as typed (nothing trimmed); no test for duplicates.
    void addCategories();
};

// The edit-category form over the route argument "categoriesModel".
class CategoriesEditController : public CategoryFormController {
    Q_OBJECT
public:
    using CategoryFormController::CategoryFormController;

    // Takes the category from the route's arguments.
    void onInit() override;
    // Fills both names from the category (tests, and onInit).
    void setCategory(const CategoriesModel& category);
    const CategoriesModel& categoriesModel() const { return m_category; }
    // Unchanged names write nothing: back to the list with a warning.
    void editCategories();

private:
    CategoriesModel m_category;
};
