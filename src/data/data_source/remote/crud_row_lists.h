#pragma once

#include "data/data_source/remote/crud_list_reader.h"

#include <QByteArrayView>
#include <QJsonArray>
#include <QList>

#include <optional>
#include <utility>

// The records a row reader makes of a list's rows, in their order: Reader is
// default-made for the list and its read(row) gives a std::optional<Model>,
// nothing for a row it leaves out.
namespace CrudRowLists {

// The rows of a list reply's bytes; rowBytes is a rough size of one row,
// so the list is not regrown as it fills.
template <class Model, class Reader>
QList<Model> fromReply(QByteArrayView body, qsizetype rowBytes, CrudListReader::Outcome* outcome) {
    QList<Model> rows;
    rows.reserve(qsizetype(body.size() / rowBytes));
    Reader reader;
    CrudListReader::Outcome o = CrudListReader::read(body, [&rows, &reader](const CrudListReader::Row& row) {
        if (std::optional<Model> m = reader.read(row)) rows.append(std::move(*m));
    });
    if (outcome) *outcome = std::move(o);
    return rows;
}

// The rows of an array already read.
template <class Model, class Reader>
QList<Model> fromArray(const QJsonArray& data) {
    QList<Model> rows;
    rows.reserve(data.size());
    Reader reader;
    CrudListReader::forEachRow(data, [&rows, &reader](const CrudListReader::Row& row) {
        if (std::optional<Model> m = reader.read(row)) rows.append(std::move(*m));
    });
    return rows;
}

}  // namespace CrudRowLists
