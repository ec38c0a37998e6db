#include "controller/local_controller/parties/local_view_customers_controller.h"

#include "core/services/error_log_service.h"
#include "core/services/service_registry.h"
#include "helper/print/party_list_print.h"

#include <exception>

void LocalViewCustomersControllerImp::getData() {
    replaceAll({});
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    QList<CustomersModel> rows;
    try {
        const QVariantList data = m_data.getData();
        rows.reserve(data.size());
        for (const QVariant& row : data) rows.append(CustomersModel::fromJson(row.toMap()));
        setStatus(StatusRequest::success);
    } catch (const std::exception& e) {
        // A list that cannot be read stays empty; the reason goes to the log.
        ErrorLogService::logError(QStringLiteral("LocalViewCustomersControllerImp.getData"), QString::fromUtf8(e.what()));
        rows.clear();
        setStatus(StatusRequest::failure);
    }
    replaceAll(std::move(rows));
    Q_EMIT changed();
}

void LocalViewCustomersControllerImp::printCustomers() { PartyListPrint::printLocal(*this); }

LocalViewCustomersControllerImp* LocalViewCustomersControllerImp::findOrCreate() {
    if (auto* c = Services::find<LocalViewCustomersControllerImp>()) return c;
    return Services::put<LocalViewCustomersControllerImp>(new LocalViewCustomersControllerImp);
}
