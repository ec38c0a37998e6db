#pragma once

#include "core/class/controller.h"
#include "core/class/newest_load.h"
#include "core/class/status_request.h"
#include "core/functions/joined_search_text.h"
#include "data/model/items_model.h"
#include "data/store/items_store.h"
#include "documents/barcode/barcode_label.h"

#include <QBitArray>
#include <QList>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class BarcodeLabelPrinter;
#include "controller/branches/branches_mixin.h"

// The items list of either system over its ItemsStore. A list read as shown
// (the local file: a shop's whole catalogue) keeps a count and the rows on
// screen, read as the table asks for them, with the search (the names and
// the number, letter case ignored, once typing pauses, on a worker) and the
// category run in SQL; a row's units and add-ons are read when its dialog
// or edit asks. Otherwise (the company server) the whole list is loaded
// once the branch state has (the user's branch, every branch for an
// administrator) and narrowed in memory by branch, category and search
// text. Either way only the newest load's or search's answer is shown.
class ItemsViewController : public Controller {
    Q_OBJECT
public:
    explicit ItemsViewController(std::unique_ptr<ItemsStore> store, QObject* parent = nullptr);
    ~ItemsViewController() override;

    void onInit() override { getData(); }
    void onRevisit() override { getData(); }

    bool online() const { return m_store->online(); }
    StatusRequest statusRequest() const { return m_status; }

    // Every item again; the table shows them all, whatever was chosen or
    // typed (the branch and category filters stay on a loaded list).
    void getData();
    // The whole text of the search field. A list read as shown searches once
    // typing pauses (kSearchPauseMs after the last key).
    void search(const QString& text);
    static constexpr int kSearchPauseMs = 250;
    // Runs on the worker before a search reads, with its text (a test holds
    // a search there); the pause after the last key (a benchmark times the
    // search alone).
    using SearchGate = ItemsStore::SearchGate;
    void setSearchGateForTesting(SearchGate gate) { m_searchGate = std::move(gate); }
    void setSearchPauseForTesting(int ms) { m_searchPause.setInterval(ms); }
    // The text the shown rows were searched with; empty once a load or a
    // filter shows them without it. A page built again (another language)
    // puts it back in its search field.
    const QString& shownSearch() const { return m_shownSearch; }
    // "all" (or empty) for every category. A list read as shown then shows
    // that category without the search text, until the next keystroke.
    void chooseCategory(const QString& value);
    const std::optional<QString>& selectedCategoryId() const { return m_categoryId; }
    // The drop-down's entries: ("all", "97"'s text), then each category
    // that has items, in the order its first item comes, with its name.
    QList<std::pair<QString, QString>> categoryEntries() const;

    // --- a list read as shown
    // How many items the catalogue holds (the last load's count).
    qsizetype itemCount() const { return m_itemCount; }
    // The rows the table shows, in order: the item's own row and category,
    // without its units and add-ons.
    qsizetype shownCount() const { return m_rows.size(); }
    const ItemsModel& shownRow(qsizetype row) const { return m_rows.at(row); }
    // The category chosen, shown again without the search text.
    void filter();

    // --- a loaded list
    // A load's answer (the store's reading of its reply); filters applied.
    void takeLoaded(StoreAnswer<QList<ItemsModel>> answer);
    void applyAllFilters();
    void applyBranchFilter(const QString& branchId);
    void clearFilters();
    const QList<ItemsModel>& items() const { return m_items; }
    const QString& currentBranchFilter() const { return m_currentBranchFilter; }
    bool isDeleting() const { return m_deleting; }
    // Positions in items() of the rows of filteredItems(), in order.
    const QList<int>& filteredPositions() const { return m_filteredPositions; }
    bool isShown(int position) const { return position >= 0 && position < m_shown.size() && m_shown.testBit(position); }
    // Changes whenever items() does (a load or a delete), so a page rebuilds
    // its rows only then and otherwise just narrows them.
    quint64 itemsGeneration() const { return m_itemsGeneration; }
    BranchesMixin& branches() { return *m_branches; }
    const BranchesMixin& branches() const { return *m_branches; }

    // --- either
    // Every shown row (without units and add-ons read, for a list read as shown).
    QList<ItemsModel> filteredItems() const;
    // The record of shown row p (a list read as shown, its units and add-ons
    // read) or of loaded item p; nothing past them.
    const ItemsModel* itemAt(int p) const;

    void goToAddItem();
    void goToEditItem(const ItemsModel& item);
    // Asks "Are you sure?" and deletes on Yes.
    void confirmDelete(const QString& id, const QString& image = {});
    // Deletes under "can_delete_items"; the success message once it is gone,
    // the store's words when it is not. True when the item is gone by the
    // time this returns (a list read as shown).
    bool deleteItem(const QString& id, const QString& image = {});

    // Opens the copies dialog of the labels (the page answers the request).
    void printBarcodeWithOptions(const QString& barcode, const QString& nameAr, const QString& nameEn, const QString& id);
    // The dialog's "Print": the labels in that many copies.
    void printLabels(const BarcodeLabel& label, int copies);
    BarcodeLabelPrinter& labelPrinter() { return *m_labels; }

Q_SIGNALS:
    void barcodeCopiesRequested(const BarcodeLabel& label, int startCount);
    // The shown rows changed, the loaded list did not (a list read as shown).
    void filterChanged();

private:
    // A list read as shown: the items that hold `text` (all when empty) of
    // the chosen category (every one when `byCategory` is false), read here;
    // a search still running is dropped.
    void show(const QString& text, bool byCategory);
    // The typed search of the chosen category, its count and first page read
    // on a worker over its own read-only connection.
    void runSearch(const QString& text);
    // A loaded list: the load (after the branch state), the filters, the
    // in-memory search and what a delete leaves.
    void load();
    void searchLoaded(const QString& text);
    bool passesFilters(const ItemsModel& item) const;
    void rebuildSearchText();
    void showPositions(QList<int> positions);
    void dropLoaded(const QString& id);

    std::unique_ptr<ItemsStore> m_store;
    std::unique_ptr<BranchesMixin> m_branches;
    BarcodeLabelPrinter* m_labels;
    StatusRequest m_status = StatusRequest::none;
    std::optional<QString> m_categoryId;
    QString m_shownSearch;

    // A list read as shown.
    qsizetype m_itemCount = 0;
    mutable ItemsStore::Rows m_rows;
    // The record itemAt() last handed out, with its units and add-ons.
    mutable std::optional<ItemsModel> m_opened;
    // Typing runs the search once it pauses: a catalogue's search reads
    // every name, and a query per key held the window through a typed word.
    QTimer m_searchPause;
    QString m_pendingSearch;
    // Searches overlap when one takes longer than a pause: an older one's
    // rows never replace a newer one's, nor a load or a category shown since.
    NewestLoad m_searchLoad;
    SearchGate m_searchGate;

    // A loaded list.
    QList<ItemsModel> m_items;
    QList<ItemsModel> m_filteredItems;
    QList<int> m_filteredPositions;
    QBitArray m_shown;
    quint64 m_itemsGeneration = 0;
    // Names and id of every item of m_items, entry i for item i.
    JoinedSearchText m_searchText;
    QString m_currentBranchFilter = QStringLiteral("all");
    NewestLoad m_loads;
    bool m_deleting = false;
    bool m_loadAfterBranches = false;
};
