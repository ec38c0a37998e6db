#pragma once

#include "data/data_source/remote/crud_list_reader.h"
#include "data/model/stock_model.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QHash>
#include <QList>

#include <array>
#include <optional>

// Stock rows of a list reply, read field by field from the reply's bytes.
// The values follow StockModel's own reading (ids as whole numbers or their
// text, numbers as numbers or numeric text, a missing price absent); a row
// without a whole-number "id", "branch_id" or "items_id" is skipped.
class OnlineStockRows {
public:
    std::optional<StockModel> read(const CrudListReader::Row& row);

    static QList<StockModel> fromReply(QByteArrayView body, CrudListReader::Outcome* outcome = nullptr);
    static QList<StockModel> fromArray(const QJsonArray& data);

private:
    QDateTime dateOf(const QString& text);

    std::array<int, StockModel::kKeyCount> m_hints{};
    // Rows of one list share few distinct times; each is read once.
    QHash<QString, QDateTime> m_dates;
};
