/*
 * Serves the item screens from the server: it loads lists, saves drafts, deletes items and fetches
 * the units, add-ons and categories that the forms need. Each call builds a field map, passes it
 * to m_items or m_categories with the reply's receiver, and translates the CrudResult into a
 * StoreAnswer in the callback. Saves carry their unit and add-on rows as JSON text from
 * rowsJson(), whereas list loads skip the parsed reply and decode the raw body in readList().
 * Transport failures mostly become unreachable and server refusals refused, but some loaders merge
 * the two.
 */
#include "data/data_source/remote/items_data/online_items_store.h"

#include "core/class/crud_outcome.h"
#include "core/functions/console_print.h"
#include "core/functions/json_read.h"
#include "core/localization/my_translation.h"
#include "data/data_source/remote/crud_access.h"
#include "data/data_source/remote/items_data/online_items_rows.h"
#include "data/services/branch_manager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <exception>

namespace {

// A text as a JSON string, quotes and escapes included.
QString jsonStringOf(const QString& text) {
    // A bare string cannot be a QJsonDocument, so it is serialised as a one-element array and the
    // outer brackets are dropped, leaving the quotes and escapes in place.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// The key decides the JSON type, not the variant's own type: a quantity held as the text "3" is
// written as 3, and a name that looks like a number is still quoted. A quantity that cannot be
// read as a number becomes 0.
QString jsonValueOf(const QString& key, const QVariant& value) {
    if (key == QLatin1String("quantity")) return QString::number(value.toLongLong());
    if (key.endsWith(QLatin1String("_price"))) {
        const double v = JsonRead::safeDouble(value);
        // Infinity and NaN cannot be written in JSON, so they are replaced before formatting.
        return JsonRead::realText(std::isfinite(v) ? v : 0.0);
    }
    // A null value goes out as an empty string in quotes, not as JSON null.
    return jsonStringOf(value.isNull() ? QString() : value.toString());
}

// An untouched field goes as the empty text.
QString typed(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

// The rows of a reply's "data" list; none when unreadable.
template <typename T>
std::optional<QList<T>> rowsOf(const QJsonValue& data, const QString& what) {
    QList<T> out;
    try {
        // All or nothing: one entry that throws discards the rows read before it. The optional
        // keeps an unreadable list (nullopt) apart from a valid list with no rows.
        for (const QJsonValue& v : data.toArray()) out.append(T::fromJson(v.toObject().toVariantMap()));
    } catch (const std::exception& e) {
        JsonRead::console(what + QString::fromUtf8(e.what()));
        return std::nullopt;
    }
    return out;
}

// A loader's reply: its rows under "success"; anything else is refused.
template <typename T>
StoreAnswer<QList<T>> loadedRows(const CrudResult& r) {
    // A reply that was not accepted and rows that could not be read end alike, refused without a
    // text, so the caller cannot tell which it was.
    if (!CrudOutcome::accepted(r)) return StoreAnswer<QList<T>>::refused({});
    const auto rows = rowsOf<T>(r.data.value(QStringLiteral("data")), QStringLiteral("❌ item rows: "));
    if (!rows) return StoreAnswer<QList<T>>::refused({});
    return StoreAnswer<QList<T>>::done(*rows);
}

// A save's reply: the transport failure, refused for a reply whose "status"
// is not "success".
template <typename T>
StoreAnswer<T> savedAs(const CrudResult& r) {
    // The transport is checked first, because the status in the body says something only when a
    // reply arrived.
    if (!r.isSuccess()) return StoreAnswer<T>::unreachable(r.status);
    if (!CrudOutcome::succeeded(r.data)) return StoreAnswer<T>::refused({});
    // T only shapes the answer's type. No value is attached, so add() reports success without the
    // new item's id.
    return StoreAnswer<T>::done();
}

}  // namespace

// m_owner is declared before the two data members and is therefore constructed before its address
// is used here, and destroyed after them. The declaration order in the class must stay that way.
OnlineItemsStore::OnlineItemsStore() : m_items(sharedCrudOr(&m_owner)), m_categories(sharedCrudOr(&m_owner)) {}

OnlineItemsStore::~OnlineItemsStore() = default;

QString OnlineItemsStore::installationBranchId() {
    return BranchManager::getSelectedBranchId().value_or(QStringLiteral("1"));
}

void OnlineItemsStore::categories(StoreReply<QList<CategoriesModel>> reply) {
    m_categories.getData({{QStringLiteral("branch_id"), installationBranchId()}}, reply.receiver(),
                         [reply](const CrudResult& r) {
                             if (!r.isSuccess()) return reply(StoreAnswer<QList<CategoriesModel>>::unreachable(r.status));
                             if (!CrudOutcome::succeeded(r.data)) return reply(StoreAnswer<QList<CategoriesModel>>::refused({}));
                             QList<CategoriesModel> loaded;
                             for (const QJsonValue& v : r.data.value(QStringLiteral("data")).toArray())
                                 loaded.append(CategoriesModel::fromJson(v.toObject().toVariantMap()));
                             reply(StoreAnswer<QList<CategoriesModel>>::done(std::move(loaded)));
                         });
}

void OnlineItemsStore::categoriesOfBranch(const QString& branchId, StoreReply<QList<CategoriesModel>> reply) {
    m_categories.getData({{QStringLiteral("branch_id"), branchId}}, reply.receiver(), [reply](const CrudResult& r) {
        if (!r.isSuccess()) {
            // A failed request is still answered as done, with no categories; the reason goes to
            // the console only. Unreadable rows take the same way out through value_or() below,
            // and the reply's status word is not examined.
            JsonRead::console(QStringLiteral("❌ categories of a branch: ") + r.error);
            return reply(StoreAnswer<QList<CategoriesModel>>::done());
        }
        const auto rows =
            rowsOf<CategoriesModel>(r.data.value(QStringLiteral("data")), QStringLiteral("❌ categories of a branch: "));
        reply(StoreAnswer<QList<CategoriesModel>>::done(rows.value_or(QList<CategoriesModel>{})));
    });
}

// Free texts pass through typed() so that an untouched field is sent as empty rather than null;
// the category and branch ids go as the draft holds them. The nested rows travel as JSON text
// inside ordinary form fields.
QVariantMap OnlineItemsStore::addFields(const ItemDraft& d) {
    return {{QStringLiteral("namear"), typed(d.nameAr)},
            {QStringLiteral("nameen"), typed(d.nameEn)},
            {QStringLiteral("descriptionar"), typed(d.descriptionAr)},
            {QStringLiteral("descriptionen"), typed(d.descriptionEn)},
            {QStringLiteral("categoriesid"), d.categoryId},
            {QStringLiteral("branch_id"), d.branchId},
            {QStringLiteral("barcode"), typed(d.barcode)},
            {QStringLiteral("units"), unitsJson(d.units)},
            {QStringLiteral("addons"), addonsJson(d.addons)}};
}

QVariantMap OnlineItemsStore::editFields(const ItemDraft& d) {
    // Built on the add's fields, so a field added there is sent with edits as well. The extra two
    // are the item's id and the image it already has.
    QVariantMap f = addFields(d);
    f.insert(QStringLiteral("id"), d.id);
    f.insert(QStringLiteral("imageold"), d.storedImage);
    return f;
}

void OnlineItemsStore::add(const ItemDraft& d, StoreReply<qint64> reply) {
    // Without a picked image the path is an empty string.
    m_items.addData(addFields(d), d.pickedImage.value_or(QString()), reply.receiver(),
                    [reply](const CrudResult& r) { reply(savedAs<qint64>(r)); });
}

void OnlineItemsStore::edit(const ItemDraft& d, StoreReply<> reply) {
    m_items.editData(editFields(d), d.pickedImage.value_or(QString()), reply.receiver(),
                     [reply](const CrudResult& r) { reply(savedAs<std::monostate>(r)); });
}

void OnlineItemsStore::units(const QVariant& itemId, StoreReply<QList<ItemUnit>> reply) {
    // The id is sent as text, so 42 and "42" make the same request.
    m_items.getUnitsForItem({{QStringLiteral("items_id"), itemId.toString()}}, reply.receiver(),
                            [reply](const CrudResult& r) { reply(loadedRows<ItemUnit>(r)); });
}

void OnlineItemsStore::addons(const QVariant& itemId, StoreReply<QList<ItemAddons>> reply) {
    m_items.getAddonsForItem({{QStringLiteral("items_id"), itemId.toString()}}, reply.receiver(),
                             [reply](const CrudResult& r) { reply(loadedRows<ItemAddons>(r)); });
}

QVariantMap OnlineItemsStore::loadFields(const ItemsScope& scope) {
    QVariantMap f{{QStringLiteral("user_type"), scope.userType.isEmpty() ? QStringLiteral("user") : scope.userType}};
    // Without a branch the field is left out altogether, not sent empty.
    if (scope.branchId) f.insert(QStringLiteral("branch_id"), *scope.branchId);
    return f;
}

StoreAnswer<QList<ItemsModel>> OnlineItemsStore::readList(const QByteArray& body) {
    // One pass over the reply's bytes gives the envelope and the items.
    CrudListReader::Outcome outcome;
    QList<ItemsModel> items = OnlineItemsRows::fromReply(body, &outcome);
    if (!outcome.ok) {
        Console::print(QStringLiteral("❌ Exception في postData:") + outcome.error);
        return StoreAnswer<QList<ItemsModel>>::unreachable(StatusRequest::serverException);
    }
    // The decoded items are handed on only under success; the other cases drop them, even if the
    // body held rows. A status without a case of its own is passed to the caller as unreachable.
    switch (const StatusRequest status = CrudOutcome::ofListReply(outcome.envelope)) {
        case StatusRequest::success: return StoreAnswer<QList<ItemsModel>>::done(std::move(items));
        case StatusRequest::empty: return StoreAnswer<QList<ItemsModel>>::empty();
        case StatusRequest::failure: return StoreAnswer<QList<ItemsModel>>::refused({});
        default: return StoreAnswer<QList<ItemsModel>>::unreachable(status);
    }
}

void OnlineItemsStore::load(const ItemsScope& scope, StoreReply<QList<ItemsModel>> reply) {
    m_items.getDataList(loadFields(scope), reply.receiver(), [reply](const CrudResult& r) {
        if (!r.isSuccess()) return reply(StoreAnswer<QList<ItemsModel>>::unreachable(r.status));
        // The raw body is read here instead of r.data, as readList() does its own parsing.
        reply(readList(r.body));
    });
}

void OnlineItemsStore::remove(const QString& id, const QString& image, StoreReply<> reply) {
    const QVariantMap fields{{QStringLiteral("id"), id}, {QStringLiteral("image"), image}};
    m_items.deleteData(fields, reply.receiver(), [reply](const CrudResult& r) {
        if (CrudOutcome::accepted(r)) return reply(StoreAnswer<>::done());
        // The server still has the item: its words, else why it did not say.
        const QString message = r.data.value(QStringLiteral("message")).toString();
        if (!r.isSuccess()) return reply(StoreAnswer<>::unreachable(r.status, message.isEmpty() ? txt("626") : message));
        reply(StoreAnswer<>::refused(message.isEmpty() ? txt("1570") : message));
    });
}

QString OnlineItemsStore::unitsJson(const QList<QVariantMap>& rows) {
    return rowsJson(rows, {QStringLiteral("unit_name_ar"), QStringLiteral("unit_name_en"), QStringLiteral("unit_price"),
                           QStringLiteral("quantity")});
}

QString OnlineItemsStore::addonsJson(const QList<QVariantMap>& rows) {
    return rowsJson(rows, {QStringLiteral("addons_name_ar"), QStringLiteral("addons_name_en"),
                           QStringLiteral("addons_price")});
}

QString OnlineItemsStore::rowsJson(const QList<QVariantMap>& rows, const QStringList& keys) {
    QStringList objects;
    objects.reserve(rows.size());
    for (const QVariantMap& row : rows) {
        QStringList members;
        // The keys argument fixes both the order and the choice of members, since a QVariantMap
        // would iterate alphabetically and include everything. A key the row lacks is omitted: a
        // row with only quantity 2 and unit_name_ar "x" gives {"unit_name_ar":"x","quantity":2}.
        // No rows at all give "[]".
        for (const QString& key : keys)
            if (row.contains(key)) members.append(jsonStringOf(key) + QLatin1Char(':') + jsonValueOf(key, row.value(key)));
        objects.append(QLatin1Char('{') + members.join(QLatin1Char(',')) + QLatin1Char('}'));
    }
    return QLatin1Char('[') + objects.join(QLatin1Char(',')) + QLatin1Char(']');
}
