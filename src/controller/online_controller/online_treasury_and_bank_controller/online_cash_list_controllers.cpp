/*
 * Loads the online cash boxes or banks of the chosen branch and deletes single rows. getData
 * refills m_all and deleteNow trims it; both then call showEverything and emit changed, so the
 * page follows the list.
 */
#include "controller/online_controller/online_treasury_and_bank_controller/online_cash_list_controllers.h"

#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"

#include <QJsonArray>

OnlineCashListController::OnlineCashListController(CashKind kind, QObject* parent)
    : CashListController(kind, parent), m_treasuryData(Crud::get()), m_bankData(Crud::get()) {}

void OnlineCashListController::onInit() {
    QPointer<OnlineCashListController> self(this);
    // getData sends the chosen branch, so the first load waits for the branches.
    m_branches.ensureBranchesInitialized([self] {
        if (self) self->getData();
    });
}

void OnlineCashListController::getData() {
    const quint64 load = m_loads.start();
    // Emptied before the request, so rows of the former branch are not shown while loading.
    m_all.clear();
    m_status = StatusRequest::loading;
    showEverything();
    Q_EMIT changed();
    const Crud::FormFields fields{{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"))},
                                  {QStringLiteral("branch_id"), m_branches.selectedBranchId().value_or(QString())}};
    auto done = [this, load](const CrudResult& r) {
        // If load 2 starts before load 1 is answered, the reply to load 1 is dropped and touches
        // neither rows nor status.
        if (!m_loads.isNewest(load)) return;
        m_all.clear();
        if (!r.isSuccess()) {
            m_status = r.status;
        } else {
            m_status = CrudOutcome::ofListReply(r.data);
            // Any other outcome leaves the list empty, with m_status telling why.
            if (m_status == StatusRequest::success)
                for (const QJsonValue& v : r.data.value(QStringLiteral("data")).toArray())
                    m_all.append(recordJson(v.toObject().toVariantMap()));
        }
        showEverything();
        Q_EMIT changed();
    };
    if (kind() == CashKind::Treasury)
        m_treasuryData.getData(fields, this, done);
    else
        m_bankData.getData(fields, this, done);
}

// The row stays in the list until the server confirms the deletion.
void OnlineCashListController::deleteNow(const QString& id) {
    const Crud::FormFields fields{{QStringLiteral("id"), id}};
    auto done = [this, id](const CrudResult& r) {
        if (!r.isSuccess()) {
            // No reply at all: the row may still be on the server.
            CustomDefaultDialogs::error(txt("105"), txt("479"));
        } else if (CrudOutcome::succeeded(r.data)) {
            // Runs backwards because removeAt shifts the later rows: matches at 1 and 2 are
            // removed as 2, then 1, and none is skipped.
            for (int i = int(m_all.size()) - 1; i >= 0; --i)
                if (m_all.at(i).value(QStringLiteral("id")).toString() == id) m_all.removeAt(i);
            showEverything();
            CustomDefaultDialogs::success(txt("24"), txt(kind() == CashKind::Treasury ? "2056" : "1984"));
        } else {
            const QString message = r.data.value(QStringLiteral("message")).toString();
            CustomDefaultDialogs::error(txt("105"), message.isEmpty() ? txt("716") : message);
        }
        Q_EMIT changed();
    };
    if (kind() == CashKind::Treasury)
        m_treasuryData.deleteData(fields, this, done);
    else
        m_bankData.deleteData(fields, this, done);
}
