#pragma once

#include "core/class/controller.h"
#include "core/class/focus_node_mixin.h"
#include "core/class/form_key.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "data/data_source/remote/categories_data/online_categories_data.h"

#include <functional>

// What the online category add and edit forms share: the two names, the
// request source and the state of the last save.
class OnlineCategoryFormController : public Controller, public FocusNodeMixin {
    Q_OBJECT
public:
    explicit OnlineCategoryFormController(QObject* parent = nullptr);

    void onClose() override { disposeFocusNodes(); }

    TextEditingController nameAr;
    TextEditingController nameEn;
    FormKey formKey;

    // The Arabic name first, as the page opens.
    void focusFirstField();

    StatusRequest statusRequest() const { return m_status; }

protected:
    void setStatus(StatusRequest s);
    // The server's "status" is "success"; otherwise the failure state is set.
    bool acceptReply(const CrudResult& r);
    // The list alone on the stack, reloaded; then() after the reload.
    static void showReloadedList(std::function<void()> then = {});

    OnlineCategoriesData m_data;

private:
    StatusRequest m_status = StatusRequest::none;
};
