#pragma once

#include "core/class/newest_load.h"
#include "core/functions/joined_search_text.h"

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "controller/branches/branches_mixin.h"
#include "data/data_source/remote/items_data/online_items_data.h"
#include "data/model/items_model.h"
#include "documents/barcode/barcode_label.h"

#include <QBitArray>
#include <QJsonArray>
#include <QList>
#include <QStringList>
#include <QString>

#include <optional>

class BarcodeLabelPrinter;

// The online items list: the server's items for the user's branch (every
// branch for an administrator), narrowed in memory by branch, category and
// search text. Only the answer to the newest load is taken.
class OnlineItemsViewControllerImp : public Controller {
    Q_OBJECT
public:
    struct CategoryChoice {
        QString value;  // "all" or a category id
        QString label;
    };

    static constexpr const char* kRoute = "/onlineItemsView";
    static constexpr const char* kAddRoute = "/onlineItemsAdd";
    static constexpr const char* kEditRoute = "/onlineItemsEdit";

    explicit OnlineItemsViewControllerImp(QObject* parent = nullptr);

    void onInit() override;
    void onRevisit() override { getData(); }

    // Loads the items once the branch state has loaded (at once when it has).
    void getData();
    // The items of a successful reply's "data", in its order; filters applied.
    void takeItems(const QJsonArray& data);
    // A whole list reply as its bytes (the way the list loads it).
    void takeItemsReply(const QByteArray& body);
    void applyAllFilters();
    void applyBranchFilter(const QString& branchId);
    void selectCategory(const QString& categoryIdOrAll);
    void clearFilters();
    // The whole text of the search field.
    void search(const QString& text);
    // The text the shown rows were searched with; empty once a load or a
    // filter shows them without it. A page built again (another language)
    // puts it back in its search field.
    const QString& shownSearch() const { return m_shownSearch; }
    void goToAddItems();
    void goToEditItems(const ItemsModel& item);
    // Asks the server to delete; the row leaves only when it says "success".
    void deleteItems(const QString& id, const QString& image);

    // Opens the copies dialog of the labels (the page answers the request).
    void printBarcodeWithOptions(const QString& barcode, const QString& nameAr, const QString& nameEn, const QString& id);
    // The dialog's "Print": the labels in that many copies.
    void printLabels(const BarcodeLabel& label, int copies);
    BarcodeLabelPrinter& labelPrinter() { return *m_labels; }

    // The fields a load sends.
    QVariantMap loadFields() const;
    // "97" first, then each loaded category once, in first-seen order.
    QList<CategoryChoice> categoryChoices() const;

    const QList<ItemsModel>& items() const { return m_items; }
    // The loaded item at position p, or nothing.
    const ItemsModel* itemAt(int p) const { return p >= 0 && p < m_items.size() ? &m_items.at(p) : nullptr; }
    const QList<ItemsModel>& filteredItems() const { return m_filteredItems; }
    StatusRequest statusRequest() const { return m_statusRequest; }
    const std::optional<QString>& selectedCategoryId() const { return m_selectedCategoryId; }
    const QString& currentBranchFilter() const { return m_currentBranchFilter; }
    bool isDeleting() const { return m_deleting; }
    // Positions in items() of the rows of filteredItems(), in order.
    const QList<int>& filteredPositions() const { return m_filteredPositions; }
    bool isShown(int position) const { return position >= 0 && position < m_shown.size() && m_shown.testBit(position); }
    // Changes whenever items() does (a load or a delete), so a page rebuilds
    // its rows only then and otherwise just narrows them.
    quint64 itemsGeneration() const { return m_itemsGeneration; }
    BranchesMixin& branches() { return m_branches; }
    const BranchesMixin& branches() const { return m_branches; }

Q_SIGNALS:
    void barcodeCopiesRequested(const BarcodeLabel& label, int startCount);

private:
    bool passesFilters(const ItemsModel& item) const;
    void rebuildSearchText();
    // filteredItems and the shown positions from a list of positions in items.
    void showPositions(QList<int> positions);

    BranchesMixin m_branches{this};
    BarcodeLabelPrinter* m_labels;
    OnlineItemsData m_itemsData;
    QList<ItemsModel> m_items;
    QList<ItemsModel> m_filteredItems;
    QList<int> m_filteredPositions;
    QBitArray m_shown;
    quint64 m_itemsGeneration = 0;
    // Names and id of every item of m_items, entry i for item i.
    JoinedSearchText m_searchText;
    QString m_shownSearch;
    StatusRequest m_statusRequest = StatusRequest::none;
    std::optional<QString> m_selectedCategoryId;
    QString m_currentBranchFilter = BranchesMixin::kAll;
    NewestLoad m_loads;
    bool m_deleting = false;
    bool m_loadAfterBranches = false;
};

using OnlineItemsViewController = OnlineItemsViewControllerImp;
