#pragma once

// The keyed figures of the accounting analyses (cash flow, aging) as their
// producers write them: the local calculations' maps and the server's
// objects carry the same keys. A producer's record is read here once into
// figures in print order; the papers and cards never read the maps.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// One figure of a keyed record, under the key its producer wrote.
struct KeyedFigure {
    QString key;
    double amount = 0;
};

namespace ReportFigures {

struct KeyWords {
    const char* key;
    const char* ar;
    const char* en;
};

// The labelled keys with their Arabic and English words, in the order the
// producers write their records.
const QList<KeyWords>& labelledKeys();
// A keyed record (map, hash or JSON object); an absent value gives an empty
// one, anything else nullopt.
std::optional<QVariantMap> asRecord(const QVariant& value);
// A record's keys in the order their producers write them (a QVariantMap
// keeps its keys sorted): the known keys first, the others after them.
QStringList keysInPrintOrder(const QVariantMap& record);
// Text as stored, a whole number without a decimal point, any other value in
// its plain text form, absent as empty text.
QString plainText(const QVariant& value);
// The record's figures in print order, but for the keys left out; a value
// that is not a number counts 0.
QList<KeyedFigure> figuresOf(const QVariantMap& record, const QStringList& leftOut = {});

}  // namespace ReportFigures
