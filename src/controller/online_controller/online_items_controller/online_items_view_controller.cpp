/*
 * Loads the online items and keeps the list shown to the user in step with the branch filter, the
 * category filter and the search. Rows are handled by their position in m_items: filters and
 * search produce lists of positions, and showPositions turns these into the visible rows. The
 * search text is indexed by the same positions, so each change of m_items is followed by
 * rebuildSearchText and a higher m_itemsGeneration. Loading waits for the branch state, and a
 * reply is used only if it belongs to the newest load. Adding, editing and deleting pass a
 * permission guard first.
 */
#include "controller/online_controller/online_items_controller/online_items_view_controller.h"

#include "core/class/crud_outcome.h"
#include "core/functions/console_print.h"

#include "core/class/custom_default_dialogs.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/permission_service.h"
#include "data/data_source/remote/crud_access.h"
#include "core/functions/json_read.h"
#include "documents/barcode/barcode_label_printer.h"
#include "data/data_source/remote/items_data/online_items_rows.h"

#include <QJsonArray>
#include <QPointer>
#include <QSet>
#include <algorithm>
#include <numeric>


OnlineItemsViewControllerImp::OnlineItemsViewControllerImp(QObject* parent)
    : Controller(parent), m_labels(new BarcodeLabelPrinter(this)), m_itemsData(sharedCrudOr(this)) {
    // Picks up a load that getData put off: the first changed() after the branches are loaded
    // starts it.
    connect(this, &Controller::changed, this, [this] {
        if (!m_loadAfterBranches || !m_branches.isBranchesLoaded()) return;
        // Cleared before the call, because getData emits changed() itself and would otherwise come
        // back in here and start again.
        m_loadAfterBranches = false;
        getData();
    });
}

void OnlineItemsViewControllerImp::onInit() { getData(); }

QVariantMap OnlineItemsViewControllerImp::loadFields() const {
    QVariantMap f{{QStringLiteral("user_type"), prefs().getString(QStringLiteral("userType"), QStringLiteral("user"))}};
    // The default given to getString serves a missing setting; one stored as an empty text is
    // caught here.
    if (f.value(QStringLiteral("user_type")).toString().isEmpty()) f[QStringLiteral("user_type")] = QStringLiteral("user");
    // A user limited to one branch gets only its items. One who may view all branches sends no
    // "branch_id", and applyBranchFilter narrows the rows locally.
    if (!m_branches.canViewAllBranches() && m_branches.selectedBranchId())
        f.insert(QStringLiteral("branch_id"), *m_branches.selectedBranchId());
    return f;
}

void OnlineItemsViewControllerImp::getData() {
    // Every load waits for the branch state, whatever its outcome: before it
    // the request would not know whether to name the user's branch. The
    // mixin signals changed() when its load has ended.
    if (!m_branches.isBranchesLoaded()) {
        // Set before the branch load starts, so that the changed() which ends it finds the flag.
        // If a load is already running, the flag alone is enough.
        m_loadAfterBranches = true;
        if (!m_branches.isLoadingBranches()) m_branches.ensureBranchesInitialized();
        return;
    }
    m_items.clear();
    // Grows at every change of m_items, so a holder of an older number can tell that its positions
    // no longer apply.
    ++m_itemsGeneration;
    rebuildSearchText();
    m_statusRequest = StatusRequest::loading;
    Q_EMIT changed();
    // If the user refreshes twice, the first reply may arrive last; its number is then no longer
    // the newest and the reply is dropped.
    const quint64 load = m_loads.start();
    m_itemsData.getDataList(loadFields(), this, [this, load](const CrudResult& r) {
        if (!m_loads.isNewest(load)) return;  // a newer load owns the list
        if (!r.isSuccess()) {
            m_statusRequest = r.status;
            Q_EMIT changed();
            return;
        }
        takeItemsReply(r.body);
    });
}

// The items are taken over only if the bytes could be read and the envelope reports success;
// otherwise just the status changes.
void OnlineItemsViewControllerImp::takeItemsReply(const QByteArray& body) {
    // One pass over the reply's bytes gives the envelope and the items.
    CrudListReader::Outcome outcome;
    QList<ItemsModel> items = OnlineItemsRows::fromReply(body, &outcome);
    if (!outcome.ok) {
        Console::print(QStringLiteral("❌ Exception في postData:") + outcome.error);
        m_statusRequest = StatusRequest::serverException;
        Q_EMIT changed();
        return;
    }
    const StatusRequest status = CrudOutcome::ofListReply(outcome.envelope);
    if (status == StatusRequest::success) {
        m_statusRequest = StatusRequest::success;
        m_items = std::move(items);
        ++m_itemsGeneration;
        rebuildSearchText();
        // Emits changed() itself, so the success path needs no signal of its own.
        applyAllFilters();
        return;
    }
    m_statusRequest = status;
    Q_EMIT changed();
}

