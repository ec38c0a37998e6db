#pragma once

#include "data/model/items_model.h"

#include <QList>
#include <QString>

// The search of a point of sale's items held in memory (the online till
// holds what the server answers at once): the folded names and barcode of
// every item joined into one text, and the items whose keys hold a text.
class PosItemCatalogue {
public:
    // Each field of the joined keys ends with this.
    static constexpr QChar kKeyEnd = QChar(0x0000);

    // The folded (JoinedSearchText::folded) Arabic name, English name and
    // barcode of every item in one text, each field ended by kKeyEnd;
    // keyStarts[i] is where item i's fields begin (one more entry marks the end).
    static void buildKeys(const QList<ItemsModel>& items, QString& keys, QList<qsizetype>& keyStarts);
    // The items, in order, whose folded names or barcode hold `text` folded
    // (every item for an empty text): one pass of a string matcher over the
    // joined keys. Pure: a worker runs it over the lists it was handed.
    static QList<ItemsModel> matching(const QList<ItemsModel>& items, const QString& keys,
                                      const QList<qsizetype>& keyStarts, const QString& text);
};
