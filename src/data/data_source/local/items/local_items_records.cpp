#include "data/data_source/local/items/local_items_records.h"

#include "core/services/sqlite/bound_query.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/functions/json_read.h"

#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

// A text column as the record reads it: text stays, null is absent, and
// anything else is refused the way JsonRead::string refuses it.
std::optional<QString> recordString(const QVariant& v, const char* key) {
    if (JsonRead::isNull(v)) return std::nullopt;
    if (v.typeId() == QMetaType::QString) return v.toString();
    throw JsonRead::RecordReadError(QStringLiteral("\"%1\" is not text").arg(QLatin1String(key)));
}

// Prices and quantities repeat across a catalogue: their text is made once
// per distinct value and shared by every row that holds it.
class NumberTextCache {
public:
    QString textOf(const QVariant& v) {
        if (v.typeId() == QMetaType::Double) {
            const double d = JsonRead::safeDouble(v);
            auto it = m_reals.constFind(d);
            if (it == m_reals.constEnd()) it = m_reals.insert(d, JsonRead::textOf(v));
            return *it;
        }
        if (v.typeId() == QMetaType::LongLong) {
            const qint64 n = v.toLongLong();
            auto it = m_integers.constFind(n);
            if (it == m_integers.constEnd()) it = m_integers.insert(n, JsonRead::textOf(v));
            return *it;
        }
        return JsonRead::textOf(v);
    }

private:
    QHash<double, QString> m_reals;
    QHash<qint64, QString> m_integers;
};

QString requiredRecordName(const QVariant& v) {
    if (v.typeId() != QMetaType::QString) throw JsonRead::RecordReadError(QStringLiteral("a name is not text"));
    return v.toString();
}

// Texts that repeat from row to row (unit and add-on names, category names,
// empty or shared descriptions and pictures) are kept once: every row that
// holds the same text shares one QString, so a catalogue of many items holds
// a handful of such texts instead of one copy per row. The pool stops
// growing at a bound, so a column of all-different texts costs only look-ups.
class SharedCells {
public:
    QString share(QString text) {
        if (text.isEmpty()) return text;
        const auto it = m_texts.constFind(text);
        if (it != m_texts.constEnd()) return *it;
        if (m_texts.size() < kBound) m_texts.insert(text);
        return text;
    }

private:
    static constexpr qsizetype kBound = 4096;
    QSet<QString> m_texts;
};

QString sharedRecordName(SharedCells& cells, const QVariant& v) { return cells.share(requiredRecordName(v)); }

std::optional<QString> sharedRecordString(SharedCells& cells, const QVariant& v, const char* key) {
    std::optional<QString> s = recordString(v, key);
    if (s) *s = cells.share(std::move(*s));
    return s;
}

// Where each item id stands in the list: the ids come in ascending order and
// are nearly always dense, so a table by offset serves; a hash otherwise.
class ItemPositions {
public:
    void build(const QList<qint64>& ids) {
        if (ids.isEmpty()) return;
        m_first = ids.first();
        const qint64 span = ids.last() - m_first + 1;
        if (span > 0 && span <= 4 * ids.size() + 1024) {
            m_dense.fill(-1, span);
            for (qsizetype i = 0; i < ids.size(); ++i) m_dense[ids.at(i) - m_first] = i;
        } else {
            m_useHash = true;
            m_sparse.reserve(ids.size());
            for (qsizetype i = 0; i < ids.size(); ++i) m_sparse.insert(ids.at(i), i);
        }
    }
    qsizetype at(qint64 id) const {
        if (m_useHash) return m_sparse.value(id, -1);
        const qint64 off = id - m_first;
        return off >= 0 && off < m_dense.size() ? m_dense.at(off) : -1;
    }

private:
    qint64 m_first = 0;
    bool m_useHash = false;
    QList<qsizetype> m_dense;
    QHash<qint64, qsizetype> m_sparse;
};

