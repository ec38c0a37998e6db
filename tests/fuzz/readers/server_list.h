#pragma once

#include "fuzz/readers/fuzz_input.h"
#include "fuzz/readers/server_reply.h"

#include "core/class/crud.h"
#include "data/data_source/remote/crud_list_reader.h"

// Any bytes as the body of a list reply (Crud::postListData keeps it as
// bytes), read by CrudListReader in each of its shapes, every row's fields
// taken as the record readers take them.
namespace FuzzTargets {

inline void readListRow(const CrudListReader::Row& row, int depth = 0) {
    int hint = 0;
    (void)row.value(QLatin1StringView("id"), &hint);
    (void)row.textOrNull(QLatin1StringView("name"), &hint);
    (void)row.textOrNull(QLatin1StringView("barcode"), &hint, false);
    (void)row.wholeNumber(QLatin1StringView("quantity"), &hint);
    (void)row.string(QLatin1StringView("created_at"));
    (void)row.toVariantMap();
    if (depth > 2) return;
    int skipped = 0;
    row.forEachObject(QLatin1StringView("units"), [depth](const CrudListReader::Row& r) { readListRow(r, depth + 1); },
                      &skipped);
}

inline void serverList(const QByteArray& input) {
    QByteArray data = input;
    const int shape = FuzzInput::pick(data, 3);
    const QByteArray body = Crud::jsonBytes(data, replyContentType(FuzzInput::pick(data, 6)));
    const auto onRow = [](const CrudListReader::Row& row) { readListRow(row); };
    switch (shape) {
    case 0: CrudListReader::read(body, onRow); break;
    case 1: CrudListReader::readRecord(body, onRow); break;
    default: CrudListReader::readNestedList(body, QLatin1StringView("entries"), onRow, onRow); break;
    }
}

}  // namespace FuzzTargets
