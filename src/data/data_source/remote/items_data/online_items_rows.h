#pragma once

#include "data/data_source/remote/crud_list_reader.h"
#include "data/data_source/remote/crud_row_reader_base.h"
#include "data/model/items_model.h"

#include <QList>

#include <array>

// Items of a "viewitems" reply read field by field, by the same rules as
// ItemsModel::fromJson: ids and prices in their text form, names text or
// null (anything else skips the item with a console line), units and add-ons
// emptied by a bad entry. No QVariantMap is built for an item.
class OnlineItemsRows : public CrudRowReaderBase<ItemsModel, OnlineItemsRows, 500> {
public:
    // nullopt (and a console line) when the item cannot be read.
    std::optional<ItemsModel> read(const CrudListReader::Row& row);

private:
    std::array<int, 24> m_hints{};
};