ItemUnit unitFromRow(NumberTextCache& texts, SharedCells& cells, const QSqlQuery& q) {
    ItemUnit u;
    u.unitNameAr = sharedRecordName(cells, q.value(1));
    u.unitNameEn = sharedRecordName(cells, q.value(2));
    const QVariant price = q.value(3);
    const QString priceText = texts.textOf(price);
    const bool noFixedPrice = JsonRead::isNull(price) || priceText == QLatin1String("0") ||
                              priceText == QLatin1String("0.0") || priceText == QLatin1String("0.00");
    u.unitPrice = noFixedPrice ? QString() : priceText;
    u.quantity = texts.textOf(q.value(4));
    return u;
}

ItemAddons addonFromRow(NumberTextCache& texts, SharedCells& cells, const QSqlQuery& q) {
    ItemAddons a;
    a.addonsNameAr = sharedRecordName(cells, q.value(1));
    a.addonsNameEn = sharedRecordName(cells, q.value(2));
    a.addonsPrice = texts.textOf(q.value(3));
    a.quantity = texts.textOf(q.value(4));
    return a;
}

// The four cells of a child record, for telling identical records apart.
std::array<const QString*, 4> cellsOf(const ItemUnit& u) {
    return {&u.unitNameAr, &u.unitNameEn, &u.unitPrice, &u.quantity};
}
std::array<const QString*, 4> cellsOf(const ItemAddons& a) {
    return {&a.addonsNameAr, &a.addonsNameEn, &a.addonsPrice, &a.quantity};
}

// A child record by the identity of its cells: the cells come from the
// shared pools, so identical records hold the very same texts. Two records
// whose texts are equal but not shared count as different, which costs only
// a missed share.
struct ChildKey {
    std::array<const QChar*, 4> data{};
    std::array<qsizetype, 4> size{};
    quint8 nulls = 0;
    bool operator==(const ChildKey&) const = default;
};
size_t qHash(const ChildKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.data[0], k.data[1], k.data[2], k.data[3], k.size[0], k.size[1], k.size[2], k.size[3],
                      k.nulls);
}
template <typename T>
ChildKey childKeyOf(const T& record) {
    ChildKey k;
    const auto cells = cellsOf(record);
    for (size_t c = 0; c < cells.size(); ++c) {
        k.data[c] = cells[c]->constData();
        k.size[c] = cells[c]->size();
        if (cells[c]->isNull()) k.nulls |= quint8(1u << c);
    }
    return k;
}

// One item's child records as positions in the table of distinct records.
struct ChildSequence {
    const qint32* at = nullptr;
    qint32 count = 0;
    bool operator==(const ChildSequence& o) const {
        return count == o.count && std::equal(at, at + count, o.at);
    }
};
size_t qHash(const ChildSequence& s, size_t seed = 0) {
    return qHashBits(s.at, size_t(s.count) * sizeof(qint32), seed);
}

