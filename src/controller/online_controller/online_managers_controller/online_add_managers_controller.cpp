/*
 * Loads the branches to choose from and sends a new user to the server. onInit sets the focus,
 * applies the cashier type's permissions and asks for the branches, whose answer arrives later
 * through changed(). Saving runs addManagers, which posts addFields and lets the reply decide
 * between leaving for the users list, showing the server's refusal and a failure state.
 */
#include "controller/online_controller/online_managers_controller/online_add_managers_controller.h"

#include "controller/online_controller/online_managers_controller/online_view_managers_controller.h"
#include "controller/managers/managers_navigation.h"
#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "data/data_source/remote/crud_access.h"

#include <QJsonArray>

OnlineAddManagersControllerImp::OnlineAddManagersControllerImp(QObject* parent)
    : OnlineManagersFormController(false, parent),
      m_branchesData(sharedCrudOr(this)),
      m_managersData(sharedCrudOr(this)) {}

void OnlineAddManagersControllerImp::onInit() {
    startFocus();
    updatePermissions(ManagersModel::kCashier);
    getBranches();
}

void OnlineAddManagersControllerImp::getBranches() {
    // An answer that is not accepted or holds no array ends here without a status or message, so
    // the branch list stays as it was.
    m_branchesData.getData(this, [this](const CrudResult& r) {
        if (!CrudOutcome::accepted(r)) return;
        const QJsonValue data = r.data.value(QStringLiteral("data"));
        if (!data.isArray()) return;
        QList<BranchesModel> loaded;
        // Records are read into a local list first: one that throws in fromJson drops the whole
        // batch, so m_branches never holds half a reply.
        try {
            for (const QJsonValue& v : data.toArray())
                if (v.isObject()) loaded.append(BranchesModel::fromJson(v.toObject().toVariantMap()));
        } catch (const std::exception&) {
            return;
        }
        m_branches = loaded;
        Q_EMIT changed();
    });
}

Crud::FormFields OnlineAddManagersControllerImp::addFields() const {
    // Names are trimmed but the password is not, so spaces at its ends count. No chosen branch
    // goes out as an empty string.
    Crud::FormFields f{{QStringLiteral("username"), userNameText().trimmed()},
                       {QStringLiteral("name"), nameText().trimmed()},
                       {QStringLiteral("password"), passwordText()},
                       {QStringLiteral("usertype"), selectedType()},
                       {QStringLiteral("branch_id"), m_branchId.value_or(QString())}};
    f += orderedFlagFields();
    f.append({QStringLiteral("is_active"), bit(isActive())});
    return f;
}

void OnlineAddManagersControllerImp::addManagers() {
    setStatus(StatusRequest::loading);
    m_managersData.addData(addFields(), this, [this](const CrudResult& r) {
        if (!r.isSuccess()) {
            setStatus(r.status);
            return;
        }
        const QString status = CrudOutcome::word(r.data);
        if (CrudOutcome::meansSuccess(status)) {
            CustomDefaultDialogs::success(txt("24"), txt("25"));
            ManagersNavigation::replaceStackLater(OnlineViewManagersControllerImp::kRoute, kLeaveDelayMs);
            setStatus(StatusRequest::none);
            return;
        }
        // Only the word "fail" brings up the server's message; other refusals end in the failure
        // state.
        if (status == QLatin1String("fail")) {
            CustomDefaultDialogs::warning(txt("105"), r.data.value(QStringLiteral("message")).toString());
            setStatus(StatusRequest::none);
            return;
        }
        setStatus(StatusRequest::failure);
    });
}