// Takes items from an array already at hand, with the same steps as a successful reply but without
// touching the status.
void OnlineItemsViewControllerImp::takeItems(const QJsonArray& data) {
    m_items = OnlineItemsRows::fromArray(data);  // a malformed item is skipped, the rest still read
    ++m_itemsGeneration;
    rebuildSearchText();
    applyAllFilters();
}

// Adds one entry per item in the order of m_items, so a match at index 4 means m_items.at(4). Both
// names and the id can be searched.
void OnlineItemsViewControllerImp::rebuildSearchText() {
    m_searchText.clear();
    m_searchText.reserve(m_items.size());
    for (const ItemsModel& m : m_items)
        m_searchText.add({m.itemsNameAr.value_or(QString()), m.itemsNameEn.value_or(QString()), m.itemsId.value_or(QString())});
}

// Both filters must agree. An item without a branch or category counts as having an empty id, so
// it fails as soon as a particular one is chosen.
bool OnlineItemsViewControllerImp::passesFilters(const ItemsModel& m) const {
    if (m_currentBranchFilter != BranchesMixin::kAll && m.branchId.value_or(QString()) != m_currentBranchFilter)
        return false;
    if (m_selectedCategoryId && m.categoriesId.value_or(QString()) != *m_selectedCategoryId) return false;
    return true;
}

// Keeps three forms of the same selection together: the rows, their positions, and one bit per
// item. With four items and positions 0 and 2, the list holds two rows and bits 0 and 2 are set.
// Each position must be a valid index into the current m_items.
void OnlineItemsViewControllerImp::showPositions(QList<int> positions) {
    m_filteredItems.clear();
    m_filteredItems.reserve(positions.size());
    m_shown = QBitArray(int(m_items.size()));
    for (int p : positions) {
        m_filteredItems.append(m_items.at(p));
        m_shown.setBit(p);
    }
    // Moved last, because the loop above still reads the positions.
    m_filteredPositions = std::move(positions);
}

// Starts from all items again and drops the search, so changing a filter also ends a running
// search.
void OnlineItemsViewControllerImp::applyAllFilters() {
    m_shownSearch.clear();
    QList<int> kept;
    kept.reserve(m_items.size());
    for (int i = 0; i < m_items.size(); ++i)
        if (passesFilters(m_items.at(i))) kept.append(i);
    showPositions(std::move(kept));
    Q_EMIT changed();
}

void OnlineItemsViewControllerImp::applyBranchFilter(const QString& branchId) {
    // An empty id means no restriction, the same as kAll.
    m_currentBranchFilter = branchId.isEmpty() ? BranchesMixin::kAll : branchId;
    applyAllFilters();
}

void OnlineItemsViewControllerImp::selectCategory(const QString& value) {
    if (value.isEmpty() || value == BranchesMixin::kAll)
        m_selectedCategoryId.reset();
    else
        m_selectedCategoryId = value;
    applyAllFilters();
}

// Shows every item without testing any: with three items, iota fills in the positions 0, 1 and 2.
void OnlineItemsViewControllerImp::clearFilters() {
    m_currentBranchFilter = BranchesMixin::kAll;
    m_selectedCategoryId.reset();
    m_shownSearch.clear();
    QList<int> all(m_items.size());
    std::iota(all.begin(), all.end(), 0);
    showPositions(std::move(all));
    Q_EMIT changed();
}

// Searches within the current filters. Clearing the text goes back to the filtered list, not to
// all the items.
void OnlineItemsViewControllerImp::search(const QString& text) {
    if (text.isEmpty()) {
        applyAllFilters();
        return;
    }
    m_shownSearch = text;
    QList<int> kept;
    // The index is a position in m_items, which holds only while m_searchText was rebuilt after
    // the last change of the items.
    m_searchText.forEachMatch(text, [&](qsizetype i) {
        if (passesFilters(m_items.at(i))) kept.append(int(i));
    });
    showPositions(std::move(kept));
    Q_EMIT changed();
}

