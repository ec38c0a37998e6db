#include "data/data_source/remote/stock_data/online_stock_store.h"

#include "core/class/crud_outcome.h"
#include "core/functions/json_read.h"
#include "core/functions/latin_digits.h"
#include "data/data_source/remote/crud_access.h"
#include "data/data_source/remote/crud_list_reader.h"
#include "data/data_source/remote/sent_once/sent_once_kind.h"
#include "data/data_source/remote/stock_data/online_stock_history_rows.h"
#include "data/data_source/remote/stock_data/online_stock_rows.h"

#include <QDebug>
#include <QJsonArray>

namespace {

// A change's: done when the server says so, the request's own failure, or
// refused with the server's message (empty when it gave none); a status of
// none is a question let go, nothing sent.
StoreAnswer<> changeAnswer(const CrudResult& r) {
    if (r.status == StatusRequest::none) return StoreAnswer<>::empty();
    if (!r.isSuccess()) return StoreAnswer<>::unreachable(r.status);
    if (CrudOutcome::succeeded(r.data)) return StoreAnswer<>::done();
    return StoreAnswer<>::refused(r.data.value(QStringLiteral("message")).toString());
}

}  // namespace

OnlineStockStore::OnlineStockStore()
    : m_stockData(sharedCrudOr(&m_owner)), m_branchesData(sharedCrudOr(&m_owner)), m_managersData(sharedCrudOr(&m_owner)) {}

StoreAnswer<QList<StockModel>> OnlineStockStore::readRows(QByteArrayView body) {
    using Answer = StoreAnswer<QList<StockModel>>;
    CrudListReader::Outcome o;
    QList<StockModel> rows = OnlineStockRows::fromReply(body, &o);
    if (!o.ok) {
        qDebug().noquote() << "online stock: list reply not read:" << o.error;
        return Answer::unreachable(StatusRequest::serverException);
    }
    const StatusRequest meaning = CrudOutcome::ofListWord(CrudOutcome::word(o.envelope));
    if (meaning == StatusRequest::success) return Answer::done(std::move(rows));
    if (meaning == StatusRequest::empty) return Answer::empty();
    return Answer::unreachable(meaning);
}

void OnlineStockStore::rows(StoreReply<QList<StockModel>> reply) {
    m_stockData.getData(reply.receiver(), [reply](const CrudResult& r) {
        reply(r.isSuccess() ? readRows(r.body) : StoreAnswer<QList<StockModel>>::unreachable(r.status));
    });
}

void OnlineStockStore::updateQuantity(const StockModel& record, const QString& quantityText, const QString& reason,
                                      const QString& notes, StoreReply<> reply) {
    m_stockData.updateStockQuantity(QString::number(record.id), latinDigits(quantityText), reason, notes,
                                    reply.receiver(), [reply](const CrudResult& r) { reply(changeAnswer(r)); });
}

void OnlineStockStore::adjustments(const std::optional<QString>& stockId, StoreReply<QList<QVariantMap>> reply) {
    m_stockData.getAdjustmentsHistory(stockId.value_or(QString()), reply.receiver(), [reply](const CrudResult& r) {
        using Answer = StoreAnswer<QList<QVariantMap>>;
        QList<QVariantMap> rows;
        const StatusRequest status = OnlineStockHistoryRows::takeReply(r, &rows);
        if (status == StatusRequest::success) reply(Answer::done(std::move(rows)));
        else if (status == StatusRequest::empty) reply(Answer::empty());
        else reply(Answer::unreachable(status));
    });
}

void OnlineStockStore::branchList(StoreReply<QList<BranchesModel>> reply) {
    m_branchesData.getData(reply.receiver(), [reply](const CrudResult& r) {
        using Answer = StoreAnswer<QList<BranchesModel>>;
        if (!CrudOutcome::accepted(r)) {
            reply(Answer::unreachable(r.status));
            return;
        }
        QList<BranchesModel> branches;
        for (const QJsonValue& v : r.data.value(QStringLiteral("data")).toArray())
            branches.append(BranchesModel::fromJson(v.toObject().toVariantMap()));
        reply(Answer::done(std::move(branches)));
    });
}

void OnlineStockStore::manager(const QString& id, StoreReply<ManagersModel> reply) {
    m_managersData.getData(reply.receiver(), [reply, id](const CrudResult& r) {
        using Answer = StoreAnswer<ManagersModel>;
        if (!CrudOutcome::accepted(r)) {
            qDebug().noquote() << "online stock: user list not read";
            reply(Answer::unreachable(r.status));
            return;
        }
        for (const QJsonValue& v : r.data.value(QStringLiteral("data")).toArray()) {
            const QVariantMap row = v.toObject().toVariantMap();
            if (JsonRead::textOf(row.value(QStringLiteral("id"))) == id) {
                reply(Answer::done(ManagersModel::fromJson(row)));
                return;
            }
        }
        reply(Answer::empty());
    });
}

void OnlineStockStore::transfer(const StockModel& record, const QString& targetBranchId, const QString& quantityText,
                                const QString& notes, StoreReply<> reply) {
    const SentOnceKind& kind = SentOnceKinds::stockTransfer();
    kind.send(OnlineStockData::transferFields(QString::number(record.branchId), targetBranchId,
                                              QString::number(record.itemsId), record.unitName,
                                              latinDigits(quantityText), notes),
              reply.receiver(), [reply, &kind](const OnlineSaleGuard::Outcome& o) {
                  // It may be on the server: said so, never as a plain failure.
                  if (o.kind == OnlineSaleGuard::Outcome::Kind::NoAnswer) reply(StoreAnswer<>::unsure(kind.unreadText(o)));
                  else reply(changeAnswer(SentOnceKinds::asReply(kind, o)));
              });
}
