#include "controller/local_controller/parties/local_view_supplier_controller.h"

#include "core/services/error_log_service.h"
#include "core/services/service_registry.h"
#include "helper/print/party_list_print.h"

#include <exception>

void LocalViewSupplierControllerImp::getData() {
    replaceAll({});
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    QList<SupplierModel> rows;
    try {
        const QVariantList data = m_data.getData();
        rows.reserve(data.size());
        for (const QVariant& row : data) rows.append(SupplierModel::fromJson(row.toMap()));
        setStatus(StatusRequest::success);
    } catch (const std::exception& e) {
        // A list that cannot be read stays empty; the reason goes to the log.
        ErrorLogService::logError(QStringLiteral("LocalViewSupplierControllerImp.getData"), QString::fromUtf8(e.what()));
        rows.clear();
        setStatus(StatusRequest::failure);
    }
    replaceAll(std::move(rows));
    Q_EMIT changed();
}

void LocalViewSupplierControllerImp::printSuppliers() { PartyListPrint::printLocal(*this); }

LocalViewSupplierControllerImp* LocalViewSupplierControllerImp::findOrCreate() {
    if (auto* c = Services::find<LocalViewSupplierControllerImp>()) return c;
    return Services::put<LocalViewSupplierControllerImp>(new LocalViewSupplierControllerImp);
}
