/*
 * Prepares the focus nodes when the form opens and gives the derived forms their shared
 * validation, save state and request fields.
 */
#include "controller/branches/online_branch_form_controller.h"

#include "core/functions/valid_input.h"
#include "data/data_source/remote/crud_access.h"

OnlineBranchFormController::OnlineBranchFormController(QObject* parent)
    : Controller(parent), m_branchesData(sharedCrudOr(this)) {}

void OnlineBranchFormController::onInit() {
    // The nodes are initialised before focus1() is asked to take the focus.
    initializeFocusNodes();
    requestInitialFocus(focus1());
}

std::optional<QString> OnlineBranchFormController::validateField(const QString& text) {
    return validInput(text, 1, 50, QString());
}

void OnlineBranchFormController::setStatus(StatusRequest s) {
    m_status = s;
    // Emitted on each call, even when the status is the same as before.
    Q_EMIT changed();
}

QVariantMap OnlineBranchFormController::typedFields() const {
    return {{QStringLiteral("namear"), nameAr.text()},
            {QStringLiteral("nameen"), nameEn.text()},
            {QStringLiteral("locationar"), locationAr.text()},
            {QStringLiteral("locationen"), locationEn.text()}};
}
