#include "data/data_source/remote/fixed_assets/online_fixed_assets_data.h"

#include "core/class/crud_outcome.h"
#include "core/constant/app_link.h"

void OnlineFixedAssetsData::post(const QString& address, const Crud::FormFields& fields, QObject* receiver,
                                 Crud::Callback done, Crud::Sending sending) const {
    Crud* crud = client();
    if (!crud) {
        if (done) done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no Crud")));
        return;
    }
    crud->postDataAs(address, fields, receiver, std::move(done), sending);
}

void OnlineFixedAssetsData::getData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    post(AppLink::fixedAssetsView(), fields, receiver, std::move(done));
}

void OnlineFixedAssetsData::getListData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    Crud* crud = client();
    if (!crud) {
        if (done) done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no Crud")));
        return;
    }
    crud->postListData(AppLink::fixedAssetsView(), fields, receiver, std::move(done));
}

void OnlineFixedAssetsData::generateAssetNumber(const std::optional<QString>& branchId, QObject* receiver,
                                                std::function<void(const QString&)> done) const {
    const Crud::FormFields fields{{QStringLiteral("branch_id"), branchId.value_or(QString())}};
    post(AppLink::fixedAssetsGenerateNumber(), fields, receiver, [done](const CrudResult& r) {
        QString number = kFallbackNumber;
        if (CrudOutcome::accepted(r)) {
            const QJsonValue v = r.data.value(QStringLiteral("asset_number"));
            if (v.isString()) number = v.toString();
        }
        if (done) done(number);
    });
}

void OnlineFixedAssetsData::editData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    post(AppLink::fixedAssetsEdit(), fields, receiver, std::move(done));
}


Crud::FormFields OnlineFixedAssetsData::listFields(const QString& userType, const QString& branchId,
                                                   const QString& category, const QString& status) {
    const auto filter = [](const QString& v) { return v == QLatin1String("all") ? QString() : v; };
    return {{QStringLiteral("user_type"), userType},
            {QStringLiteral("branch_id"), branchId},
            {QStringLiteral("category"), filter(category)},
            {QStringLiteral("status"), filter(status)}};
}
