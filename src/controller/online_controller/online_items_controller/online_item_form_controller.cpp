/*
 * Holds the parts of the online item form that the add and edit controllers share: loading the
 * categories of the installation's branch, turning unit and add-on rows into JSON texts, and
 * reading a save reply into a status. The two row writers differ only in their key lists and both
 * go through rowsJson, which hands each value to jsonValueOf. The save requests themselves live in
 * the derived controllers, which build their fields with these helpers and pass the reply to
 * takeSaveReply.
 */
#include "controller/online_controller/online_items_controller/online_item_form_controller.h"

#include "core/class/crud_outcome.h"
#include "data/services/branch_manager.h"
#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "data/model/categories_model.h"
#include "core/functions/json_read.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

#include <cmath>

namespace {

// A text as a JSON string, quotes and escapes included.
QString jsonStringOf(const QString& text) {
    // A JSON document holds an array or an object, not a bare string, so the text is wrapped in an
    // array and the brackets are cut off: ["ab"] is 6 bytes, and the 4 from index 1 are "ab" with
    // its quotes.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// The key decides the form of the value: "quantity" becomes a whole number, a key ending in
// "_price" a real number, everything else a quoted text. A null value under a text key is written
// as "".
QString jsonValueOf(const QString& key, const QVariant& value) {
    if (key == QLatin1String("quantity")) return QString::number(value.toLongLong());
    if (key.endsWith(QLatin1String("_price"))) {
        const double v = JsonRead::safeDouble(value);
        // JSON has no form for NaN or infinity; either would make the whole rows text unreadable,
        // so it is sent as zero.
        return JsonRead::realText(std::isfinite(v) ? v : 0.0);
    }
    return jsonStringOf(value.isNull() ? QString() : value.toString());
}

}  // namespace

OnlineItemFormController::OnlineItemFormController(QObject* parent)
    : ItemFormController(parent), m_onlineItems(Crud::get()), m_onlineCategories(Crud::get()) {}

QString OnlineItemFormController::installationBranchId() {
    // The fallback hides a missing selection, so code that must refuse to work without a branch
    // asks hasSelectedBranch() first, as getCategorise does.
    return BranchManager::getSelectedBranchId().value_or(QStringLiteral("1"));
}

void OnlineItemFormController::getCategorise() {
    if (!BranchManager::hasSelectedBranch()) {
        CustomDefaultDialogs::error(txt("105"), txt("1351"), QStringLiteral("1351"));
        return;
    }
    setStatus(StatusRequest::loading);
    m_onlineCategories.getData({{QStringLiteral("branch_id"), installationBranchId()}}, this,
                               [this](const CrudResult& r) {
                                   if (!r.isSuccess()) {
                                       setStatus(r.status);
                                       return;
                                   }
                                   if (CrudOutcome::succeeded(r.data)) {
                                       // The list is built in full and then handed over in one
                                       // step. A reply that arrives without reporting success
                                       // leaves the present categories alone, yet still ends the
                                       // loading state below.
                                       QList<CategoriesModel> loaded;
                                       for (const QJsonValue& v : r.data.value(QStringLiteral("data")).toArray())
                                           loaded.append(CategoriesModel::fromJson(v.toObject().toVariantMap()));
                                       replaceCategories(std::move(loaded));
                                   }
                                   setStatus(StatusRequest::success);
                               });
}

QString OnlineItemFormController::unitsJson(const QList<QVariantMap>& rows) {
    return rowsJson(rows, {QStringLiteral("unit_name_ar"), QStringLiteral("unit_name_en"), QStringLiteral("unit_price"),
                           QStringLiteral("quantity")});
}

QString OnlineItemFormController::addonsJson(const QList<QVariantMap>& rows) {
    return rowsJson(rows, {QStringLiteral("addons_name_ar"), QStringLiteral("addons_name_en"),
                           QStringLiteral("addons_price")});
}

// Members follow the order of keys, not the sorted order of the map, and a key the row lacks is
// left out rather than sent empty. No rows give [], and a row with none of the keys gives {}.
QString OnlineItemFormController::rowsJson(const QList<QVariantMap>& rows, const QStringList& keys) {
    QStringList objects;
    objects.reserve(rows.size());
    for (const QVariantMap& row : rows) {
        QStringList members;
        for (const QString& key : keys)
            if (row.contains(key)) members.append(jsonStringOf(key) + QLatin1Char(':') + jsonValueOf(key, row.value(key)));
        objects.append(QLatin1Char('{') + members.join(QLatin1Char(',')) + QLatin1Char('}'));
    }
    return QLatin1Char('[') + objects.join(QLatin1Char(',')) + QLatin1Char(']');
}

// Both outcomes set the status quietly; the callers emit changed() themselves once their own state
// is settled too.
bool OnlineItemFormController::takeSaveReply(const CrudResult& r) {
    if (!r.isSuccess()) {
        setStatusQuiet(r.status);
        return false;
    }
    const bool saved = CrudOutcome::succeeded(r.data);
    setStatusQuiet(saved ? StatusRequest::success : StatusRequest::failure);
    return saved;
}

// Qt tells a null string from an empty one, so a null text is replaced here before it enters the
// request map.
QString OnlineItemFormController::typed(const TextEditingController& field) {
    return field.text().isNull() ? QStringLiteral("") : field.text();
}
