#include "controller/local_controller/items/local_add_items_controller.h"

#include "data/model/json_read.h"

#include <exception>

namespace {

// The rows under key read as records in order; a missing value is an empty
// list, anything else that is no list of maps is refused.
template <typename T>
QList<T> loadedItemRows(const QVariantMap& item, const QString& key) {
    return JsonRead::listOf<T>(item, key, [](const QVariantMap& m) { return T::fromJson(m); }, QList<T>{})
        .value_or(QList<T>{});
}

}  // namespace

void LocalAddItemsControllerImp::setStatus(StatusRequest s) { m_status = s; }

void LocalAddItemsControllerImp::getUnitsForItemLocal(const QVariant& itemId) {
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    try {
        const std::optional<QVariantMap> item = m_itemsData.getUnitsForItem(itemId);
        if (!item) {
            m_itemUnits.clear();
            setStatus(StatusRequest::failure);
        } else {
            m_itemUnits = loadedItemRows<ItemUnit>(*item, QStringLiteral("units"));
            setStatus(StatusRequest::success);
        }
    } catch (const std::exception& e) {
        JsonRead::console(QStringLiteral("❌ units of item %1: %2").arg(itemId.toString(), QString::fromUtf8(e.what())));
        m_itemUnits.clear();
        setStatus(StatusRequest::failure);
    }
    m_selectedUnit.reset();
    Q_EMIT changed();
}

void LocalAddItemsControllerImp::getAddonsForItemLocal(const QVariant& itemId) {
    setStatus(StatusRequest::loading);
    Q_EMIT changed();
    try {
        const std::optional<QVariantMap> item = m_itemsData.getAddonsForItem(itemId);
        if (!item) {
            m_itemAddons.clear();
            setStatus(StatusRequest::failure);
        } else {
            m_itemAddons = loadedItemRows<ItemAddons>(*item, QStringLiteral("addons"));
            setStatus(StatusRequest::success);
        }
    } catch (const std::exception& e) {
        JsonRead::console(QStringLiteral("❌ add-ons of item %1: %2").arg(itemId.toString(), QString::fromUtf8(e.what())));
        m_itemAddons.clear();
        setStatus(StatusRequest::failure);
    }
    m_selectedAddons = QVariant();
    Q_EMIT changed();
}
