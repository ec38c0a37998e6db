#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QLatin1StringView>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QVarLengthArray>

#include <functional>
#include <optional>

// Reads the rows of a company-server list reply ({"status": ..., "data": [
// {...}, ...]}) straight from its bytes, one object at a time, without first
// building a QJsonDocument and then a QVariantMap per row: at 100,000 rows
// those two copies cost several times the parse itself. A row hands out its
// fields as Qt's JSON reader would give them (QJsonValue::toVariant), and
// equal short texts share one QString, so names repeated on many rows are
// stored once.
class CrudListReader {
public:
    class TextPool;

    // One object of the list. Only valid inside the callback it is given to.
    class Row {
    public:
        struct Field {
            QByteArrayView key;
            QByteArrayView raw;  // a string's text between its quotes; any other value as written
            char kind = 0;       // 's' string, 'n' number, 't' true, 'f' false, 'z' null, 'o' object, 'a' array
            bool escaped = false;
        };

        // As QJsonValue::toVariant gives it: text, qlonglong for a whole number
        // written without a fraction or exponent, double, bool, QVariantMap,
        // QVariantList; an invalid QVariant for a missing key or a null.
        // hint: where the key stood in the last row read with it (rows of
        // one reply list their keys in one order); kept up to date here.
        QVariant value(QLatin1StringView key, int* hint = nullptr) const;
        bool has(QLatin1StringView key) const { return find(key) != nullptr; }
        // The text of a string field; nullopt for anything else or missing.
        std::optional<QString> string(QLatin1StringView key) const;
        // nullopt for a missing key or a null; a string's text; any other
        // value in QVariant's text form. shared: look the text up among the
        // reply's repeated texts; pass false for texts that seldom repeat
        // (names and codes of single items), which only cost the look-up.
        std::optional<QString> textOrNull(QLatin1StringView key, int* hint = nullptr, bool shared = true) const;
        // A whole number given as a JSON number (12 or 12.0) or as its decimal
        // text ("12", blanks around allowed); nullopt otherwise.
        std::optional<qint64> wholeNumber(QLatin1StringView key, int* hint = nullptr) const;
        // A real given as a JSON number or as its text ("115.50", blanks
        // around allowed), read where it lies when it needs no unescaping;
        // nullopt for a missing key, a null or a value that is no number.
        std::optional<double> number(QLatin1StringView key, int* hint = nullptr) const;
        // Every object in the array under key, in order; false when the value
        // is not an array (entries that are not objects are passed over and
        // counted in *skipped when given).
        bool forEachObject(QLatin1StringView key, const std::function<void(const Row&)>& onRow,
                           int* skipped = nullptr) const;
        QVariantMap toVariantMap() const;

        const Field* find(QLatin1StringView key, int* hint = nullptr) const;
        const QVarLengthArray<Field, 24>& fields() const { return m_fields; }

    private:
        friend class CrudListReader;
        friend struct CrudRowBuilder;
        QVariant valueOf(const Field& f) const;
        QVarLengthArray<Field, 24> m_fields;
        TextPool* m_pool = nullptr;
    };

    struct Outcome {
        bool ok = false;
        QString error;          // why the bytes are no reply
        QJsonObject envelope;   // every top-level member but the rows of "data"
        bool dataIsList = false;
        qsizetype rows = 0;     // objects handed out
        qsizetype skipped = 0;  // entries of "data" that are not objects
    };

    // body: the reply as sent; text before its first "{" or "[" is dropped,
    // as the server may print notices ahead of its JSON.
    static Outcome read(QByteArrayView body, const std::function<void(const Row&)>& onRow);
    // A one-record reply ({"status": ..., "data": {...}}): the record under
    // "data" handed to onData as a row (rows is 1 then); a list under "data"
    // is read as read() does.
    static Outcome readRecord(QByteArrayView body, const std::function<void(const Row&)>& onData);
    // A reply whose rows sit in a list inside its "data" object ({"status":
    // ..., "data": {"<listKey>": [...], "total": ...}}), read in one pass:
    // each object of the list goes to onListRow as it is scanned (rows counts
    // them, skipped the entries that are not objects), then the data object
    // to onData as a row of its own (the list among its fields). Every other top-level member goes to the envelope; a
    // "data" that is no object is passed over (onData not called).
    static Outcome readNestedList(QByteArrayView body, QLatin1StringView listKey,
                                  const std::function<void(const Row&)>& onListRow,
                                  const std::function<void(const Row&)>& onData);
    // The same rows from a reply that was already decoded.
    static void forEachRow(const QJsonArray& data, const std::function<void(const Row&)>& onRow);

private:
    static Outcome read(QByteArrayView body, const std::function<void(const Row&)>& onRow, bool dataObjectAsRow,
                        QLatin1StringView nestedList = {}, const std::function<void(const Row&)>& onNested = {});
};
