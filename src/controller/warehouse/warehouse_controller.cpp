/*
 * Runs the warehouse page: it reads branches, departments, items, vouchers and stock counts from
 * one WarehouseStore, keeps the narrowed copies the page shows, and carries out adds, edits and
 * deletes. A load is a chain of callbacks, where the answer of one read starts the next and the
 * statistics come last, once the lists they count are there. Filters and search work on the loaded
 * lists in memory and don't ask the store again. A write first sets the loading status, then its
 * answer shows a message and, on success, reads the lists again. The page learns of new state
 * through changed(), while separate signals ask it to open and close dialogs.
 */
#include "controller/warehouse/warehouse_controller.h"

#include "controller/branches/no_branch_warning.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/class/navigator.h"
#include "core/constant/kit_palette.h"
#include "core/localization/my_translation.h"
#include "core/services/permission_service.h"
#include "core/services/sqlite/sql_runner.h"
#include "core/shared/main_layout_actions.h"
#include "data/data_source/local/warehouse/local_warehouse_data.h"
#include "data/services/branch_manager.h"

#include <utility>

WarehouseController::WarehouseController(std::unique_ptr<WarehouseStore> store, QObject* parent)
    : Controller(parent), m_store(std::move(store)) {
    // Same preset as in showAddCategoryDialog(), so an icon name is there even before that dialog
    // was opened.
    iconController.setText(QStringLiteral("category"));
}

void WarehouseController::onInit() {
    // A store without branches has nothing to prepare and loads at once. With branches the load
    // waits for ensureBranchesInitialized(), because the reads pass selectedBranchId() to the
    // store. A failed branch check doesn't hold back the load: the dialog is requested and
    // loadAllData() still runs.
    if (!m_store->branches()) {
        loadAllData();
        return;
    }
    m_branches.ensureBranchesInitialized([this] {
        checkBranchAvailability();
        loadAllData();
    });
}

// Only the branch choice is checked again here; the loaded lists, filters and status stay as they
// were.
void WarehouseController::onRevisit() {
    if (m_store->branches()) m_branches.ensureBranchesInitialized([this] { checkBranchAvailability(); });
}

// The branch list is read only on this path. The reload after a write goes straight to
// refreshData() and keeps the branches already loaded. done may be empty; refreshData() tests it
// before the call.
void WarehouseController::loadAllData(std::function<void()> done) {
    getBranches([this, done] { refreshData(done); });
}

// The reads run one after another, not side by side. Each step calls the next one even when its
// own read failed, so the chain still reaches calculateStatistics() and done; a step that returned
// without calling next would leave both undone. Statistics must stay last, as they count the
// items, departments and vouchers just read.
void WarehouseController::refreshData(std::function<void()> done) {
    getCategories([this, done] {
        getData([this, done] {
            getTransactions([this, done] {
                getInventoryReports([this, done] {
                    calculateStatistics();
                    emit changed();
                    if (done) done();
                });
            });
        });
    });
}

// A list that could not be read stands empty; only the items' say how the load went.
void WarehouseController::getBranches(std::function<void()> next) {
    // Emptied before the request, so a failed answer leaves no rows of an earlier load behind.
    m_branchList.clear();
    m_store->branchList({this, [this, next](StoreAnswer<QList<BranchesModel>> a) {
                             if (a.ok()) m_branchList = std::move(a.value);
                             emit changed();
                             next();
                         }});
}

void WarehouseController::getCategories(std::function<void()> next) {
    m_categories.clear();
    m_store->departments(m_branches.selectedBranchId(),
                         {this, [this, next](StoreAnswer<QList<WarehouseCategoryModel>> a) {
                              if (a.ok()) m_categories = std::move(a.value);
                              emit changed();
                              next();
                          }});
}

