#pragma once

#include "controller/online_controller/stock/online_stock_history_rows.h"
#include "data/data_source/remote/crud_access.h"
#include "data/data_source/remote/stock_data/online_stock_data.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// An online stock log over Log (a StockHistoryLog): its rows come from one
// request of the company server's stock endpoints, for the log's id. Only a
// reply of "success" replaces the rows, so a failed reload leaves the last
// good ones under its status.
template <class Log> class OnlineStockLogOf : public Log {
public:
    using Fetch = void (OnlineStockData::*)(const QString& id, QObject* receiver, Crud::Callback done) const;

    void getData() override {
        this->startLoading();
        (m_stockData.*m_fetch)(this->logId().value_or(QString()), this, [this](const CrudResult& r) {
            QList<QVariantMap> rows;
            const StatusRequest status = OnlineStockHistoryRows::takeReply(r, &rows);
            this->finishLoad(status, std::move(rows));
        });
    }

protected:
    OnlineStockLogOf(std::optional<QString> id, QStringList searchKeys, Fetch fetch, QObject* parent)
        : Log(std::move(id), std::move(searchKeys), parent), m_stockData(sharedCrudOr(this)), m_fetch(fetch) {}

private:
    OnlineStockData m_stockData;
    Fetch m_fetch;
};
