#include "data/data_source/remote/stock_data/online_stock_data.h"

#include "core/constant/app_link.h"
#include "core/services/my_services.h"

namespace {
// A null QString would still be sent empty by Crud, but a defined "" keeps the
// form's meaning obvious to anyone reading a captured request.
QString orEmpty(const QString& v) { return v.isNull() ? QStringLiteral("") : v; }
}  // namespace

void OnlineStockData::post(const QString& address, const QVariantMap& fields, QObject* receiver,
                           Crud::Callback done, Crud::Sending sending) const {
    if (!m_crud) {
        if (done) done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no server access")));
        return;
    }
    m_crud->postDataAs(address, Crud::fieldsOf(fields), receiver, std::move(done), sending);
}

QString OnlineStockData::currentUserId() { return prefs().getString(QStringLiteral("id")); }

void OnlineStockData::getData(QObject* receiver, Crud::Callback done) const {
    // The list runs to 100,000 rows: its bytes go to the row reader unparsed.
    if (!m_crud) {
        if (done) done(CrudResult::fail(StatusRequest::serverException, QStringLiteral("no server access")));
        return;
    }
    m_crud->postListData(AppLink::stockView(), {{QStringLiteral("action"), QStringLiteral("list")}}, receiver,
                         std::move(done));
}

void OnlineStockData::getAdjustmentsHistory(const QString& stockId, QObject* receiver, Crud::Callback done) const {
    post(AppLink::stockView(),
         {{QStringLiteral("action"), QStringLiteral("adjustments_history")}, {QStringLiteral("stock_id"), orEmpty(stockId)}},
         receiver, std::move(done));
}

void OnlineStockData::getTransfersHistory(const QString& itemId, QObject* receiver, Crud::Callback done) const {
    post(AppLink::stockView(),
         {{QStringLiteral("action"), QStringLiteral("transfers_history")}, {QStringLiteral("item_id"), orEmpty(itemId)}},
         receiver, std::move(done));
}

void OnlineStockData::updateStockQuantity(const QString& stockId, const QString& newQuantity, const QString& reason,
                                          const QString& notes, QObject* receiver, Crud::Callback done) const {
    post(AppLink::stockEdit(),
         {{QStringLiteral("action"), QStringLiteral("update")},
          {QStringLiteral("stock_id"), orEmpty(stockId)},
          {QStringLiteral("new_quantity"), orEmpty(newQuantity)},
          {QStringLiteral("reason"), orEmpty(reason)},
          {QStringLiteral("notes"), orEmpty(notes)},
          {QStringLiteral("user_id"), orEmpty(currentUserId())}},
         receiver, std::move(done), Crud::Sending::Once);
}

Crud::FormFields OnlineStockData::transferFields(const QString& fromBranchId, const QString& toBranchId,
                                                const QString& itemId, const QString& unitName,
                                                const QString& quantity, const QString& notes) {
    return {{QStringLiteral("action"), QStringLiteral("transfer")},
            {QStringLiteral("from_branch_id"), orEmpty(fromBranchId)},
            {QStringLiteral("to_branch_id"), orEmpty(toBranchId)},
            {QStringLiteral("item_id"), orEmpty(itemId)},
            {QStringLiteral("unit_name"), orEmpty(unitName)},
            {QStringLiteral("quantity"), orEmpty(quantity)},
            {QStringLiteral("notes"), orEmpty(notes)},
            {QStringLiteral("user_id"), orEmpty(currentUserId())}};
}
