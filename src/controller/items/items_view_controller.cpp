/*
 * Keeps an items list in step with its store in one of two ways, picked by readsAsShown(). A list
 * read as shown holds m_rows, which show() replaces at once and runSearch() through a reply after
 * the typing pause; starting either makes older search answers stale. Otherwise load() fills
 * m_items once the branch state is loaded, and every narrowing goes through showPositions(), as
 * positions in m_items. A delete ends in show() or dropLoaded() to match. The page learns of
 * changes through changed() or filterChanged().
 */
#include "controller/items/items_view_controller.h"

#include "controller/branches/branches_mixin.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/permission_service.h"
#include "documents/barcode/barcode_label_printer.h"

#include <QPointer>
#include <QSet>

#include <memory>
#include <numeric>

// The branch state exists for an online store only. load() uses m_branches without a check, so a
// store whose readsAsShown() is false must also be online.
ItemsViewController::ItemsViewController(std::unique_ptr<ItemsStore> store, QObject* parent)
    : Controller(parent), m_store(std::move(store)),
      m_branches(m_store->online() ? std::make_unique<BranchesMixin>(this) : nullptr),
      m_labels(new BarcodeLabelPrinter(this)) {
    // Single shot, and started again by each search(), so only the last text typed is searched.
    // With "te" and then "tea" 100 ms later, the one query is for "tea", 250 ms after it.
    m_searchPause.setSingleShot(true);
    m_searchPause.setInterval(kSearchPauseMs);
    connect(&m_searchPause, &QTimer::timeout, this, [this] { runSearch(m_pendingSearch); });
    if (m_branches)
        connect(this, &Controller::changed, this, [this] {
            // Runs on every changed() of this controller, so the flag lets through only a load
            // that is waiting. It is cleared before load(), which emits changed() itself and would
            // otherwise come back here and start again.
            if (!m_loadAfterBranches || !m_branches->isBranchesLoaded()) return;
            m_loadAfterBranches = false;
            load();
        });
}

ItemsViewController::~ItemsViewController() = default;

void ItemsViewController::getData() {
    if (!m_store->readsAsShown()) return load();
    m_status = StatusRequest::loading;
    Q_EMIT changed();
    // A keystroke still waiting for its pause would otherwise search after this and replace the
    // full list.
    m_searchPause.stop();
    show(QString(), false);
    m_itemCount = m_rows.size();
    m_status = StatusRequest::success;
    Q_EMIT changed();
}

void ItemsViewController::search(const QString& text) {
    if (!m_store->readsAsShown()) return searchLoaded(text);
    m_pendingSearch = text;
    m_searchPause.start();
}

void ItemsViewController::chooseCategory(const QString& value) {
    if (value.isEmpty() || value == QLatin1String("all"))
        m_categoryId.reset();
    else
        m_categoryId = value;
    if (m_store->readsAsShown())
        filter();
    else
        applyAllFilters();
}

QList<std::pair<QString, QString>> ItemsViewController::categoryEntries() const {
    QList<std::pair<QString, QString>> out{{QStringLiteral("all"), txt("97")}};
    if (m_store->readsAsShown()) return out + m_store->listedCategories();
    // Taken from m_items and not from the filtered rows, so choosing a category leaves the other
    // entries in the list.
    QSet<QString> seen;
    for (const ItemsModel& m : m_items) {
        const QString id = m.categoriesId.value_or(QString());
        if (seen.contains(id)) continue;
        seen.insert(id);
        out.append({id, translateDatabase(m.categoriesNameAr.value_or(QString()), m.categoriesNameEn.value_or(QString()))});
    }
    return out;
}

QList<ItemsModel> ItemsViewController::filteredItems() const {
    return m_store->readsAsShown() ? m_rows.all() : m_filteredItems;
}

const ItemsModel* ItemsViewController::itemAt(int p) const {
    if (!m_store->readsAsShown()) return p >= 0 && p < m_items.size() ? &m_items.at(p) : nullptr;
    if (p < 0 || p >= m_rows.size()) return nullptr;
    // A copy, so the units and add-ons read next go into m_opened and m_rows keeps its bare rows.
    // The pointer handed out lasts until the next itemAt(), show() or search answer, which refill
    // or reset m_opened.
    m_opened = m_rows.at(p);
    m_store->readRows(*m_opened);
    return &*m_opened;
}

// --- a list read as shown -----------------------------------------------------

void ItemsViewController::filter() {
    m_searchPause.stop();
    show(QString(), true);
    Q_EMIT filterChanged();
}

void ItemsViewController::show(const QString& text, bool byCategory) {
    // Makes the token of a search still on the worker stale, so its late answer is thrown away in
    // runSearch().
    m_searchLoad.supersede();
    m_opened.reset();
    m_shownSearch = text;
    // The list knows loading and success only: a failed read lists nothing.
    StoreAnswer<ItemsStore::Rows> read = m_store->shown(text, byCategory ? m_categoryId : std::nullopt);
    if (read.ok())
        m_rows = std::move(read.value);
    else
        m_rows.clear();
}

