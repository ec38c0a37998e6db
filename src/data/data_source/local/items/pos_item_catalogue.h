#pragma once

#include "data/model/items_model.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

// Every item as the point of sale browses it, with the folded search
// keys, kept between openings of the sale screen. A shop's catalogue is tens
// of megabytes of records; reading and building it again at every opening
// took nearly all of the opening's time. It is read again only when the
// items or categories may have changed since: temporary triggers on this
// connection count every write to those tables, PRAGMA data_version tells of
// commits by other connections, the schema version of a table renamed or
// rebuilt, and a reopened database starts over.
//
// The lists are implicitly shared: a controller holds its own reference,
// so a reload after a change never alters a list a screen is showing.
class PosItemCatalogue {
public:
    struct Snapshot {
        QList<ItemsModel> items;
        // The folded (JoinedSearchText::folded) Arabic name, English name and barcode of every item
        // in one text, each field ended by U+0000; keyStarts[i] is where item
        // i's fields begin (one more entry marks the end).
        QString keys;
        QList<qsizetype> keyStarts;
    };

    static constexpr QChar kKeyEnd = QChar(0x0000);

    // The catalogue as the database holds it now: the kept one when nothing
    // changed, else read again. Throws SqlRunner::Error when the read fails
    // (the kept one is left as it was).
    static Snapshot current(const QSqlDatabase& db);

    // The joined keys of a list of items, as Snapshot holds them.
    static void buildKeys(const QList<ItemsModel>& items, QString& keys, QList<qsizetype>& keyStarts);
};
