#pragma once

#include "data/data_source/remote/crud_list_reader.h"
#include "data/model/items_model.h"

#include <QByteArrayView>
#include <QJsonArray>
#include <QList>

#include <array>

// Items of a "viewitems" reply read field by field, by the same rules as
// ItemsModel::fromJson: ids and prices in their text form, names text or
// null (anything else skips the item with a console line), units and add-ons
// emptied by a bad entry. No QVariantMap is built for an item.
class OnlineItemsRows {
public:
    // nullopt (and a console line) when the item cannot be read.
    std::optional<ItemsModel> read(const CrudListReader::Row& row);

    static QList<ItemsModel> fromReply(QByteArrayView body, CrudListReader::Outcome* outcome = nullptr);
    static QList<ItemsModel> fromArray(const QJsonArray& data);

private:
    std::array<int, 24> m_hints{};
};
