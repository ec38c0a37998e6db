#pragma once

#include "data/data_source/remote/crud_list_reader.h"
#include "data/model/fixed_asset_model.h"

#include <QByteArrayView>
#include <QList>

#include <array>

// Assets of the server's list reply, read field by field from the reply's
// bytes (no map per row). Ids and whole numbers come as numbers or their
// text; amounts as numbers or numeric text (cost, salvage, accumulated and
// book value 0 when unreadable, rate and disposal amount then absent); texts
// as given, a number in a text's place in its text form.
class OnlineFixedAssetRows {
public:
    static constexpr int kKeyCount = 30;

    FixedAssetModel read(const CrudListReader::Row& row);
    static QList<FixedAssetModel> fromReply(QByteArrayView body, CrudListReader::Outcome* outcome = nullptr);

private:
    std::array<int, kKeyCount> m_hints{};
};
