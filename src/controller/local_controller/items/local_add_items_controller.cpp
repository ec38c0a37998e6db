/*
 * Saves new items with their units, add-ons and optional image, and loads units and add-ons for
 * the carts. addItems checks the form, copies the image, writes the item and then either returns
 * to the list or calls back the screen that opened the quick add. The loaders replace the held
 * lists, reset the matching selection and signal the change; their database errors end in a
 * failure status, not in an exception for the caller.
 */
#include "controller/local_controller/items/local_add_items_controller.h"

#include "core/class/custom_default_dialogs.h"
#include "core/localization/my_translation.h"
#include "core/services/image_service.h"
#include "core/services/service_registry.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/functions/json_read.h"
#include "documents/barcode/ean13_code.h"

#include <QTimer>

#include <exception>
#include <stdexcept>

namespace {

// The rows under key read as records in order; a missing value is an empty
// list, anything else that is no list of maps is refused.
template <typename T>
QList<T> loadedItemRows(const QVariantMap& item, const QString& key) {
    // Two fallbacks cover absence: the default passed to listOf and the value_or on its result.
    // Exceptions from a malformed row pass to the caller's catch.
    return JsonRead::listOf<T>(item, key, [](const QVariantMap& m) { return T::fromJson(m); }, QList<T>{})
        .value_or(QList<T>{});
}

constexpr int kAddedItemListDelayMs = 1000;

}  // namespace

LocalAddItemsControllerImp::LocalAddItemsControllerImp(QObject* parent) : ItemAddForm(parent) {
    // Set in the constructor because onInit reads it to decide whether to start the automatic
    // barcode.
    m_autoGenerate = true;
}

void LocalAddItemsControllerImp::onInit() {
    getCategorise();
    if (m_autoGenerate) startAutoBarcode();
    initializeFocusNodes();
    requestInitialFocus(focus1());
}

QString LocalAddItemsControllerImp::generateRandomBarcode() { return Ean13Code::random(); }

void LocalAddItemsControllerImp::setSaving(bool on) {
    m_isSaving = on;
}

// Checks that fail return before the loading status is set, so the form stays usable. From there
// on, each path must leave that status again.
void LocalAddItemsControllerImp::addItems(bool shouldNavigate) {
    const QString barcode = barcodeToSave();
    if (!m_categoryId) {
        CustomDefaultDialogs::error(txt("8"), txt("173"));
        return;
    }
    // Runs before the remaining checks and the write, so an item entered without units is saved
    // with the default one.
    addDefaultUnitIfNone();
    if (!passesSwitchChecks(barcode)) return;
    setStatus(StatusRequest::loading);
    // Untouched fields are empty texts, never NULL: the name columns refuse NULL.
    const auto column = [](const TextEditingController& f) { return f.text().isNull() ? QStringLiteral("") : f.text(); };
    QVariantMap item{{QStringLiteral("name_ar"), column(nameAr)},
                     {QStringLiteral("name_en"), column(nameEn)},
                     {QStringLiteral("description_ar"), column(descriptionAr)},
                     {QStringLiteral("description_en"), column(descriptionEn)},
                     {QStringLiteral("barcode"), barcode.isNull() ? QStringLiteral("") : barcode},
                     {QStringLiteral("categories_id"), *m_categoryId},
                     {QStringLiteral("image"), QStringLiteral("")}};
    // Stays 0 unless addData returns an id, so an exception and a refused insert meet in the same
    // test below.
    qint64 id = 0;
    try {
        // The copy comes before the insert because the row stores its result. A failed copy throws
        // to the handler below, so no row is written without the picked image.
        if (m_pickedImage) {
            QString why;
            const QString copy = ImageService().saveImageToLocal(*m_pickedImage, &why);
            if (copy.isEmpty()) throw std::runtime_error(why.toStdString());
            item[QStringLiteral("image")] = copy;
        }
        setSaving(true);
        id = m_itemsData.addData(item, asList(m_units), asList(m_addons));
    } catch (const std::exception& e) {
        // A refused write or a failed copy ends like a refused insert: the
        // failure state, never an endless loading overlay.
        SqlRunner::console(QStringLiteral("❌ item add: ") + QString::fromUtf8(e.what()));
        id = 0;
    }
    // Cleared before the result is tested, so success and failure both end the saving state.
    setSaving(false);
    if (id < 1) {
        setStatus(StatusRequest::failure);
        return;
    }
    setStatusQuiet(StatusRequest::success);
    // The quick add's message goes by itself; the full form's stays over the list it opens.
    if (shouldNavigate)
        CustomDefaultDialogs::success(txt("24"), txt("25"));
    else
        CustomDefaultDialogs::briefSuccess(txt("24"), txt("25"));
    Q_EMIT changed();
    // Sent on both success paths, before the list opens or the opener is called back.
    Q_EMIT itemAdded(id);
    if (shouldNavigate) {
        showListAfter(kAddedItemListDelayMs);
        return;
    }
    // The screen that opened the quick add reloads its own list at once,
    // whatever became of the success dialog.
    if (m_opener && m_reloadOpener) m_reloadOpener(id);
}