void ItemsViewController::runSearch(const QString& text) {
    // Taken before the request, so an answer is kept only if no search or show() began since. If
    // search 1 answers after search 2 was started, its token fails the check and the rows wait for
    // search 2.
    const quint64 token = m_searchLoad.start();
    m_store->search(text, m_categoryId, m_searchGate,
                    StoreReply<ItemsStore::Rows>(this, [this, token, text](StoreAnswer<ItemsStore::Rows> found) {
                        if (!m_searchLoad.isNewest(token)) return;
                        m_opened.reset();
                        m_shownSearch = text;
                        // The list knows loading and success only: a failed read lists nothing.
                        if (found.ok())
                            m_rows = std::move(found.value);
                        else
                            m_rows.clear();
                        Q_EMIT filterChanged();
                    }));
}

// --- a loaded list ------------------------------------------------------------

void ItemsViewController::load() {
    // Every load waits for the branch state, whatever its outcome: before it
    // the request would not know whether to name the user's branch. The
    // mixin signals changed() when its load has ended.
    if (!m_branches->isBranchesLoaded()) {
        // Set before the branch load is asked for, so a changed() emitted during that call already
        // finds this load waiting.
        m_loadAfterBranches = true;
        if (!m_branches->isLoadingBranches()) m_branches->ensureBranchesInitialized();
        return;
    }
    m_items.clear();
    ++m_itemsGeneration;
    rebuildSearchText();
    m_status = StatusRequest::loading;
    Q_EMIT changed();
    ItemsScope scope{prefs().getString(QStringLiteral("userType"), QStringLiteral("user")), std::nullopt};
    if (!m_branches->canViewAllBranches()) scope.branchId = m_branches->selectedBranchId();
    const quint64 load = m_loads.start();
    m_store->load(scope, StoreReply<QList<ItemsModel>>(this, [this, load](StoreAnswer<QList<ItemsModel>> a) {
        if (!m_loads.isNewest(load)) return;  // a newer load owns the list
        takeLoaded(std::move(a));
    }));
}

// On failure m_items is left as it is, which after load() means empty; on success
// applyAllFilters() emits the changed().
void ItemsViewController::takeLoaded(StoreAnswer<QList<ItemsModel>> a) {
    m_status = a.status();
    if (!a.ok()) {
        Q_EMIT changed();
        return;
    }
    m_items = std::move(a.value);
    ++m_itemsGeneration;
    rebuildSearchText();
    applyAllFilters();
}

// Has to follow each change of m_items, because searchLoaded() uses an entry's index as a position
// in m_items. Unset fields are added as empty text, so no item is skipped.
void ItemsViewController::rebuildSearchText() {
    m_searchText.clear();
    m_searchText.reserve(m_items.size());
    for (const ItemsModel& m : m_items)
        m_searchText.add({m.itemsNameAr.value_or(QString()), m.itemsNameEn.value_or(QString()), m.itemsId.value_or(QString())});
}

// Both filters must pass. An item without a branch or category counts as having the empty id,
// which a chosen filter never equals, since applyBranchFilter() and chooseCategory() turn empty
// into every item.
bool ItemsViewController::passesFilters(const ItemsModel& m) const {
    if (m_currentBranchFilter != QLatin1String("all") && m.branchId.value_or(QString()) != m_currentBranchFilter)
        return false;
    if (m_categoryId && m.categoriesId.value_or(QString()) != *m_categoryId) return false;
    return true;
}

// Sets the item copies, the positions and the bits together so that they agree. Each position must
// lie within m_items. For five items and positions {1, 3}, m_filteredItems holds items 1 and 3,
// and bits 1 and 3 of m_shown are set.
void ItemsViewController::showPositions(QList<int> positions) {
    m_filteredItems.clear();
    m_filteredItems.reserve(positions.size());
    m_shown = QBitArray(int(m_items.size()));
    for (int p : positions) {
        m_filteredItems.append(m_items.at(p));
        m_shown.setBit(p);
    }
    m_filteredPositions = std::move(positions);
}

void ItemsViewController::applyAllFilters() {
    m_shownSearch.clear();
    QList<int> kept;
    kept.reserve(m_items.size());
    for (int i = 0; i < m_items.size(); ++i)
        if (passesFilters(m_items.at(i))) kept.append(i);
    showPositions(std::move(kept));
    Q_EMIT changed();
}

void ItemsViewController::applyBranchFilter(const QString& branchId) {
    m_currentBranchFilter = branchId.isEmpty() ? QStringLiteral("all") : branchId;
    applyAllFilters();
}

