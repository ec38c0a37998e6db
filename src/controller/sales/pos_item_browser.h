#pragma once

#include "controller/items/item_browse.h"
#include "controller/sales/paused_search.h"
#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "core/table/sql_paged_rows.h"
#include "data/model/invoice_addons_model.h"
#include "data/model/items_model.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

// The item side of a point of sale, local or online: the categories with the
// one chosen, the search text and the items shown now. The grid, the
// category bar and the toolbar draw any browser through this class; its
// reader (ItemBrowse) reads the rows from the shop's file or the server.
//
// Typing searches once it pauses (PausedSearch: kSearchPauseMs after the
// last key), off the interface thread, and only the newest search's answer
// is shown: a burst of keys costs the window a timer restart each. The search looks at
// both names and the barcode (case and Arabic marks folded as
// JoinedSearchText::folded does, never trimmed) and ignores the category: a
// cashier who types is looking for an item wherever it sits. A choice of
// "All" or of a category drops a search still running.
//
// A scanned code is looked up at once by its exact barcode (itemWithBarcode),
// whatever search is pending.
class PosItemBrowser : public Controller {
    Q_OBJECT
public:
    // The add-ons picked in a cart dialog in the order they were picked:
    // the add-on's name with {"quantity", "price"}.
    using AddonsSelection = QList<QPair<QString, QVariantMap>>;

    explicit PosItemBrowser(std::unique_ptr<ItemBrowse> browse, QObject* parent = nullptr);
    ~PosItemBrowser() override;

    const QList<QVariantMap>& categories() const { return m_categories; }
    const std::optional<int>& selectedCategoryIndex() const { return m_categoryIndex; }
    const std::optional<QString>& selectedCategoryId() const { return m_categoryId; }
    StatusRequest statusRequest() const { return m_status; }
    // The text typed last; shownSearch() is the one the shown items answer
    // (empty while a category or every item is shown).
    const QString& searchQuery() const { return m_search.typed(); }
    const QString& shownSearch() const { return m_shownSearch; }

    // The items shown now, read a page at a time (the grid's model).
    int filteredCount() const { return int(m_rows.size()); }
    const ItemsModel& filteredAt(int position) const { return m_rows.at(position); }
    QList<ItemsModel> filteredItems() const { return m_rows.all(); }

    // Appends the category rows (the list is loaded once per browser).
    void getCategories();
    // "All": no category, every item, the search text applied.
    void showAllItems();
    // The chip at that position with its category id as text: its items.
    void changeCategories(int index, const QString& categoryId);
    void getItems(const QString& categoryId);
    // The typed text: searched once typing pauses.
    void setSearchQuery(const QString& text);
    // The search field cleared: every item shown at once (no pass over them).
    void clearSearch();
    static constexpr int kSearchPauseMs = PausedSearch::kPauseMs;

    // The item whose trimmed barcode is exactly the trimmed code, first in
    // the catalogue's order; none for a blank code or none found.
    std::optional<ItemsModel> itemWithBarcode(const QString& code) { return m_browse->withBarcode(code); }
    // Every item of the last whole answer held in memory (the server's);
    // none where the items are read a page at a time.
    const QList<ItemsModel>& allItems() const { return m_browse->held(); }
    // The reader's system: the company server's items or the shop's file.
    bool online() const { return m_browse->online(); }
    // The reader as its own type (a test feeds an online reader a reply).
    template <class Browse> Browse* browse() const { return dynamic_cast<Browse*>(m_browse.get()); }

    // Runs off the interface thread before a search reads, with its text (a
    // test holds or counts searches there); the pause after the last key.
    using SearchGate = PausedSearch::Gate;
    void setSearchGateForTesting(SearchGate gate) { m_search.setGate(std::move(gate)); }
    void setSearchPauseForTesting(int ms) { m_search.setPause(ms); }

    // One add-on record per picked add-on, in the picked order; no id and no
    // invoice line yet.
    static QList<InvoiceAddonsModel> convertAddonsMapToList(const AddonsSelection& selection);

protected:
    // `ready` once the reads may start (the reader's start).
    void startBrowse(std::function<void()> ready) { m_browse->start(std::move(ready)); }

private:
    friend class ItemBrowse;
    void setStatus(StatusRequest status) { m_status = status; }
    bool isNewestSearch(quint64 token) const { return m_search.isNewest(token); }
    // A choice shown now: a search waiting for the pause or still running
    // never replaces it.
    void dropSearch() { m_search.drop(); }
    // Starts the search of the typed text now (a choice of "All" with text typed).
    void searchNow() { m_search.now(); }
    const SearchGate& searchGate() const { return m_search.gate(); }

    QList<QVariantMap> m_categories;
    std::optional<int> m_categoryIndex;
    std::optional<QString> m_categoryId;
    StatusRequest m_status = StatusRequest::none;
    QString m_shownSearch;
    // What is shown: read by pages (local) or held (online).
    mutable SqlPagedRows<ItemsModel> m_rows;
    std::unique_ptr<ItemBrowse> m_browse;
    PausedSearch m_search;
};
