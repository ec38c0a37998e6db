#pragma once

#include "data/data_source/remote/crud_list_reader.h"
#include "core/functions/json_read.h"

// A reply's row read by a record type's fromJson as it stands in the bytes:
// the fields come out as the decoded map would hold them, and nested lists
// (an invoice's lines and their add-ons) are read object by object instead of
// being built into maps first. Only valid while its row is.
class CrudRowRecord final : public JsonRead::Record {
public:
    explicit CrudRowRecord(const CrudListReader::Row& row) : m_row(row) {}
    QVariant value(const QString& key) const override;
    // A list whose text proves unreadable reads as null, as the decoded map
    // would hold it; objects before the fault have been handed out by then.
    List forEachObject(const QString& key, const std::function<void(const JsonRead::Record&)>& onObject) const override;

private:
    const CrudListReader::Row::Field* field(const QString& key, int* index) const;
    const CrudListReader::Row& m_row;
};