// The child rows (units or add-ons) into their items' lists, in the table's
// order. Identical rows are kept once, and items whose lists are identical
// (a catalogue's items mostly carry the same few units) share one list:
// with a hundred thousand items, a list of its own for each was a third of
// the load's fresh memory. A row of an item that is not in the list is
// passed over; an unreadable row empties its item's list, as the record
// reader does, and the item's later rows are passed over too.
template <typename T, typename Make>
void readChildRecords(const QSqlDatabase& db, const QString& sql, qsizetype rowCount, QList<ItemsModel>& items,
                      const ItemPositions& at, std::optional<QList<T>> ItemsModel::*member, Make make,
                      const QString& problem, NumberTextCache& texts, SharedCells& cells) {
    // Bounds of the look-up tables: past them records and lists are still
    // read, only no longer shared.
    constexpr qsizetype kDistinctBound = 4096;
    constexpr qsizetype kListBound = 4096;
    QList<T> distinct;
    QHash<ChildKey, qint32> distinctAt;
    std::vector<std::pair<qint32, qint32>> rows;  // (item, distinct record), table order
    rows.reserve(size_t(std::max<qsizetype>(rowCount, 0)));
    std::vector<char> unreadable(size_t(items.size()), 0);
    {
        QSqlQuery q(db);
        SqlRunner::runForward(q, sql);
        while (q.next()) {
            const qsizetype i = at.at(q.value(0).toLongLong());
            if (i < 0 || unreadable[size_t(i)]) continue;
            T record;
            try {
                record = make(texts, cells, q);
            } catch (const JsonRead::RecordReadError& e) {
                JsonRead::console(problem + e.message());
                unreadable[size_t(i)] = 1;
                continue;
            }
            const ChildKey key = childKeyOf(record);
            qint32 d;
            const auto found = distinctAt.constFind(key);
            if (found != distinctAt.constEnd()) {
                d = *found;
            } else {
                d = qint32(distinct.size());
                distinct.append(std::move(record));
                if (distinctAt.size() < kDistinctBound) distinctAt.insert(key, d);
            }
            rows.emplace_back(qint32(i), d);
        }
    }
    // Each item's rows together, in table order (a counting sort).
    std::vector<qint32> start(size_t(items.size()) + 1, 0);
    for (const auto& [i, d] : rows)
        if (!unreadable[size_t(i)]) ++start[size_t(i) + 1];
    for (size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
    std::vector<qint32> sequence(size_t(start.back()));
    {
        std::vector<qint32> next(start.begin(), start.end() - 1);
        for (const auto& [i, d] : rows)
            if (!unreadable[size_t(i)]) sequence[size_t(next[size_t(i)]++)] = d;
    }
    rows = {};
    QHash<ChildSequence, QList<T>> lists;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const qint32 count = start[size_t(i) + 1] - start[size_t(i)];
        if (count == 0) continue;
        const ChildSequence seq{sequence.data() + start[size_t(i)], count};
        QList<T>& list = *(items[i].*member);
        const auto shared = lists.constFind(seq);
        if (shared != lists.constEnd()) {
            list = *shared;
            continue;
        }
        list.reserve(count);
        for (qint32 k = 0; k < count; ++k) list.append(distinct.at(seq.at[k]));
        if (lists.size() < kListBound) lists.insert(seq, list);
    }
}

// The row of an item (rowColumns()) into r; its unit and add-on lists empty.
void readItemRow(ItemsModel& r, const QSqlQuery& q, NumberTextCache& texts, SharedCells& cells) {
    static const QString noBranch = QStringLiteral("null");
    r.itemsId = JsonRead::textOf(q.value(0));
    r.itemsNameAr = recordString(q.value(1), "items_name_ar");
    r.itemsNameEn = recordString(q.value(2), "items_name_en");
    r.itemsDescriptionAr = sharedRecordString(cells, q.value(3), "items_description_ar");
    r.itemsDescriptionEn = sharedRecordString(cells, q.value(4), "items_description_en");
    r.itemsImage = sharedRecordString(cells, q.value(5), "items_image");
    r.itemsCategoriesId = texts.textOf(q.value(6));
    r.itemsBarcode = recordString(q.value(7), "items_barcode");
    r.categoriesId = texts.textOf(q.value(8));
    r.categoriesNameAr = sharedRecordString(cells, q.value(9), "categories_name_ar");
    r.categoriesNameEn = sharedRecordString(cells, q.value(10), "categories_name_en");
    r.branchId = noBranch;
    r.units.emplace();
    r.addons.emplace();
}

// One item's child rows (items_id, then the four cells) in stored order;
// an unreadable row empties the list, as readChildRecords does.
template <typename T, typename Make>
QList<T> readOwnChildren(const QSqlDatabase& db, const QString& sql, const QVariant& id, Make make,
                         const QString& problem) {
    NumberTextCache texts;
    SharedCells cells;
    QList<T> out;
    QSqlQuery q = SqlRunner::forwardQuery(db, sql, {id});
    while (q.next()) {
        try {
            out.append(make(texts, cells, q));
        } catch (const JsonRead::RecordReadError& e) {
            JsonRead::console(problem + e.message());
            return {};
        }
    }
    return out;
}

