#pragma once

#include "data/data_source/remote/crud_row_lists.h"

#include <QByteArrayView>
#include <QJsonArray>
#include <QList>

// The lists of a row reader Self (its read(row) gives a std::optional<Model>,
// nothing for a row it leaves out): of a list reply's bytes, RowBytes being
// a rough size of one row there, and of an array already read.
template <class Model, class Self, qsizetype RowBytes> class CrudRowReaderBase {
public:
    static QList<Model> fromReply(QByteArrayView body, CrudListReader::Outcome* outcome = nullptr) {
        return CrudRowLists::fromReply<Model, Self>(body, RowBytes, outcome);
    }
    static QList<Model> fromArray(const QJsonArray& data) { return CrudRowLists::fromArray<Model, Self>(data); }
};
