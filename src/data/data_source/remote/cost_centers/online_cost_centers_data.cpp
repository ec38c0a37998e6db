#include "data/data_source/remote/cost_centers/online_cost_centers_data.h"

#include "core/constant/app_link.h"

namespace {

void post(Crud* crud, const QString& address, const Crud::FormFields& fields, QObject* receiver, Crud::Callback done,
          Crud::Sending sending = Crud::Sending::MayRepeat) {
    if (!crud) {
        if (done) done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no client")));
        return;
    }
    crud->postDataAs(address, fields, receiver, std::move(done), sending);
}

}  // namespace

void OnlineCostCentersData::getData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    post(client(), AppLink::costCentersView(), fields, receiver, std::move(done));
}

void OnlineCostCentersData::getActiveCostCenters(Crud::FormFields fields, QObject* receiver, Crud::Callback done) const {
    bool set = false;
    for (auto& f : fields)
        if (f.first == QLatin1String("is_active")) {
            f.second = QStringLiteral("1");
            set = true;
        }
    if (!set) fields.append({QStringLiteral("is_active"), QStringLiteral("1")});
    post(client(), AppLink::costCentersView(), fields, receiver, std::move(done));
}

void OnlineCostCentersData::addData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    post(client(), AppLink::costCentersAdd(), fields, receiver, std::move(done), Crud::Sending::Once);
}

void OnlineCostCentersData::editData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    post(client(), AppLink::costCentersEdit(), fields, receiver, std::move(done));
}

void OnlineCostCentersData::deleteData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    post(client(), AppLink::costCentersDelete(), fields, receiver, std::move(done));
}