void ItemsViewController::clearFilters() {
    m_currentBranchFilter = QStringLiteral("all");
    m_categoryId.reset();
    m_shownSearch.clear();
    QList<int> all(m_items.size());
    std::iota(all.begin(), all.end(), 0);
    showPositions(std::move(all));
    Q_EMIT changed();
}

void ItemsViewController::searchLoaded(const QString& text) {
    if (text.isEmpty()) {
        applyAllFilters();
        return;
    }
    m_shownSearch = text;
    QList<int> kept;
    m_searchText.forEachMatch(text, [&](qsizetype i) {
        if (passesFilters(m_items.at(i))) kept.append(int(i));
    });
    showPositions(std::move(kept));
    Q_EMIT changed();
}

// The rows shown stay shown, each at its new position.
void ItemsViewController::dropLoaded(const QString& id) {
    // Maps old positions to new ones, -1 for the removed item. Deleting B from A, B, C, D gives
    // {0, -1, 1, 2}, so shown positions {1, 3} become {2}.
    QList<int> newPosition(m_items.size(), -1);
    QList<ItemsModel> left;
    left.reserve(m_items.size());
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i).itemsId.value_or(QString()) == id) continue;
        newPosition[i] = int(left.size());
        left.append(m_items.at(i));
    }
    QList<int> stillShown;
    stillShown.reserve(m_filteredPositions.size());
    for (int p : std::as_const(m_filteredPositions))
        if (newPosition.at(p) >= 0) stillShown.append(newPosition.at(p));
    m_items = std::move(left);
    ++m_itemsGeneration;
    rebuildSearchText();
    // Not applyAllFilters(), which would bring back rows the typed search had left out. It comes
    // after m_items is replaced, since the positions are those of the new list.
    showPositions(std::move(stillShown));
}

// --- either -------------------------------------------------------------------

void ItemsViewController::goToAddItem() {
    if (!PermissionService::guard(PermissionService::canAddItems())) return;
    if (Navigator* nav = Navigator::get())
        nav->to(m_store->online() ? QStringLiteral("/onlineItemsAdd") : QStringLiteral("/localItemsAdd"));
}

void ItemsViewController::goToEditItem(const ItemsModel& item) {
    // Editing is guarded by the same right as adding.
    if (!PermissionService::guard(PermissionService::canAddItems())) return;
    if (Navigator* nav = Navigator::get())
        nav->to(m_store->online() ? QStringLiteral("/onlineItemsEdit") : QStringLiteral("/localItemsEdit"),
                QVariantMap{{QStringLiteral("itemsModel"), item.toJson()}});
}

void ItemsViewController::confirmDelete(const QString& id, const QString& image) {
    // The answer may come after this controller is gone; the pointer is then null and nothing is
    // deleted.
    QPointer<ItemsViewController> self(this);
    DialogPresenter::confirm(txt("14"), txt("15"), txt("16"), txt("17"),
                             [self, id, image](bool yes) {
                                 if (yes && self) self->deleteItem(id, image);
                             },
                             QStringLiteral("deleteItem"));
}

bool ItemsViewController::deleteItem(const QString& id, const QString& image) {
    if (!PermissionService::guard(PermissionService::canDeleteItems())) return false;
    // Shared with the reply, which may run after this function has returned and still needs
    // somewhere to write.
    auto gone = std::make_shared<bool>(false);
    const bool loaded = !m_store->readsAsShown();
    if (loaded) {
        m_deleting = true;
        Q_EMIT changed();
    }
    m_store->remove(id, image, StoreReply<>(this, [this, id, loaded, gone](StoreAnswer<> a) {
        m_deleting = false;
        if (!a.ok()) {
            // The row stays: the item is still there.
            if (!a.message.isEmpty()) CustomDefaultDialogs::error(txt("105"), a.message);
            if (loaded) Q_EMIT changed();
            return;
        }
        if (loaded) {
            dropLoaded(id);
        } else {
            // Every item shown again, as after a load.
            show(QString(), false);
            m_itemCount = m_rows.size();
            *gone = true;
        }
        Q_EMIT changed();
        CustomDefaultDialogs::success(txt("24"), txt("25"));
    }));
    // True only for a list read as shown whose reply ran before remove() returned; a loaded list
    // gets false and reports through changed().
    return *gone;
}

void ItemsViewController::printBarcodeWithOptions(const QString& barcode, const QString& nameAr,
                                                  const QString& nameEn, const QString& id) {
    // The dialog starts with the receipts' count, which it never changes.
    const int start = prefs().getInt(QStringLiteral("number_of_copies"), 1);
    // Nothing is printed yet: the count chosen comes back through printLabels().
    Q_EMIT barcodeCopiesRequested(BarcodeLabel{barcode, nameAr, nameEn, id}, start);
}

void ItemsViewController::printLabels(const BarcodeLabel& label, int copies) {
    m_labels->printBarcode(label, copies);
}
