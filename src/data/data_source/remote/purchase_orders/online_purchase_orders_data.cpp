/*
 * Sends the purchase order requests and reduces each result to a single JSON object for the
 * caller. The public methods only choose an address, and send does the rest, turning both a
 * missing client and a failed request into the same error object.
 */
#include "data/data_source/remote/purchase_orders/online_purchase_orders_data.h"

#include "core/constant/app_link.h"
#include "core/functions/json_read.h"

// A caller that passes no client gets the one from Crud::get(). m_crud can still be null if that
// gives none, which is why send checks it.
OnlinePurchaseOrdersData::OnlinePurchaseOrdersData(Crud* crud) : OnlineEndpoints(crud ? crud : Crud::get()) {}

QString OnlinePurchaseOrdersData::percentText(double value) { return JsonRead::realText(value); }

// None of the public methods names a sending mode, so they all go out as MayRepeat.
void OnlinePurchaseOrdersData::send(const QString& address, const Crud::FormFields& fields, QObject* receiver,
                                    Done done, Crud::Sending sending) const {
    if (!m_crud) {
        // Answers before send returns, in contrast to a posted request.
        if (done) done(QJsonObject{{QStringLiteral("status"), QStringLiteral("error")}});
        return;
    }
    m_crud->postDataAs(address, fields, receiver, [done](const CrudResult& r) {
        if (!done) return;
        // The status and error text of the CrudResult are dropped here, so callers cannot tell
        // being offline from an unreadable reply.
        if (!r.isSuccess()) {
            done(QJsonObject{{QStringLiteral("status"), QStringLiteral("error")}});
            return;
        }
        done(r.data);
    }, sending);
}

void OnlinePurchaseOrdersData::getData(const Crud::FormFields& fields, QObject* receiver, Done done) const {
    send(AppLink::getPurchaseOrders(), fields, receiver, std::move(done));
}

void OnlinePurchaseOrdersData::editData(const Crud::FormFields& fields, QObject* receiver, Done done) const {
    send(AppLink::editPurchaseOrder(), fields, receiver, std::move(done));
}

void OnlinePurchaseOrdersData::deleteData(const Crud::FormFields& fields, QObject* receiver, Done done) const {
    send(AppLink::deletePurchaseOrder(), fields, receiver, std::move(done));
}

void OnlinePurchaseOrdersData::updateStatus(const Crud::FormFields& fields, QObject* receiver, Done done) const {
    send(AppLink::updatePurchaseOrderStatus(), fields, receiver, std::move(done));
}
