/*
 * Narrows the loaded lists to what the page shows, counts the dashboard figures, and checks dialog
 * input before a write goes to the virtual methods. Items pass two stages: branch and department
 * cut m_items to m_preSearchItems, then the search text cuts that to m_filteredItems. Vouchers
 * pass one stage, by branch and type. The full lists are left untouched, so a filter can be
 * loosened without a reload, but after they are refilled both rebuilds and calculateStatistics
 * must run again. Dialog text lives in the shared text controllers from the show method until the
 * write has read it.
 */
#include "controller/warehouse/warehouse_controller_base.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/localization/my_translation.h"
#include "data/data_source/local/warehouse/local_warehouse_data.h"

#include <utility>
#include "core/constant/kit_palette.h"

WarehouseControllerBase::WarehouseControllerBase(QObject* parent) : Controller(parent) {
    iconController.setText(QStringLiteral("category"));
}

// Emits even when the status is unchanged, so a call also serves as a plain repaint request.
void WarehouseControllerBase::setStatus(StatusRequest status) {
    m_statusRequest = status;
    emit changed();
}

// Ends in search() on both paths, which applies the typed text again and emits changed; callers
// need no emit of their own for items.
void WarehouseControllerBase::rebuildItemFilters() {
    const std::optional<QString> branch = branchFilter();
    if ((!branch || branch->isEmpty()) && (!m_selectedCategory || m_selectedCategory->isEmpty())) {
        m_preSearchItems = m_items;  // shared, not copied
        m_filteredItems = m_preSearchItems;
        search(searchController.text());
        return;
    }
    m_preSearchItems.clear();
    for (const WarehouseItemModel& item : std::as_const(m_items)) {
        if (branch && !branch->isEmpty() && item.branchId != *branch) continue;
        if (m_selectedCategory && !m_selectedCategory->isEmpty()) {
            // An item with neither department name is dropped here, before a display name is asked
            // of it.
            if (!item.categoryNameAr && !item.categoryNameEn) continue;
            if (item.categoryDisplayName() != *m_selectedCategory) continue;
        }
        m_preSearchItems.append(item);
    }
    m_filteredItems = m_preSearchItems;
    search(searchController.text());
}

// Starts from m_preSearchItems rather than the last result, so deleting a letter brings items
// back. The match is a case-blind substring: "AP" finds the code "xap01". The text is not stored
// here; rebuildItemFilters reads it again from searchController.
void WarehouseControllerBase::search(const QString& text) {
    if (text.isEmpty()) {
        m_filteredItems = m_preSearchItems;
    } else {
        const QString needle = text.toLower();
        m_filteredItems.clear();
        for (const WarehouseItemModel& item : std::as_const(m_preSearchItems)) {
            // The department's English name is not searched.
            if (item.nameAr.toLower().contains(needle) || item.nameEn.toLower().contains(needle) ||
                item.code.toLower().contains(needle) ||
                (item.categoryNameAr && item.categoryNameAr->toLower().contains(needle)))
                m_filteredItems.append(item);
        }
    }
    emit changed();
}

// Unlike the item rebuild this emits nothing, so the caller has to emit changed once it is done.
// Branch and type must both match: with type "in" chosen, an "out" voucher of the right branch is
// still left out.
void WarehouseControllerBase::rebuildVoucherFilters() {
    const std::optional<QString> branch = branchFilter();
    const bool byBranch = branch && !branch->isEmpty();
    const bool byType = m_selectedTransactionType && !m_selectedTransactionType->isEmpty();
    if (!byBranch && !byType) {
        m_filteredTransactions = m_transactions;  // shared, not copied
        return;
    }
    m_filteredTransactions.clear();
    for (const WarehouseTransactionModel& t : std::as_const(m_transactions)) {
        if (branch && !branch->isEmpty() && t.branchId != *branch) continue;
        if (m_selectedTransactionType && !m_selectedTransactionType->isEmpty() && t.type != *m_selectedTransactionType)
            continue;
        m_filteredTransactions.append(t);
    }
}

void WarehouseControllerBase::filterByCategory(const std::optional<QString>& name) {
    // An absent or empty name lifts the department filter; the repaint comes from the search at
    // the end of the rebuild.
    m_selectedCategory = name;
    rebuildItemFilters();
}

void WarehouseControllerBase::filterByTransactionType(const std::optional<QString>& type) {
    m_selectedTransactionType = type;
    rebuildVoucherFilters();
    emit changed();
}