const QString kUnitsProblem = QStringLiteral("❌ خطأ في قراءة الوحدات: ");
const QString kAddonsProblem = QStringLiteral("❌ خطأ في قراءة الاضافات : ");

}  // namespace

namespace LocalItemsRecords {

QString rowColumns() {
    return QStringLiteral("items.id, items.name_ar, items.name_en, items.description_ar, items.description_en, "
                          "items.image, items.categories_id, items.barcode, categories.id, categories.name_ar, "
                          "categories.name_en");
}

QString rowFrom() { return QStringLiteral("FROM items LEFT JOIN categories ON categories.id = items.categories_id"); }

ItemsModel readRow(const QSqlQuery& q) {
    NumberTextCache texts;
    SharedCells cells;
    ItemsModel r;
    readItemRow(r, q, texts, cells);
    return r;
}

qint64 keyOf(const ItemsModel& item) { return item.itemsId.value_or(QString()).toLongLong(); }

void readChildren(const QSqlDatabase& db, ItemsModel& item) {
    const QVariant id = item.itemsId.value_or(QString()).toLongLong();
    item.units = readOwnChildren<ItemUnit>(
        db, QStringLiteral("SELECT items_id, unit_name_ar, unit_name_en, unit_price, quantity FROM items_units "
                           "WHERE items_id = ? ORDER BY id"),
        id, unitFromRow, kUnitsProblem);
    item.addons = readOwnChildren<ItemAddons>(
        db, QStringLiteral("SELECT items_id, addons_name_ar, addons_name_en, addons_price, quantity FROM items_addons "
                           "WHERE items_id = ? ORDER BY id"),
        id, addonFromRow, kAddonsProblem);
}


QList<ItemsModel> readAll(const QSqlDatabase& db) {
    NumberTextCache texts;
    SharedCells cells;
    // Sized up front: growing a list of large records copies them all.
    const qsizetype itemCount = SqlRunner::scalar(db, QStringLiteral("SELECT COUNT(*) FROM items")).toLongLong();
    const qsizetype unitCount = SqlRunner::scalar(db, QStringLiteral("SELECT COUNT(*) FROM items_units")).toLongLong();
    const qsizetype addonCount = SqlRunner::scalar(db, QStringLiteral("SELECT COUNT(*) FROM items_addons")).toLongLong();
    QList<ItemsModel> out;
    out.reserve(itemCount);
    QList<qint64> ids;
    ids.reserve(itemCount);
    {
        QSqlQuery q(db);
        SqlRunner::runForward(q, QStringLiteral("SELECT ") + LocalItemsRecords::rowColumns() + QLatin1Char(' ') +
                                     LocalItemsRecords::rowFrom() + QStringLiteral(" ORDER BY items.id"));
        while (q.next()) {
            ids.append(q.value(0).toLongLong());
            readItemRow(out.emplaceBack(), q, texts, cells);
        }
    }
    ItemPositions at;
    at.build(ids);
    ids = {};
    // Child texts get their own pool, so item texts cannot crowd them out.
    SharedCells childCells;
    readChildRecords<ItemUnit>(
        db, QStringLiteral("SELECT items_id, unit_name_ar, unit_name_en, unit_price, quantity FROM items_units ORDER BY id"),
        unitCount, out, at, &ItemsModel::units, unitFromRow, kUnitsProblem, texts,
        childCells);
    readChildRecords<ItemAddons>(
        db,
        QStringLiteral("SELECT items_id, addons_name_ar, addons_name_en, addons_price, quantity FROM items_addons "
                       "ORDER BY id"),
        addonCount, out, at, &ItemsModel::addons, addonFromRow, kAddonsProblem, texts,
        childCells);
    return out;
}

}  // namespace LocalItemsRecords
