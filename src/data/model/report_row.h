#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

// One row of a long report list read from the local file: its values in the
// order of a key list that every row of the list shares, so a list of a
// thousand rows is a thousand value lists rather than a thousand maps.
// Held in a QVariant it reads as a map wherever one is asked for:
// QVariant::toMap() (a converter registered with the first key list) and
// ReportRow::mapOf(). Readers that check a value's type before taking it as
// a map ask ReportRow::isRow() too.
class ReportRow {
public:
    // The keys of one list's rows, made once per list.
    class Keys {
    public:
        explicit Keys(QStringList names);
        const QStringList& names() const { return m_names; }
        // The index of a key, or -1.
        qsizetype indexOf(QStringView key) const;

    private:
        friend class ReportRow;
        QStringList m_names;
        QList<qsizetype> m_sorted;  // the indexes in the keys' order
    };
    using SharedKeys = std::shared_ptr<const Keys>;
    static SharedKeys keys(QStringList names) { return std::make_shared<const Keys>(std::move(names)); }

    ReportRow() = default;
    // values[i] belongs to keys->names()[i]; missing values read as null.
    ReportRow(SharedKeys keys, QVariantList values);

    const QStringList& names() const;
    const QVariantList& values() const { return m_values; }
    QVariant value(QStringView key) const;
    QVariantMap toMap() const;

    // Equal when their maps are.
    friend bool operator==(const ReportRow& a, const ReportRow& b) { return a.toMap() == b.toMap(); }
    friend bool operator!=(const ReportRow& a, const ReportRow& b) { return !(a == b); }

    static bool isRow(const QVariant& v);
    // A row's map, a map as it is, anything else empty.
    static QVariantMap mapOf(const QVariant& v);

private:
    SharedKeys m_keys;
    QVariantList m_values;
};

Q_DECLARE_METATYPE(ReportRow)
