/*
 * Maps each operation on customers or suppliers to its address and sends it through ClientPost.
 * m_kind makes the choice on each call, so one class serves both kinds and the derived classes
 * only fix the kind.
 */
#include "data/data_source/remote/parties/online_party_data.h"

#include "core/constant/app_link.h"
#include "data/data_source/remote/client_post.h"

// The server reads the add and edit fields in the order the form lists them.
static Crud::FormFields inFormOrder(const OnlinePartyData::Fields& fields) {
    // Fields stays a list of pairs up to this point because a QVariantMap would sort the keys and
    // lose the form's order.
    Crud::FormFields out;
    for (const auto& f : fields) out.append({f.first, f.second});
    return out;
}

QVariantMap OnlinePartyData::toMap(const Fields& fields) {
    QVariantMap m;
    // The result is ordered by key, and when a name occurs twice the later value wins.
    for (const auto& f : fields) m.insert(f.first, f.second);
    return m;
}

void OnlinePartyData::getData(const QVariantMap& fields, QObject* receiver, Crud::Callback done) const {
    ClientPost::post(m_crud, m_kind == Kind::Customers ? AppLink::customersView() : AppLink::supplierView(), Crud::fieldsOf(fields), receiver,
                     std::move(done));
}

void OnlinePartyData::addData(const Fields& fields, QObject* receiver, Crud::Callback done) const {
    // Adding is the only request here marked Once, since a repeated add could create a second
    // party. The others leave ClientPost's default in place.
    ClientPost::post(m_crud, m_kind == Kind::Customers ? AppLink::customersAdd() : AppLink::supplierAdd(), inFormOrder(fields), receiver,
                     std::move(done), Crud::Sending::Once);
}

void OnlinePartyData::editData(const Fields& fields, QObject* receiver, Crud::Callback done) const {
    ClientPost::post(m_crud, m_kind == Kind::Customers ? AppLink::customersEdit() : AppLink::supplierEdit(), inFormOrder(fields), receiver,
                     std::move(done));
}

void OnlinePartyData::getUnpaidInvoices(const QString& partyId, QObject* receiver, Crud::Callback done) const {
    // The kind changes the name of the id field as well as the address.
    if (m_kind == Kind::Customers)
        ClientPost::post(m_crud, AppLink::getUnpaidISalesInvoices(), {{QStringLiteral("customer_id"), partyId}}, receiver, std::move(done));
    else
        ClientPost::post(m_crud, AppLink::getUnpaidIPurchasesInvoices(), {{QStringLiteral("supplier_id"), partyId}}, receiver,
                         std::move(done));
}
