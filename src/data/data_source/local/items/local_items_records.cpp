#include "data/data_source/local/items/local_items_records.h"

#include "core/services/sqlite/sql_runner.h"
#include "data/model/json_read.h"

#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

namespace {

void execRecordsQuery(QSqlQuery& q, const QString& sql) {
    q.setForwardOnly(true);
    if (!q.exec(sql)) throw SqlRunner::Error(SqlRunner::describe(q.lastError()), sql);
}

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
            const double d = v.toDouble();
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

ItemUnit unitFromColumns(NumberTextCache& texts, const QVariant& ar, const QVariant& en, const QVariant& price,
                         const QVariant& quantity) {
    ItemUnit u;
    u.unitNameAr = requiredRecordName(ar);
    u.unitNameEn = requiredRecordName(en);
    const QString priceText = texts.textOf(price);
    const bool noFixedPrice = JsonRead::isNull(price) || priceText == QLatin1String("0") ||
                              priceText == QLatin1String("0.0") || priceText == QLatin1String("0.00");
    u.unitPrice = noFixedPrice ? QString() : priceText;
    u.quantity = texts.textOf(quantity);
    return u;
}

ItemAddons addonFromColumns(NumberTextCache& texts, const QVariant& ar, const QVariant& en, const QVariant& price,
                            const QVariant& quantity) {
    ItemAddons a;
    a.addonsNameAr = requiredRecordName(ar);
    a.addonsNameEn = requiredRecordName(en);
    a.addonsPrice = texts.textOf(price);
    a.quantity = texts.textOf(quantity);
    return a;
}

template <typename T, typename Make>
QHash<qint64, QList<T>> childRecordsByItem(const QSqlDatabase& db, const QString& sql, Make make, const QString& problem,
                                           NumberTextCache& texts, qsizetype items) {
    QSqlQuery q(db);
    execRecordsQuery(q, sql);
    QHash<qint64, QList<T>> out;
    out.reserve(items);
    QSet<qint64> unreadable;
    while (q.next()) {
        const qint64 item = q.value(0).toLongLong();
        if (unreadable.contains(item)) continue;
        try {
            out[item].append(make(texts, q.value(1), q.value(2), q.value(3), q.value(4)));
        } catch (const JsonRead::RecordReadError& e) {
            // As the record reader does: one bad row empties its item's list.
            JsonRead::console(problem + e.message());
            unreadable.insert(item);
            out[item].clear();
        }
    }
    return out;
}

}  // namespace

namespace LocalItemsRecords {

QList<ItemsModel> readAll(const QSqlDatabase& db) {
    NumberTextCache texts;
    // Sized up front: growing a list of large records copies them all.
    const qsizetype itemCount = SqlRunner::scalar(db, QStringLiteral("SELECT COUNT(*) FROM items")).toLongLong();
    const auto units = childRecordsByItem<ItemUnit>(
        db, QStringLiteral("SELECT items_id, unit_name_ar, unit_name_en, unit_price, quantity FROM items_units ORDER BY id"),
        unitFromColumns, QStringLiteral("❌ خطأ في قراءة الوحدات: "), texts, itemCount);
    const auto addons = childRecordsByItem<ItemAddons>(
        db,
        QStringLiteral("SELECT items_id, addons_name_ar, addons_name_en, addons_price, quantity FROM items_addons "
                       "ORDER BY id"),
        addonFromColumns, QStringLiteral("❌ خطأ في قراءة الاضافات : "), texts, itemCount);

    QSqlQuery q(db);
    execRecordsQuery(q, QStringLiteral("SELECT items.id, items.name_ar, items.name_en, items.description_ar, "
                                       "items.description_en, items.image, items.categories_id, items.barcode, "
                                       "categories.id, categories.name_ar, categories.name_en FROM items "
                                       "LEFT JOIN categories ON categories.id = items.categories_id ORDER BY items.id"));
    QList<ItemsModel> out;
    out.reserve(itemCount);
    const QString noBranch = QStringLiteral("null");
    while (q.next()) {
        ItemsModel& r = out.emplaceBack();
        const qint64 id = q.value(0).toLongLong();
        r.itemsId = JsonRead::textOf(q.value(0));
        r.itemsNameAr = recordString(q.value(1), "items_name_ar");
        r.itemsNameEn = recordString(q.value(2), "items_name_en");
        r.itemsDescriptionAr = recordString(q.value(3), "items_description_ar");
        r.itemsDescriptionEn = recordString(q.value(4), "items_description_en");
        r.itemsImage = recordString(q.value(5), "items_image");
        r.itemsCategoriesId = texts.textOf(q.value(6));
        r.itemsBarcode = recordString(q.value(7), "items_barcode");
        r.categoriesId = texts.textOf(q.value(8));
        r.categoriesNameAr = recordString(q.value(9), "categories_name_ar");
        r.categoriesNameEn = recordString(q.value(10), "categories_name_en");
        r.branchId = noBranch;
        r.units = units.value(id);
        r.addons = addons.value(id);
    }
    return out;
}

}  // namespace LocalItemsRecords