// The opener and callback are stored for the addItems call that follows; both signals then let the
// view redraw the rows and the fields.
void LocalAddItemsControllerImp::clearAddItemsForm(QObject* opener, QuickAddDone reloadOpener) {
    clearForNextItem(opener, std::move(reloadOpener));
    Q_EMIT rowsChanged();
    Q_EMIT changed();
}

QList<CategoriesModel> LocalAddItemsControllerImp::fetchAllCategories() const {
    QList<CategoriesModel> out;
    try {
        for (const QVariant& row : m_categoriesData.getData()) out.append(CategoriesModel::fromJson(row.toMap()));
    } catch (const std::exception& e) {
        SqlRunner::console(QStringLiteral("❌ categories: ") + QString::fromUtf8(e.what()));
        // Rows converted before the exception are dropped too: if the third of five fails, the
        // result is empty, not two categories.
        out.clear();
    }
    return out;
}

void LocalAddItemsControllerImp::getUnitsForItemLocal(const QVariant& itemId) {
    setStatus(StatusRequest::loading);
    try {
        const std::optional<QVariantMap> item = m_itemsData.getUnitsForItem(itemId);
        // No item means an unknown id and gives failure; a found item without units gives success
        // with an empty list.
        if (!item) {
            m_itemUnits.clear();
            setStatusQuiet(StatusRequest::failure);
        } else {
            m_itemUnits = loadedItemRows<ItemUnit>(*item, QStringLiteral("units"));
            setStatusQuiet(StatusRequest::success);
        }
    } catch (const std::exception& e) {
        JsonRead::console(QStringLiteral("❌ units of item %1: %2").arg(itemId.toString(), QString::fromUtf8(e.what())));
        m_itemUnits.clear();
        setStatusQuiet(StatusRequest::failure);
    }
    // A selection made for the previous item would not belong to the new list, so it is reset on
    // failure too.
    m_selectedUnit.reset();
    Q_EMIT changed();
}

void LocalAddItemsControllerImp::getAddonsForItemLocal(const QVariant& itemId) {
    setStatus(StatusRequest::loading);
    try {
        const std::optional<QVariantMap> item = m_itemsData.getAddonsForItem(itemId);
        if (!item) {
            m_itemAddons.clear();
            setStatusQuiet(StatusRequest::failure);
        } else {
            m_itemAddons = loadedItemRows<ItemAddons>(*item, QStringLiteral("addons"));
            setStatusQuiet(StatusRequest::success);
        }
    } catch (const std::exception& e) {
        JsonRead::console(QStringLiteral("❌ add-ons of item %1: %2").arg(itemId.toString(), QString::fromUtf8(e.what())));
        m_itemAddons.clear();
        setStatusQuiet(StatusRequest::failure);
    }
    // An invalid QVariant stands for no selection.
    m_selectedAddons = QVariant();
    Q_EMIT changed();
}

// Unlike the single loaders, this sets success whenever nothing throws, even if both lists are
// empty.
void LocalAddItemsControllerImp::getUnitsAndAddonsForItemLocal(const QVariant& itemId) {
    // Read at once: no loading state to show in between.
    try {
        LocalItemsData::UnitsAndAddons rows = m_itemsData.getUnitsAndAddonsForItem(itemId);
        // Wrapped in a map so that the same row reader serves both lists.
        const QVariantMap lists{{QStringLiteral("units"), std::move(rows.units)},
                                {QStringLiteral("addons"), std::move(rows.addons)}};
        m_itemUnits = loadedItemRows<ItemUnit>(lists, QStringLiteral("units"));
        m_itemAddons = loadedItemRows<ItemAddons>(lists, QStringLiteral("addons"));
        setStatusQuiet(StatusRequest::success);
    } catch (const std::exception& e) {
        JsonRead::console(
            QStringLiteral("❌ units and add-ons of item %1: %2").arg(itemId.toString(), QString::fromUtf8(e.what())));
        // Both lists are cleared together: if the add-ons fail to convert after the units were
        // set, the units must not remain alone.
        m_itemUnits.clear();
        m_itemAddons.clear();
        setStatusQuiet(StatusRequest::failure);
    }
    m_selectedUnit.reset();
    m_selectedAddons = QVariant();
    Q_EMIT changed();
}
