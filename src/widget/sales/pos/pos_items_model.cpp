/*
 * Presents the browser's filtered items as a flat list model, reading each value from the browser
 * when a view asks. Since the model holds no rows itself, reload has to be called after the
 * browser's list changes.
 */
#include "widget/sales/pos/pos_items_model.h"

#include "controller/sales/pos_item_browser.h"
#include "core/localization/my_translation.h"

PosItemsModel::PosItemsModel(PosItemBrowser* browser, QObject* parent)
    : QAbstractListModel(parent), m_browser(browser) {}

int PosItemsModel::rowCount(const QModelIndex& parent) const {
    // A flat list has no rows under a valid parent.
    return parent.isValid() || !m_browser ? 0 : m_browser->filteredCount();
}

QVariant PosItemsModel::data(const QModelIndex& index, int role) const {
    // Without a browser rowCount is 0, so this check also guards the use of m_browser below.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const ItemsModel& item = m_browser->filteredAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return translateDatabase(item.itemsNameAr.value_or(QString()), item.itemsNameEn.value_or(QString()));
    case IdRole:
        return item.itemsId.value_or(QString());
    case ImageRole:
        return item.itemsImage.value_or(QString());
    default:
        return {};
    }
}

void PosItemsModel::reload() {
    beginResetModel();
    endResetModel();
}
