#pragma once

#include "data/data_source/remote/crud_list_reader.h"
#include "data/data_source/remote/crud_row_reader_base.h"
#include "data/model/stock_model.h"

#include <QDateTime>
#include <QHash>
#include <QList>

#include <array>
#include <optional>

// Stock rows of a list reply, read field by field from the reply's bytes.
// The values follow StockModel's own reading (ids as whole numbers or their
// text, numbers as numbers or numeric text, a missing price absent); a row
// without a whole-number "id", "branch_id" or "items_id" is skipped.
class OnlineStockRows : public CrudRowReaderBase<StockModel, OnlineStockRows, 300> {
public:
    std::optional<StockModel> read(const CrudListReader::Row& row);

private:
    QDateTime dateOf(const QString& text);

    std::array<int, StockModel::kKeyCount> m_hints{};
    // Rows of one list share few distinct times; each is read once.
    QHash<QString, QDateTime> m_dates;
};
