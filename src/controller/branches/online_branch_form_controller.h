#pragma once

#include "core/class/controller.h"
#include "core/class/focus_node_mixin.h"
#include "core/class/form_key.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "data/data_source/remote/branches_data/online_branches_data.h"

// What the branch add and edit forms share: the four texts, their focus
// order, the form's key and the state of the last save.
class OnlineBranchFormController : public Controller, public FocusNodeMixin {
    Q_OBJECT
public:
    explicit OnlineBranchFormController(QObject* parent = nullptr);

    void onInit() override;
    void onClose() override { disposeFocusNodes(); }

    TextEditingController nameAr;
    TextEditingController nameEn;
    TextEditingController locationAr;
    TextEditingController locationEn;
    FormKey formKey;

    StatusRequest statusRequest() const { return m_status; }
    // Every field: 1 to 50 characters as typed.
    static std::optional<QString> validateField(const QString& text);

protected:
    void setStatus(StatusRequest s);
    // The four texts as typed, under the request's field names.
    QVariantMap typedFields() const;

    OnlineBranchesData m_branchesData;

private:
    StatusRequest m_status = StatusRequest::none;
};
