/*
 * Reads the company rows into m_data for the page and moves the status from loading to success or
 * failure, emitting changed() at both ends.
 */
#include "controller/local_controller/company_info/local_view_company_info_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/sqlite/sql_runner.h"
#include "data/data_source/local/company_info/local_company_info_data.h"

void LocalViewCompanyInfoControllerImp::getData() {
    m_data.clear();
    m_status = StatusRequest::loading;
    Q_EMIT changed();
    QList<QVariantMap> rows;
    try {
        rows = LocalCompanyInfoData().getData();
    } catch (const std::exception& e) {
        // The failure state is published before the dialog opens, so the page has already left
        // loading.
        m_status = StatusRequest::failure;
        Q_EMIT changed();
        // An SQL error carries its own QString message; other exceptions only have what().
        const auto* sql = dynamic_cast<const SqlRunner::Error*>(&e);
        CustomDefaultDialogs::error(txt("8"), sql ? sql->message() : QString::fromUtf8(e.what()));
        return;
    }
    m_status = StatusRequest::success;
    for (const QVariantMap& row : rows) m_data.append(CompanyInfoModel::fromJson(row));
    Q_EMIT changed();
}