void WarehouseControllerBase::resetFilters() {
    m_selectedCategory.reset();
    m_selectedTransactionType.reset();
    // Must be emptied before the item rebuild, which reads this text again and would otherwise
    // keep the old search in force.
    searchController.clear();
    rebuildItemFilters();
    rebuildVoucherFilters();
    // The item rebuild has already emitted, but before the vouchers were rebuilt; this second
    // signal shows them.
    emit changed();
}

// An invalid date gives 0/0/0, since QDate answers 0 for each part.
QString WarehouseControllerBase::formatDate(const QDateTime& value) {
    const QDate d = value.date();
    return QStringLiteral("%1/%2/%3").arg(d.day()).arg(d.month()).arg(d.year());
}

// Counts over the full lists, so filters and search leave the figures alone. It emits nothing; the
// caller announces the new values.
void WarehouseControllerBase::calculateStatistics() {
    m_totalItems = int(m_items.size());
    m_totalCategories = int(m_categories.size());
    // Sums restart at zero, so a second run does not add to the first. Vouchers in of 5 and 3 and
    // one out of 2 give 8 and 2; another type counts in neither sum.
    m_totalIn = 0;
    m_totalOut = 0;
    for (const WarehouseTransactionModel& t : std::as_const(m_transactions)) {
        if (t.type == QLatin1String("in")) m_totalIn += t.totalQuantity();
        else if (t.type == QLatin1String("out")) m_totalOut += t.totalQuantity();
    }
    m_lowStockCount = 0;
    m_outOfStockCount = 0;
    for (const WarehouseItemModel& item : std::as_const(m_items)) {
        if (LocalWarehouseData::isLowStock(item.currentStock)) ++m_lowStockCount;
        // Only an exact 0 is out here; a negative stock counts in neither figure.
        if (item.currentStock == 0) ++m_outOfStockCount;
    }
}

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid.
const QStringList& WarehouseControllerBase::colorPalette() {
    static const QStringList palette = {KitPalette::hex(KitPalette::Material::red500), KitPalette::hex(KitPalette::Material::pink500), KitPalette::hex(KitPalette::Material::purple500), KitPalette::hex(KitPalette::Material::deepPurple500), KitPalette::hex(KitPalette::Material::indigo500), KitPalette::hex(KitPalette::Material::blue500),
                                        KitPalette::hex(KitPalette::Material::lightBlue500), KitPalette::hex(KitPalette::Material::cyan500), KitPalette::hex(KitPalette::Material::teal500), KitPalette::hex(KitPalette::Material::green500), KitPalette::hex(KitPalette::Material::lightGreen500), KitPalette::hex(KitPalette::Material::lime500),
                                        KitPalette::hex(KitPalette::Material::yellow500), KitPalette::hex(KitPalette::Material::amber500), KitPalette::hex(KitPalette::Material::orange500), KitPalette::hex(KitPalette::Material::deepOrange500)};
    return palette;
}

const QStringList& WarehouseControllerBase::iconNames() {
    static const QStringList names = {"category",   "apple", "leaf",         "grain",      "water_drop",    "inventory",
                                      "local_drink", "egg",   "lunch_dining", "restaurant", "bakery_dining", "icecream"};
    return names;
}

// The fields are reset before the signal, so a dialog opened by it does not start with the last
// department's text.
void WarehouseControllerBase::showAddCategoryDialog() {
    categoryNameArController.clear();
    categoryNameEnController.clear();
    prefixController.clear();
    iconController.setText(QStringLiteral("category"));
    emit addCategoryDialogRequested();
}

// The order matters: field checks, then readyToAdd, then the close signal, then the write. A
// refusal at either check leaves the dialog open with its text. True means the input was handed
// on, not that it was saved. The prefix needs exactly three characters, so "ab " passes and "ab"
// does not.
bool WarehouseControllerBase::saveCategoryDialog(const QString& color) {
    // Nothing is trimmed: spaces count as typed.
    if (categoryNameArController.text().isEmpty() || categoryNameEnController.text().isEmpty() ||
        prefixController.text().size() != 3) {
        CustomDefaultDialogs::error(txt("105"), txt("1558"));
        return false;
    }
    if (!readyToAdd()) return false;
    emit dialogCloseRequested();
    addCategory(color);
    return true;
}

// Reads the text controllers at the time of the call, so they must still hold the dialog's input
// after it has closed. A prefix "abc" goes out as "ABC".
QVariantMap WarehouseControllerBase::categoryFields(const QString& color) const {
    return {{QStringLiteral("name_ar"), categoryNameArController.text()},
            {QStringLiteral("name_en"), categoryNameEnController.text()},
            {QStringLiteral("prefix"), prefixController.text().toUpper()},
            {QStringLiteral("color"), color},
            {QStringLiteral("icon"), iconController.text()}};
}