// Built from the loaded items, so only categories in use appear, in the order they are first met.
// Items of categories 5, 2, 5 give the choice for all, then 5, then 2.
QList<OnlineItemsViewControllerImp::CategoryChoice> OnlineItemsViewControllerImp::categoryChoices() const {
    QList<CategoryChoice> out{{BranchesMixin::kAll, txt("97")}};
    QSet<QString> seen;
    for (const ItemsModel& m : m_items) {
        const QString id = m.categoriesId.value_or(QString());
        if (seen.contains(id)) continue;
        seen.insert(id);
        out.append({id, translateDatabase(m.categoriesNameAr.value_or(QString()), m.categoriesNameEn.value_or(QString()))});
    }
    return out;
}

void OnlineItemsViewControllerImp::goToAddItems() {
    if (!PermissionService::guard(PermissionService::canAddItems())) return;
    if (Navigator* nav = Navigator::get()) nav->to(QString::fromLatin1(kAddRoute));
}

// The item travels as a plain map under "itemsModel", the route argument from which the edit form
// is filled.
void OnlineItemsViewControllerImp::goToEditItems(const ItemsModel& item) {
    if (!PermissionService::guard(PermissionService::canAddItems())) return;
    if (Navigator* nav = Navigator::get())
        nav->to(QString::fromLatin1(kEditRoute), QVariantMap{{QStringLiteral("itemsModel"), item.toJson()}});
}

// Nothing is removed until the server has accepted the deletion; then the item is taken out
// locally, without a new load.
void OnlineItemsViewControllerImp::deleteItems(const QString& id, const QString& image) {
    if (!PermissionService::guard(PermissionService::canDeleteItems())) return;
    m_deleting = true;
    Q_EMIT changed();
    const QVariantMap fields{{QStringLiteral("id"), id}, {QStringLiteral("image"), image}};
    m_itemsData.deleteData(fields, this, [this, id](const CrudResult& r) {
        m_deleting = false;
        if (!CrudOutcome::accepted(r)) {
            // The row stays: the server still has the item.
            const QString message = r.data.value(QStringLiteral("message")).toString();
            // The server's own message comes first. Without one, "1570" is shown when a reply
            // arrived and "626" when the request itself failed.
            CustomDefaultDialogs::error(txt("105"), message.isEmpty() ? (r.isSuccess() ? txt("1570") : txt("626")) : message);
            Q_EMIT changed();
            return;
        }
        // The rows shown stay shown, each at its new position.
        QList<int> newPosition(m_items.size(), -1);
        QList<ItemsModel> left;
        left.reserve(m_items.size());
        for (int i = 0; i < m_items.size(); ++i) {
            if (m_items.at(i).itemsId.value_or(QString()) == id) continue;
            // Old index to new index, with -1 for the deleted row. Deleting the second of four
            // items gives 0, -1, 1, 2, so shown positions 1 and 3 become just 2.
            newPosition[i] = int(left.size());
            left.append(m_items.at(i));
        }
        QList<int> stillShown;
        stillShown.reserve(m_filteredPositions.size());
        for (int p : std::as_const(m_filteredPositions))
            if (newPosition.at(p) >= 0) stillShown.append(newPosition.at(p));
        // The items are replaced before showPositions runs, since the new positions refer to the
        // shortened list. Filters and search are not run again, so the user's view stays as it
        // was.
        m_items = std::move(left);
        ++m_itemsGeneration;
        rebuildSearchText();
        showPositions(std::move(stillShown));
        Q_EMIT changed();
        CustomDefaultDialogs::success(txt("24"), txt("25"));
    });
}

// Prints nothing itself: the signal carries the label and the starting count, which is 1 when no
// setting is stored, and printLabels does the printing.
void OnlineItemsViewControllerImp::printBarcodeWithOptions(const QString& barcode, const QString& nameAr,
                                                           const QString& nameEn, const QString& id) {
    // The dialog starts with the receipts' count, which it never changes.
    const int start = prefs().getInt(QStringLiteral("number_of_copies"), 1);
    Q_EMIT barcodeCopiesRequested(BarcodeLabel{barcode, nameAr, nameEn, id}, start);
}

// Takes the final number of copies, which may differ from the starting count in the signal.
void OnlineItemsViewControllerImp::printLabels(const BarcodeLabel& label, int copies) {
    m_labels->printBarcode(label, copies);
}
