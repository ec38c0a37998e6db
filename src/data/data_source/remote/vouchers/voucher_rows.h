#pragma once

#include "data/data_source/remote/crud_list_reader.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The vouchers of a list reply kept as texts: one key list for the whole
// reply and, per voucher, its values in that order. A value is the text the
// list shows: a string as sent, a number in its shortest text (12.0 as
// "12"), true/false as "1"/"0", an object or a list as compact JSON; a null
// or a missing key is a null text. Read straight from the reply's bytes, so
// 100,000 vouchers cost one pass and no map per voucher; a voucher becomes a
// map only when a caller asks for one (a drawn row, a reprint).
class VoucherRows {
public:
    static VoucherRows fromReply(QByteArrayView body, CrudListReader::Outcome* outcome = nullptr);

    int size() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    // The column of a key; -1 when no voucher carries it.
    int column(const QString& key) const { return m_columns.value(key, -1); }
    // The voucher's value under a column; a null text when absent.
    QString text(int row, int column) const;
    QString text(int row, const QString& key) const { return text(row, column(key)); }
    QVariantMap map(int row) const;
    void removeAt(int row) { m_rows.removeAt(row); }

private:
    int addKey(const QString& key);

    QStringList m_keys;
    QHash<QString, int> m_columns;
    QList<QList<QString>> m_rows;
};
