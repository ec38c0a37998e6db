/*
 * Loads the company records and turns the server's answer into a status and a list. Each load
 * empties the list first, and a reply overtaken by a newer load is ignored.
 */
#include "controller/online_controller/company_info/online_company_info_view_controller.h"

#include "core/class/crud_outcome.h"
#include "data/data_source/remote/company_info/online_company_info_data.h"
#include "data/data_source/remote/crud_access.h"

#include <QJsonArray>
#include <QPointer>

// Records are appended only on success, so the caller must pass an empty list. A failed request
// keeps its own status and leaves the list untouched.
StatusRequest OnlineCompanyInfoViewControllerImp::applyAnswer(const CrudResult& r, QList<CompanyInfoModel>& out) {
    if (!r.isSuccess()) return r.status;
    const StatusRequest status = CrudOutcome::ofListReply(r.data);
    if (status == StatusRequest::success)
        for (const QJsonValue& v : r.data.value(QStringLiteral("data")).toArray())
            out.append(CompanyInfoModel::fromJson(v.toObject().toVariantMap()));
    return status;
}

void OnlineCompanyInfoViewControllerImp::getData() {
    m_data.clear();
    m_status = StatusRequest::loading;
    const quint64 generation = m_loads.start();
    Q_EMIT changed();
    QPointer<OnlineCompanyInfoViewControllerImp> self(this);
    OnlineCompanyInfoData(sharedCrudOr(this)).getData(this, [self, generation](const CrudResult& r) {
        // Checked before the list is cleared, so an old reply cannot wipe newer records.
        if (!self || !self->m_loads.isNewest(generation)) return;
        self->m_data.clear();
        self->m_status = applyAnswer(r, self->m_data);
        Q_EMIT self->changed();
    });
}
