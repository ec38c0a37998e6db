#pragma once

#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QMetaType>
#include <QSharedData>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// One row of a long report list read from the local file: a key list that
// every row of the list shares, over a set of values that rows of several
// lists may share (a party's figures are one set, read by its row in the
// activity list and by its row among the balances). A list of a thousand
// rows is then a thousand value sets rather than a thousand maps, and a
// QVariant holds a row without an allocation of its own.
// Held in a QVariant it reads as a map wherever one is asked for:
// QVariant::toMap() (a converter registered with the first key list) and
// ReportRow::mapOf(). Readers that check a value's type before taking it as
// a map ask ReportRow::isRow() too. A row is read-only: its maker fills the
// values before handing the row over.
class ReportRow {
public:
    // The values one or more rows read.
    struct Values : QSharedData {
        QVarLengthArray<QVariant, 14> at;
    };
    using SharedValues = QExplicitlySharedDataPointer<Values>;
    // `count` null values.
    static SharedValues values(qsizetype count);

    // The keys of one list's rows and, for each, the index of the value it
    // reads (by default the key's own index). Made once per list.
    class Keys : public QSharedData {
    public:
        Keys(QStringList names, QList<qsizetype> places);
        const QStringList& names() const { return m_names; }
        // The index of a key's value, or -1.
        qsizetype placeOf(QStringView key) const;

    private:
        friend class ReportRow;
        QStringList m_names;
        QList<qsizetype> m_places;
        QList<qsizetype> m_sorted;  // the keys' indexes in the keys' order
    };
    using SharedKeys = QExplicitlySharedDataPointer<const Keys>;
    static SharedKeys keys(QStringList names, QList<qsizetype> places = {});

    ReportRow() = default;
    ReportRow(SharedKeys keys, SharedValues values) : m_keys(std::move(keys)), m_values(std::move(values)) {}

    QVariant value(QStringView key) const;
    QVariantMap toMap() const;

    // Equal when their maps are.
    friend bool operator==(const ReportRow& a, const ReportRow& b) { return a.toMap() == b.toMap(); }
    friend bool operator!=(const ReportRow& a, const ReportRow& b) { return !(a == b); }

    static bool isRow(const QVariant& v);
    // A row's map, a map as it is, anything else empty.
    static QVariantMap mapOf(const QVariant& v);

private:
    QVariant valueAt(qsizetype place) const;

    SharedKeys m_keys;
    SharedValues m_values;
};

// Two shared pointers: moved as bytes, so a QVariant keeps a row inside itself.
Q_DECLARE_TYPEINFO(ReportRow, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(ReportRow)
