#pragma once

#include "core/class/controller.h"
#include "core/class/focus_node_mixin.h"
#include "core/class/form_key.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "data/data_source/local/categories/local_categories_data.h"

// What the category add and edit forms share: the two names, their focus
// order, the form's key and the state of the last save.
class LocalCategoryFormController : public Controller, public FocusNodeMixin {
    Q_OBJECT
public:
    explicit LocalCategoryFormController(QObject* parent = nullptr);
    ~LocalCategoryFormController() override;

    void onInit() override;
    void onClose() override { disposeFocusNodes(); }

    TextEditingController nameAr;
    TextEditingController nameEn;
    FormKey formKey;

    StatusRequest statusRequest() const { return m_status; }

protected:
    void setStatus(StatusRequest s);
    // A field's text for the database: an untouched field is the empty
    // text, never NULL (the name columns refuse NULL).
    static QString columnText(const TextEditingController& field);
    // After a save: the list alone on the stack, reloaded, then then().
    static void showListAfter(int delayMs, std::function<void()> then = {});

    LocalCategoriesData m_data;

private:
    StatusRequest m_status = StatusRequest::none;
};
