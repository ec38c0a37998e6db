/*
 * Turns item drafts into column maps for the local tables, and stored rows back into records for
 * forms and lists. Exceptions from the data layer stop here: they become a refused answer, or only
 * a console line in the two methods that return no answer. Lists are read either directly or on a
 * worker, and both ways give rows paged by the item key and read without units and add-ons. Those
 * two lists are filled in afterwards, one item at a time.
 */
#include "data/data_source/local/items/local_items_store.h"

#include "core/functions/json_read.h"
#include "core/localization/my_translation.h"
#include "core/services/error_log_service.h"
#include "core/services/image_service.h"
#include "core/services/report_read/report_read.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/services/sqlite_service.h"
#include "data/data_source/local/items/local_items_records.h"

#include <exception>
#include <memory>
#include <stdexcept>

namespace {

// The rows under key read as records in order; a missing value is an empty
// list, anything else that is no list of maps is refused.
template <typename T>
QList<T> loadedItemRows(const QVariantMap& item, const QString& key) {
    // The empty list passed in is what a missing key yields; value_or then only unwraps the
    // optional result.
    return JsonRead::listOf<T>(item, key, [](const QVariantMap& m) { return T::fromJson(m); }, QList<T>{})
        .value_or(QList<T>{});
}

// Wraps each map in a QVariant, the form in which addData and editData take their child rows.
QVariantList asList(const QList<QVariantMap>& rows) {
    QVariantList out;
    out.reserve(rows.size());
    for (const QVariantMap& r : rows) out.append(r);
    return out;
}

// The name columns refuse NULL: an untouched field is the empty text.
QString column(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

// The picked image copied into the images folder; throws when it cannot be.
QString copiedImage(const QString& picked) {
    // The reason filled in by the image service travels as the exception's text. toStdString
    // writes UTF-8 and whatOf reads UTF-8, so an Arabic reason survives the trip.
    QString why;
    const QString copy = ImageService().saveImageToLocal(picked, &why);
    if (copy.isEmpty()) throw std::runtime_error(why.toStdString());
    return copy;
}

QString whatOf(const std::exception& e) { return QString::fromUtf8(e.what()); }

void itemsFailed(const QString& why) { SqlRunner::console(QStringLiteral("❌ items: ") + why); }

}  // namespace

void LocalItemsStore::categories(StoreReply<QList<CategoriesModel>> reply) {
    try {
        const QVariantList rows = m_categories.getData();
        QList<CategoriesModel> loaded;
        loaded.reserve(rows.size());
        // The list is all or nothing: if one row's conversion throws, the whole list is refused,
        // not just that row.
        for (const QVariant& row : rows) loaded.append(CategoriesModel::fromJson(row.toMap()));
        reply(StoreAnswer<QList<CategoriesModel>>::done(std::move(loaded)));
    } catch (const std::exception& e) {
        // The form stays usable: the drop-down is merely empty.
        SqlRunner::console(QStringLiteral("❌ categories of the item form: ") + whatOf(e));
        reply(StoreAnswer<QList<CategoriesModel>>::refused(whatOf(e)));
    }
}

void LocalItemsStore::add(const ItemDraft& d, StoreReply<qint64> reply) {
    QVariantMap item{{QStringLiteral("name_ar"), column(d.nameAr)},
                     {QStringLiteral("name_en"), column(d.nameEn)},
                     {QStringLiteral("description_ar"), column(d.descriptionAr)},
                     {QStringLiteral("description_en"), column(d.descriptionEn)},
                     {QStringLiteral("barcode"), column(d.barcode)},
                     {QStringLiteral("categories_id"), d.categoryId},
                     {QStringLiteral("image"), QStringLiteral("")}};
    // An id below 1 stands for failure, whether addData returned it or an exception left it at 0,
    // so one test after the try block covers both.
    qint64 id = 0;
    try {
        // The copy comes before the insert: when it throws, addData is not reached and no item is
        // written with a missing picture. Without a picked image the column keeps the empty text
        // set above.
        if (d.pickedImage) item[QStringLiteral("image")] = copiedImage(*d.pickedImage);
        id = m_data.addData(item, asList(d.units), asList(d.addons));
    } catch (const std::exception& e) {
        // A refused write or a failed copy ends like a refused insert.
        SqlRunner::console(QStringLiteral("❌ item add: ") + whatOf(e));
        id = 0;
    }
    if (id < 1) return reply(StoreAnswer<qint64>::refused({}));
    reply(StoreAnswer<qint64>::done(id));
}

void LocalItemsStore::edit(const ItemDraft& d, StoreReply<> reply) {
    qint64 id = 0;
    try {
        // The row below always carries the image column, so without a new pick the stored name has
        // to be written back; leaving it empty would clear the item's picture.
        const QString image = d.pickedImage ? copiedImage(*d.pickedImage) : d.storedImage;
        const QVariantMap row{{QStringLiteral("id"), d.id},
                              {QStringLiteral("name_ar"), column(d.nameAr)},
                              {QStringLiteral("name_en"), column(d.nameEn)},
                              {QStringLiteral("description_ar"), column(d.descriptionAr)},
                              {QStringLiteral("description_en"), column(d.descriptionEn)},
                              {QStringLiteral("barcode"), column(d.barcode)},
                              {QStringLiteral("image"), column(image)},
                              {QStringLiteral("categories_id"), d.categoryId}};
        id = m_data.editData(row, asList(d.units), asList(d.addons));
    } catch (const std::exception& e) {
        // A refused write or a failed copy leaves the item as it was.
        SqlRunner::console(QStringLiteral("❌ item edit: ") + whatOf(e));
        id = 0;
    }
    // The refusal carries no text; the reason of a thrown error is found only in the console.
    if (id < 1) return reply(StoreAnswer<>::refused({}));
    reply(StoreAnswer<>::done());
}

namespace {

// An item's rows under key, read by read (getUnitsForItem or getAddonsForItem);
// refused for an unknown item or any error, what naming them in the console.
template <typename T>
StoreAnswer<QList<T>> itemRows(std::optional<QVariantMap> (LocalItemsData::*read)(const QVariant&) const,
                               const LocalItemsData& data, const QVariant& itemId, const QString& key, const char* what) {
    // The reader comes in as a member pointer, so units and add-ons share this one path. An
    // unknown item is refused without a console line, while a known item without rows succeeds
    // with an empty list.
    try {
        const std::optional<QVariantMap> item = (data.*read)(itemId);
        if (!item) return StoreAnswer<QList<T>>::refused({});
        return StoreAnswer<QList<T>>::done(loadedItemRows<T>(*item, key));
    } catch (const std::exception& e) {
        JsonRead::console(QStringLiteral("❌ %1 of item %2: %3").arg(QLatin1String(what), itemId.toString(), whatOf(e)));
        return StoreAnswer<QList<T>>::refused(whatOf(e));
    }
}

}  // namespace

void LocalItemsStore::units(const QVariant& itemId, StoreReply<QList<ItemUnit>> reply) {
    reply(itemRows<ItemUnit>(&LocalItemsData::getUnitsForItem, m_data, itemId, QStringLiteral("units"), "units"));
}

void LocalItemsStore::addons(const QVariant& itemId, StoreReply<QList<ItemAddons>> reply) {
    reply(itemRows<ItemAddons>(&LocalItemsData::getAddonsForItem, m_data, itemId, QStringLiteral("addons"), "add-ons"));
}

void LocalItemsStore::unitsAndAddons(const QVariant& itemId, StoreReply<ItemRows> reply) {
    try {
        LocalItemsData::UnitsAndAddons rows = m_data.getUnitsAndAddonsForItem(itemId);
        // The two lists go back under their keys so that loadedItemRows applies the same checks as
        // for a single list. If either fails to convert, both are refused.
        const QVariantMap lists{{QStringLiteral("units"), std::move(rows.units)},
                                {QStringLiteral("addons"), std::move(rows.addons)}};
        reply(StoreAnswer<ItemRows>::done({loadedItemRows<ItemUnit>(lists, QStringLiteral("units")),
                                           loadedItemRows<ItemAddons>(lists, QStringLiteral("addons"))}));
    } catch (const std::exception& e) {
        JsonRead::console(QStringLiteral("❌ units and add-ons of item %1: %2").arg(itemId.toString(), whatOf(e)));
        reply(StoreAnswer<ItemRows>::refused(whatOf(e)));
    }
}

StoreAnswer<ItemsStore::Rows> LocalItemsStore::shown(const QString& text, const std::optional<QString>& categoryId) {
    Rows rows;
    try {
        rows.setQuery(SqliteService::db(), m_data.listRows(text, categoryId), &LocalItemsRecords::readRow,
                      &LocalItemsRecords::keyOf);
        // The count is dropped on purpose: the call makes the query run now, so that its error
        // shows in lastError() and is refused here instead of surfacing once the table is on
        // screen.
        rows.size();
        if (!rows.lastError().isEmpty()) throw SqlRunner::Error(rows.lastError());
    } catch (const std::exception& e) {
        itemsFailed(whatOf(e));
        return StoreAnswer<Rows>::refused(whatOf(e));
    }
    return StoreAnswer<Rows>::done(std::move(rows));
}

void LocalItemsStore::search(const QString& text, const std::optional<QString>& categoryId, const SearchGate& gate,
                             StoreReply<Rows> reply) {
    // If listRows throws, the query keeps its empty "from" part. The search still goes on to
    // readOnWorker, which refuses such a query, so the reply comes by the same route as for any
    // other failure.
    SqlRowsQuery query;
    try {
        query = m_data.listRows(text, categoryId);
    } catch (const std::exception& e) {
        itemsFailed(whatOf(e));
    }
    // A search passes over every name of the catalogue: its count and first
    // page are read on a worker, and the rows past them, a page at a time,
    // as the table scrolls to them.
    readOnWorker(reply.receiver(), query, text, gate, [reply](StoreAnswer<Rows> found) {
        // A failed worker read is logged here, because readOnWorker itself only passes the message
        // on.
        if (!found.ok()) itemsFailed(found.message);
        reply(std::move(found));
    });
}

void LocalItemsStore::readOnWorker(QObject* receiver, const SqlRowsQuery& query, const QString& text,
                                   const SearchGate& gate, std::function<void(StoreAnswer<Rows>)> done) {
    // Carries the first page from the worker's function to the completion function; both hold the
    // pointer, so the page outlives the worker's own Rows.
    auto page = std::make_shared<Rows::FirstPage>();
    ReportRead::run(
        receiver,
        [query, page, gate, text](QSqlDatabase& db) {
            // The gate, when given, runs on the worker before any row is read.
            if (gate) gate(text);
            if (query.from.isEmpty()) throw SqlRunner::Error(QStringLiteral("the search was not built"));
            // These rows are bound to the worker's connection and end with this function. A Qt
            // connection may only be used in its own thread, so just the page read from it is
            // handed over.
            Rows rows;
            rows.setQuery(db, query, &LocalItemsRecords::readRow, &LocalItemsRecords::keyOf);
            *page = rows.readFirstPage();
            if (!rows.lastError().isEmpty()) throw SqlRunner::Error(rows.lastError());
            // The result value stays empty because the rows travel in the shared page.
            return QVariant();
        },
        [query, page, done = std::move(done)](const ReportRead::Result& read) {
            if (!read.ok()) return done(StoreAnswer<Rows>::refused(read.error));
            Rows rows;
            // A second Rows is set up with the same query on the store's own connection and given
            // the page already read, so later pages do not depend on the worker's connection.
            rows.setQuery(SqliteService::db(), query, &LocalItemsRecords::readRow, &LocalItemsRecords::keyOf);
            rows.takeFirstPage(std::move(*page));
            done(StoreAnswer<Rows>::done(std::move(rows)));
        });
}

void LocalItemsStore::readRows(ItemsModel& item) const {
    try {
        // Units are assigned before add-ons: if the add-on query throws, the item has its new
        // units and its former add-ons. A single unreadable row does not throw; it empties its
        // list.
        LocalItemsRecords::readChildren(SqliteService::db(), item);
    } catch (const std::exception& e) {
        itemsFailed(whatOf(e));
    }
}

QList<std::pair<QString, QString>> LocalItemsStore::listedCategories() const {
    QList<std::pair<QString, QString>> out;
    try {
        // The categories are fetched before the first pass, so a failed read returns an empty
        // list, which the caller cannot tell from having no categories.
        for (const LocalItemsData::ListedCategory& c : m_data.listedCategories())
            out.append({c.id, translateDatabase(c.nameAr, c.nameEn)});
    } catch (const std::exception& e) {
        itemsFailed(whatOf(e));
    }
    return out;
}

// Deletes by id alone; the image argument is not used, so the picture's file is not touched here.
void LocalItemsStore::remove(const QString& id, const QString& image, StoreReply<> reply) {
    (void)image;
    try {
        m_data.deleteData(id);
    } catch (const std::exception& e) {
        // An item on a purchase-order line stays; the reason goes to the log.
        ErrorLogService::logError(QStringLiteral("Uncaught"), QStringLiteral("item delete %1: %2").arg(id, whatOf(e)),
                                  QString());
        // The caller learns only that the delete was refused, since the message is empty.
        // Returning here also keeps the success reply below from following it.
        return reply(StoreAnswer<>::refused({}));
    }
    reply(StoreAnswer<>::done());
}