// The one read that drives m_statusRequest: loading before the request, the answer's status after
// it. The filter choices survive a reload, since rebuildItemFilters() applies them to the new
// rows.
void WarehouseController::getData(std::function<void()> next) {
    m_items.clear();
    setStatus(StatusRequest::loading);
    m_store->items(m_branches.selectedBranchId(), {this, [this, next](StoreAnswer<QList<WarehouseItemModel>> a) {
                                                       if (a.ok()) m_items = std::move(a.value);
                                                       // Set directly and not through setStatus():
                                                       // rebuildItemFilters() ends in search(), which emits
                                                       // changed(), so the page hears of the new status and
                                                       // the new rows together.
                                                       m_statusRequest = a.status();
                                                       rebuildItemFilters();
                                                       next();
                                                   }});
}

void WarehouseController::getTransactions(std::function<void()> next) {
    m_transactions.clear();
    m_store->vouchers(m_branches.selectedBranchId(),
                      {this, [this, next](StoreAnswer<QList<WarehouseTransactionModel>> a) {
                           if (a.ok()) m_transactions = std::move(a.value);
                           // Has to run before changed(), as it sends no signal itself and the
                           // filtered vouchers would still be those of the earlier read.
                           rebuildVoucherFilters();
                           emit changed();
                           next();
                       }});
}

void WarehouseController::getInventoryReports(std::function<void()> next) {
    // Unlike the other lists, the old reports stay in place until the answer comes; a failure then
    // replaces them with an empty list. The flag is set without a signal, so the page sees it only
    // if something else emits changed() meanwhile.
    m_isLoadingReports = true;
    m_store->counts(m_branches.selectedBranchId(), {this, [this, next](StoreAnswer<QList<InventoryReportModel>> a) {
                                                        m_inventoryReports = a.ok() ? std::move(a.value)
                                                                                    : QList<InventoryReportModel>();
                                                        m_isLoadingReports = false;
                                                        emit changed();
                                                        next();
                                                    }});
}

// Narrows what is already loaded. It is separate from m_branches.selectedBranchId(), which decides
// what the store is asked for. No value and an empty text both mean all branches. The statistics
// don't follow this choice, as they are counted from the unfiltered lists.
void WarehouseController::filterByBranch(const std::optional<QString>& branchId) {
    m_selectedBranchFilter = branchId;
    rebuildItemFilters();
    rebuildVoucherFilters();
    emit changed();
}

// Does nothing when a branch is selected. Otherwise the dialog's answer is ignored: whatever it
// is, warehouse users go to the login page and others to the online home.
void WarehouseController::checkBranchAvailability() {
    if (BranchManager::hasSelectedBranch()) return;
    const bool warehouseUser = PermissionService::isWarehouse();
    const DialogPresenter::Request r = NoBranchWarning::request(QStringLiteral("warehouseNoBranch"), !warehouseUser);
    DialogPresenter::get()->show(r, [](bool) {
        // Read again: the answer may come after the session changed.
        const bool warehouse = PermissionService::isWarehouse();
        if (Navigator* nav = Navigator::get())
            nav->offAllNamed(warehouse ? QStringLiteral("/systemLogin") : QStringLiteral("/onlineHome"));
    });
}

void WarehouseController::showLogoutDialog() {
    MainLayoutActions::askSignOut({QStringLiteral("id"), QStringLiteral("userName"), QStringLiteral("name"),
                                   QStringLiteral("userType"), QStringLiteral("branch_id"),
                                   QStringLiteral("local_step"), QStringLiteral("online_step")});
}

// An empty refusal means adding is allowed; any other text is shown to the user as it stands. Both
// add dialogs ask this after their field checks and before they close, so a refusal leaves the
// dialog open with what was typed. Editing and deleting don't ask it.
bool WarehouseController::readyToAdd() {
    const QString why = m_store->addRefusal();
    if (why.isEmpty()) return true;
    CustomDefaultDialogs::error(txt("105"), why);
    return false;
}

