/*
 * Turns a list reply into a compact table of texts in one pass. fromReply lets CrudListReader walk
 * the bytes, gives each new key a column through addKey and stores each value as valueText renders
 * it; text and map read the table back.
 */
#include "data/data_source/remote/vouchers/voucher_rows.h"

#include "core/functions/json_id_text.h"

#include <QJsonDocument>
#include <QJsonValue>
#include <QVarLengthArray>

namespace {

QString valueText(const CrudListReader::Row& row, const CrudListReader::Row::Field& f, int position) {
    static const QString kEmpty = QStringLiteral("");
    const QLatin1StringView key(f.key.data(), f.key.size());
    int hint = position;
    switch (f.kind) {
    case 'z':
        return QString();
    case 's': {
        // An empty string is made non-null on purpose: a null text is kept for JSON null and
        // missing keys.
        QString s = row.textOrNull(key, &hint).value_or(QString());
        return s.isNull() ? kEmpty : s;
    }
    case 'n':
        // A number in the list's text form, as the branch ids are read (12.0 as "12").
        return JsonRead::idText(QJsonValue::fromVariant(row.value(key, &hint)));
    case 't':
        return QStringLiteral("1");
    case 'f':
        return QStringLiteral("0");
    default: {
        // Raw text that does not parse as an object or array is kept as sent.
        const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(f.raw.data(), f.raw.size()));
        return doc.isNull() ? QString::fromUtf8(f.raw) : QString::fromUtf8(doc.toJson(QJsonDocument::Compact));
    }
    }
}

}  // namespace

int VoucherRows::addKey(const QString& key) {
    auto it = m_columns.constFind(key);
    if (it != m_columns.constEnd()) return it.value();
    // Columns are numbered by first appearance and never change, so m_keys and m_columns stay each
    // other's inverse.
    const int c = int(m_keys.size());
    m_keys.append(key);
    m_columns.insert(key, c);
    return c;
}

VoucherRows VoucherRows::fromReply(QByteArrayView body, CrudListReader::Outcome* outcome) {
    VoucherRows rows;
    // Rows of one reply list their keys in one order: the key at each
    // position of the last row is compared before it is looked up.
    QVarLengthArray<QByteArrayView, 32> lastKeys;
    QVarLengthArray<int, 32> lastColumns;
    CrudListReader::Outcome o = CrudListReader::read(body, [&](const CrudListReader::Row& row) {
        const auto& fields = row.fields();
        // Sized to the keys known so far. After rows {id, amount} and {id, notes, amount}, the
        // columns are id 0, amount 1, notes 2; the first row keeps two values, and its notes read
        // as null.
        QList<QString> values(rows.m_keys.size());
        for (int i = 0; i < fields.size(); ++i) {
            const CrudListReader::Row::Field& f = fields[i];
            int c;
            if (i < lastKeys.size() && lastKeys[i] == f.key) {
                c = lastColumns[i];
            } else {
                c = rows.addKey(QString::fromUtf8(f.key));
                if (i < lastKeys.size()) {
                    lastKeys[i] = f.key;
                    lastColumns[i] = c;
                } else {
                    lastKeys.append(f.key);
                    lastColumns.append(c);
                }
            }
            if (c >= values.size()) values.resize(c + 1);
            values[c] = valueText(row, f, i);
        }
        rows.m_rows.append(std::move(values));
    });
    if (outcome) *outcome = std::move(o);
    return rows;
}

QString VoucherRows::text(int row, int column) const {
    // A column of -1, as given for an unknown key, ends here as a null text.
    if (row < 0 || row >= m_rows.size() || column < 0) return QString();
    const QList<QString>& values = m_rows[row];
    return column < values.size() ? values[column] : QString();
}

QVariantMap VoucherRows::map(int row) const {
    QVariantMap m;
    if (row < 0 || row >= m_rows.size()) return m;
    const QList<QString>& values = m_rows[row];
    // Null values stay in the map as invalid variants, but keys first seen after this row are left
    // out.
    for (int c = 0; c < values.size(); ++c)
        m.insert(m_keys[c], values[c].isNull() ? QVariant() : QVariant(values[c]));
    return m;
}