void WarehouseControllerBase::showAddItemDialog() {
    itemNameArController.clear();
    itemNameEnController.clear();
    emit addItemDialogRequested();
}

bool WarehouseControllerBase::saveAddItemDialog(const std::optional<QString>& categoryId) {
    // An absent categoryId means no department was chosen; returning here is what allows the
    // dereference below.
    if (!categoryId || itemNameArController.text().isEmpty() || itemNameEnController.text().isEmpty()) {
        CustomDefaultDialogs::error(txt("105"), txt("1564"));
        return false;
    }
    if (!readyToAdd()) return false;
    emit dialogCloseRequested();
    addItem(*categoryId);
    return true;
}

void WarehouseControllerBase::showEditItemDialog(const WarehouseItemModel& item) {
    // Set before the signal, so the page can read editedItem() while it builds the dialog. The
    // name fields are the ones the add dialog uses, hence they are overwritten here.
    m_editedItem = item;
    itemNameArController.setText(item.nameAr);
    itemNameEnController.setText(item.nameEn);
    emit editItemDialogRequested();
}

// readyToAdd is not asked, as it guards adds only. An absent department is refused here, an empty
// id in updateItem with its own message.
bool WarehouseControllerBase::saveEditItemDialog(const WarehouseItemModel& item,
                                                 const std::optional<QString>& categoryId) {
    if (!categoryId || itemNameArController.text().isEmpty() || itemNameEnController.text().isEmpty()) {
        CustomDefaultDialogs::error(txt("105"), txt("1564"));
        return false;
    }
    return updateItem(item, *categoryId);
}

bool WarehouseControllerBase::updateItem(const WarehouseItemModel& item, const QString& categoryId) {
    if (itemNameEnController.text().isEmpty() || itemNameArController.text().isEmpty() || categoryId.isEmpty()) {
        CustomDefaultDialogs::error(txt("105"), txt("1567"));
        return false;
    }
    emit dialogCloseRequested();
    // Nothing in this method ends the loading state; performUpdateItem has to see to that, on
    // failure as well.
    setStatus(StatusRequest::loading);
    // The two data sources name the id field differently; the other keys are the same for both.
    const QString idKey = isOnline() ? QStringLiteral("item_id") : QStringLiteral("id");
    performUpdateItem({{idKey, item.id.value_or(QString())},
                       {QStringLiteral("name_ar"), itemNameArController.text()},
                       {QStringLiteral("name_en"), itemNameEnController.text()},
                       {QStringLiteral("category_id"), categoryId}});
    return true;
}

void WarehouseControllerBase::deleteItem(const QString& id) {
    // The answer arrives in a callback, so the id is captured by value and does not depend on the
    // caller's string. Declining changes neither status nor lists.
    DialogPresenter::confirm(txt("125"), txt("1569"), txt("34"), txt("141"),
                             [this, id](bool yes) {
                                 if (!yes) return;
                                 setStatus(StatusRequest::loading);
                                 performDeleteItem(id);
                             },
                             QStringLiteral("warehouseDeleteItem"));
}

// Returns a copy, which stays usable after the departments are reloaded.
std::optional<WarehouseCategoryModel> WarehouseControllerBase::categoryById(const QString& id) const {
    for (const WarehouseCategoryModel& c : std::as_const(m_categories))
        if (c.id == id) return c;
    return std::nullopt;
}

// Copies each item's stock as it stands at the call into stock_at_report. Lines keep the order
// given, and an absent id or department name becomes an empty string.
QVariantList WarehouseControllerBase::inventoryLines(const QList<WarehouseItemModel>& items) {
    QVariantList lines;
    for (const WarehouseItemModel& item : items)
        lines.append(QVariantMap{{QStringLiteral("id"), item.id.value_or(QString())},
                                 {QStringLiteral("code"), item.code},
                                 {QStringLiteral("name_ar"), item.nameAr},
                                 {QStringLiteral("name_en"), item.nameEn},
                                 {QStringLiteral("category_name_ar"), item.categoryNameAr.value_or(QString())},
                                 {QStringLiteral("category_name_en"), item.categoryNameEn.value_or(QString())},
                                 {QStringLiteral("stock_at_report"), item.currentStock}});
    return lines;
}

// successMessage and message are shown as they come, while fallbackKey is a translation key,
// looked up only when a failure brings no message.
void WarehouseControllerBase::showWriteResult(bool ok, const QString& successMessage, const QString& message,
                                              const QString& fallbackKey) {
    if (ok) CustomDefaultDialogs::success(txt("24"), successMessage);
    else CustomDefaultDialogs::error(txt("105"), message.isEmpty() ? txt(fallbackKey) : message);
}
