/*
 * Binds each cost center operation to its server address and passes the fields on to ClientPost,
 * which also answers when there is no client. Nothing is kept between calls.
 */
#include "data/data_source/remote/cost_centers/online_cost_centers_data.h"

#include "core/constant/app_link.h"
#include "data/data_source/remote/client_post.h"

void OnlineCostCentersData::getData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    ClientPost::post(client(), AppLink::costCentersView(), fields, receiver, std::move(done));
}

void OnlineCostCentersData::getActiveCostCenters(Crud::FormFields fields, QObject* receiver, Crud::Callback done) const {
    ClientPost::post(client(), AppLink::costCentersView(),
                     ClientPost::withField(std::move(fields), QStringLiteral("is_active"), QStringLiteral("1")), receiver,
                     std::move(done));
}

void OnlineCostCentersData::addData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    // Sent with Once, where the other posts keep the default MayRepeat: a repeated add could
    // create a second center.
    ClientPost::post(client(), AppLink::costCentersAdd(), fields, receiver, std::move(done), Crud::Sending::Once);
}

void OnlineCostCentersData::editData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    ClientPost::post(client(), AppLink::costCentersEdit(), fields, receiver, std::move(done));
}

void OnlineCostCentersData::deleteData(const Crud::FormFields& fields, QObject* receiver, Crud::Callback done) const {
    ClientPost::post(client(), AppLink::costCentersDelete(), fields, receiver, std::move(done));
}