// Common last step of the department and item writes. The message is shown first, then a
// successful write reloads the lists, so it doesn't wait for the reads.
void WarehouseController::afterWrite(const StoreAnswer<>& answer, const QString& successMessage,
                                     const QString& fallbackKey) {
    showWriteResult(answer.ok(), successMessage, answer.message, fallbackKey);
    if (!answer.ok()) {
        // Ends the loading status the caller set before the write. The lists are not read again,
        // since a refused write gives no new rows to show.
        setStatus(StatusRequest::none);
        return;
    }
    // getData() overwrites the status during this chain, so the return to none has to wait for its
    // end; set earlier, it would be replaced.
    refreshData([this] {
        // A reload that failed keeps its failure on screen.
        if (m_statusRequest != StatusRequest::failure) setStatus(StatusRequest::none);
    });
}

void WarehouseController::addCategory(const QString& color) {
    setStatus(StatusRequest::loading);
    m_store->addDepartment(categoryFields(color), {this, [this](const StoreAnswer<>& a) {
                                                       afterWrite(a, txt("1547"), QStringLiteral("1548"));
                                                   }});
}

// The names are read from the text controllers at the moment of the call, so they must still hold
// what the user typed.
void WarehouseController::addItem(const QString& categoryId) {
    setStatus(StatusRequest::loading);
    // The first field, the id, stays empty because the item has none yet; updateItem() fills the
    // same field to say which item to change.
    const WarehouseItemInput item{{}, itemNameArController.text(), itemNameEnController.text(), categoryId};
    // The answer carries a text that the store itself turns into the success words. afterWrite()
    // takes an answer without a value, hence the conversion through as().
    m_store->addItem(item, {this, [this](const StoreAnswer<QString>& a) {
                                afterWrite(a.as(std::monostate{}), m_store->addedItemWords(a.value),
                                           QStringLiteral("238"));
                            }});
}

// done(true) comes only after the reports were read again, so the caller finds the refreshed list.
// It tells that the count was saved, not that the reread succeeded, because getInventoryReports()
// goes on after a failure too. If saving fails with a message, that message is thrown as
// SqlRunner::Error and done is not called; without a message the caller gets done(false).
void WarehouseController::saveInventoryReport(const QList<WarehouseItemModel>& items, const QString& notes,
                                              std::function<void(bool)> done) {
    m_store->saveCount(inventoryLines(items), notes, {this, [this, done](const StoreAnswer<>& a) {
                                                          if (a.ok()) {
                                                              getInventoryReports([done] {
                                                                  if (done) done(true);
                                                              });
                                                              return;
                                                          }
                                                          m_isLoadingReports = false;
                                                          if (!a.message.isEmpty()) throw SqlRunner::Error(a.message);
                                                          if (done) done(false);
                                                      }});
}

// The lines go straight to the caller and are not kept here. A failed read arrives as an empty
// list, the same as a count without lines.
void WarehouseController::loadReportItems(qint64 reportId, std::function<void(QList<InventoryReportItemModel>)> done) {
    m_store->countLines(reportId, {this, [done](StoreAnswer<QList<InventoryReportItemModel>> a) {
                                       if (done) done(a.ok() ? std::move(a.value) : QList<InventoryReportItemModel>());
                                   }});
}

// Only the reports are read again, which is enough because no statistic is counted from them. A
// failure without a message ends silently.
void WarehouseController::deleteInventoryReport(qint64 reportId) {
    m_store->deleteCount(reportId, {this, [this](const StoreAnswer<>& a) {
                                        if (!a.ok()) {
                                            if (!a.message.isEmpty()) CustomDefaultDialogs::error(txt("105"), a.message);
                                            return;
                                        }
                                        // The success words wait for the reread, so the list is
                                        // already renewed when they appear. They are picked here
                                        // by language, with English for anything but Arabic.
                                        getInventoryReports([] {
                                            const bool arabic = MyTranslation::currentLanguage() == QLatin1String("ar");
                                            CustomDefaultDialogs::success(
                                                QString(), arabic ? QStringLiteral("تم حذف تقرير الجرد")
                                                                  : QStringLiteral("Inventory report deleted"));
                                        });
                                    }});
}

void WarehouseController::setStatus(StatusRequest status) {
    m_statusRequest = status;
    emit changed();
}

// Narrowing has two stages: branch and department cut m_items down to m_preSearchItems, then
// search() cuts that down to m_filteredItems. With 5 items, 3 of them in the chosen branch and 1
// of those holding the typed text, the lists hold 3 and 1; clearing the text brings back the 3
// without a new pass over m_items. Both paths end in search(), which keeps the typed text in force
// and emits changed().
void WarehouseController::rebuildItemFilters() {
    const std::optional<QString>& branch = m_selectedBranchFilter;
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
            // An item without either department name can't match a chosen department, so it is
            // left out before a display name is asked for.
            if (!item.categoryNameAr && !item.categoryNameEn) continue;
            // The choice is compared with the display name, so callers of filterByCategory() must
            // pass that name and not a department id.
            if (item.categoryDisplayName() != *m_selectedCategory) continue;
        }
        m_preSearchItems.append(item);
    }
    m_filteredItems = m_preSearchItems;
    search(searchController.text());
}

// Starts from m_preSearchItems and not from the last result, so shortening the text from "ab" to
// "a" brings rows back. Both sides are lowercased, which makes case irrelevant. The text is not
// trimmed: a single space finds the items with a space in one of the searched fields.
void WarehouseController::search(const QString& text) {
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

// The voucher counterpart of rebuildItemFilters(), by branch and type, without a search stage. It
// sends no signal, so whoever calls it must emit changed() afterwards.
void WarehouseController::rebuildVoucherFilters() {
    const std::optional<QString>& branch = m_selectedBranchFilter;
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

// Needs no signal of its own, since rebuildItemFilters() emits changed() by way of search().
// Vouchers have no department filter and are left alone.
void WarehouseController::filterByCategory(const std::optional<QString>& name) {
    m_selectedCategory = name;
    rebuildItemFilters();
}

void WarehouseController::filterByTransactionType(const std::optional<QString>& type) {
    m_selectedTransactionType = type;
    rebuildVoucherFilters();
    emit changed();
}

void WarehouseController::resetFilters() {
    m_selectedBranchFilter.reset();
    m_selectedCategory.reset();
    m_selectedTransactionType.reset();
    // Must come before rebuildItemFilters(), which reads this text; cleared later, the old search
    // would still narrow the items.
    searchController.clear();
    rebuildItemFilters();
    rebuildVoucherFilters();
    emit changed();
}

// Day, month and year without leading zeros: 5 March 2024 gives "5/3/2024". An invalid date gives
// "0/0/0", because QDate answers 0 for its parts.
QString WarehouseController::formatDate(const QDateTime& value) {
    const QDate d = value.date();
    return QStringLiteral("%1/%2/%3").arg(d.day()).arg(d.month()).arg(d.year());
}

// Counts the lists as loaded, before any filter or search, so the figures change with a reload and
// not with the user's choices.
void WarehouseController::calculateStatistics() {
    m_totalItems = int(m_items.size());
    m_totalCategories = int(m_categories.size());
    // Set back to 0 because this runs again after each reload and would otherwise add to the old
    // sums. Vouchers "in" 10, "in" 5 and "out" 4 give 15 and 4; a voucher of another type goes
    // into neither.
    m_totalIn = 0;
    m_totalOut = 0;
    for (const WarehouseTransactionModel& t : std::as_const(m_transactions)) {
        if (t.type == QLatin1String("in")) m_totalIn += t.totalQuantity();
        else if (t.type == QLatin1String("out")) m_totalOut += t.totalQuantity();
    }
    m_lowStockCount = 0;
    m_outOfStockCount = 0;
    for (const WarehouseItemModel& item : std::as_const(m_items)) {
        // This test and the one for 0 are independent, so whether an item at 0 also counts as low
        // is up to isLowStock().
        if (LocalWarehouseData::isLowStock(item.currentStock)) ++m_lowStockCount;
        // Only an exact 0 is out here; a negative stock counts in neither figure.
        if (item.currentStock == 0) ++m_outOfStockCount;
    }
}

// Built once, at the first call, and then handed out by reference.
const QStringList& WarehouseController::colorPalette() {
    static const QStringList palette = {KitPalette::hex(KitPalette::Material::red500), KitPalette::hex(KitPalette::Material::pink500), KitPalette::hex(KitPalette::Material::purple500), KitPalette::hex(KitPalette::Material::deepPurple500), KitPalette::hex(KitPalette::Material::indigo500), KitPalette::hex(KitPalette::Material::blue500),
                                        KitPalette::hex(KitPalette::Material::lightBlue500), KitPalette::hex(KitPalette::Material::cyan500), KitPalette::hex(KitPalette::Material::teal500), KitPalette::hex(KitPalette::Material::green500), KitPalette::hex(KitPalette::Material::lightGreen500), KitPalette::hex(KitPalette::Material::lime500),
                                        KitPalette::hex(KitPalette::Material::yellow500), KitPalette::hex(KitPalette::Material::amber500), KitPalette::hex(KitPalette::Material::orange500), KitPalette::hex(KitPalette::Material::deepOrange500)};
    return palette;
}

const QStringList& WarehouseController::iconNames() {
    static const QStringList names = {"category",   "apple", "leaf",         "grain",      "water_drop",    "inventory",
                                      "local_drink", "egg",   "lunch_dining", "restaurant", "bakery_dining", "icecream"};
    return names;
}

// The controllers outlive the dialog, so the last entry is wiped before the page is told to open
// it. The icon gets a preset instead of an empty text, as saveCategoryDialog() doesn't check it.
void WarehouseController::showAddCategoryDialog() {
    categoryNameArController.clear();
    categoryNameEnController.clear();
    prefixController.clear();
    iconController.setText(QStringLiteral("category"));
    emit addCategoryDialogRequested();
}

// True means the write was started, not that it succeeded; the outcome is shown later by
// afterWrite(). False leaves the dialog open. The prefix must have exactly 3 characters: "ab" is
// refused, while "abc" passes and goes to the store as "ABC".
bool WarehouseController::saveCategoryDialog(const QString& color) {
    // Nothing is trimmed: spaces count as typed.
    if (categoryNameArController.text().isEmpty() || categoryNameEnController.text().isEmpty() ||
        prefixController.text().size() != 3) {
        CustomDefaultDialogs::error(txt("105"), txt("1558"));
        return false;
    }
    if (!readyToAdd()) return false;
    // addCategory() reads the text controllers after this signal, so a slot that cleared them at
    // once on closing would send empty names to the store.
    emit dialogCloseRequested();
    addCategory(color);
    return true;
}

// Upper case is applied only to the value sent; the text in the dialog's controller keeps its
// typed form.
WarehouseDepartmentInput WarehouseController::categoryFields(const QString& color) const {
    return {categoryNameArController.text(), categoryNameEnController.text(), prefixController.text().toUpper(), color,
            iconController.text()};
}

// The add and edit dialogs share these two controllers; without the clearing, the names of the
// last edited item would show up in a new one.
void WarehouseController::showAddItemDialog() {
    itemNameArController.clear();
    itemNameEnController.clear();
    emit addItemDialogRequested();
}

bool WarehouseController::saveAddItemDialog(const std::optional<QString>& categoryId) {
    // No value means that no department was chosen. The test also guards the *categoryId further
    // down.
    if (!categoryId || itemNameArController.text().isEmpty() || itemNameEnController.text().isEmpty()) {
        CustomDefaultDialogs::error(txt("105"), txt("1564"));
        return false;
    }
    if (!readyToAdd()) return false;
    emit dialogCloseRequested();
    addItem(*categoryId);
    return true;
}

// Keeps its own copy of the item, independent of m_items, which a reload replaces. The names are
// filled in before the signal, so the dialog opens with them.
void WarehouseController::showEditItemDialog(const WarehouseItemModel& item) {
    m_editedItem = item;
    itemNameArController.setText(item.nameAr);
    itemNameEnController.setText(item.nameEn);
    emit editItemDialogRequested();
}

bool WarehouseController::saveEditItemDialog(const WarehouseItemModel& item,
                                                 const std::optional<QString>& categoryId) {
    // The missing department has to be caught here because updateItem() takes a plain text; that
    // method then refuses an empty one with a message of its own.
    if (!categoryId || itemNameArController.text().isEmpty() || itemNameEnController.text().isEmpty()) {
        CustomDefaultDialogs::error(txt("105"), txt("1564"));
        return false;
    }
    return updateItem(item, *categoryId);
}

// As with the add dialogs, true tells only that the write was sent.
bool WarehouseController::updateItem(const WarehouseItemModel& item, const QString& categoryId) {
    if (itemNameEnController.text().isEmpty() || itemNameArController.text().isEmpty() || categoryId.isEmpty()) {
        CustomDefaultDialogs::error(txt("105"), txt("1567"));
        return false;
    }
    emit dialogCloseRequested();
    setStatus(StatusRequest::loading);
    // Of the passed item only the id is used; the names come from the controllers and the
    // department from the argument. Code and stock are not part of what is sent.
    const WarehouseItemInput edited{item.id.value_or(QString()), itemNameArController.text(),
                                    itemNameEnController.text(), categoryId};
    m_store->updateItem(edited, {this, [this](const StoreAnswer<>& a) { afterWrite(a, txt("538"), QStringLiteral("1568")); }});
    return true;
}

// The id is captured by value, since the answer comes after this method may have returned. The
// loading status is set only on "yes", so a "no" changes nothing.
void WarehouseController::deleteItem(const QString& id) {
    DialogPresenter::confirm(txt("125"), txt("1569"), txt("34"), txt("141"),
                             [this, id](bool yes) {
                                 if (!yes) return;
                                 setStatus(StatusRequest::loading);
                                 m_store->deleteItem(id, {this, [this](const StoreAnswer<>& a) {
                                                              afterWrite(a, txt("265"), QStringLiteral("1570"));
                                                          }});
                             },
                             QStringLiteral("warehouseDeleteItem"));
}

// Returns a copy, which stays valid when a reload replaces m_categories; no value when no
// department has this id.
std::optional<WarehouseCategoryModel> WarehouseController::categoryById(const QString& id) const {
    for (const WarehouseCategoryModel& c : std::as_const(m_categories))
        if (c.id == id) return c;
    return std::nullopt;
}

// Turns the items into the lines of a count, with the stock each one holds at this moment as
// "stock_at_report". Nothing is left out, not even an item at 0. A missing id or department name
// becomes an empty text, so the keys are the same in each line.
QVariantList WarehouseController::inventoryLines(const QList<WarehouseItemModel>& items) {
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

// The two texts differ in kind: successMessage is already translated, while fallbackKey is a
// translation key, looked up only when the store gave no message. A message from the store is
// shown unchanged and wins over the fallback.
void WarehouseController::showWriteResult(bool ok, const QString& successMessage, const QString& message,
                                              const QString& fallbackKey) {
    if (ok) CustomDefaultDialogs::success(txt("24"), successMessage);
    else CustomDefaultDialogs::error(txt("105"), message.isEmpty() ? txt(fallbackKey) : message);
}
