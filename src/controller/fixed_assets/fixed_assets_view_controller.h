#pragma once

#include "controller/branches/branches_mixin.h"
#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "core/table/position_iterator.h"
#include "data/model/bank_model.h"
#include "data/model/fixed_asset_model.h"
#include "data/model/treasury_model.h"
#include "data/store/fixed_assets_store.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

// The assets a register shows: positions in its loaded list, which the
// selection shares (implicitly, never copied), so a filter over thousands of
// assets copies no record. Reads like a list of the shown assets.
class FixedAssetSelection {
public:
    FixedAssetSelection() = default;
    FixedAssetSelection(QList<FixedAssetModel> all, QList<int> rows) : m_all(std::move(all)), m_rows(std::move(rows)) {}

    qsizetype size() const { return m_rows.size(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    const FixedAssetModel& at(qsizetype i) const { return m_all.at(m_rows.at(i)); }
    const FixedAssetModel& operator[](qsizetype i) const { return at(i); }
    const FixedAssetModel& first() const { return at(0); }
    void clear() { *this = FixedAssetSelection(); }
    // The shown assets as a list of their own (printing).
    QList<FixedAssetModel> toList() const;
    operator QList<FixedAssetModel>() const { return toList(); }

    using const_iterator = PositionIterator<FixedAssetSelection, FixedAssetModel>;
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    QList<FixedAssetModel> m_all;
    QList<int> m_rows;
};

// The asset register of either system over its store: the loaded and
// shown lists, the filters (the store's own where it filters, else in
// memory), the branch shown, the category look, the disposal and the openers
// of the other asset screens.
class FixedAssetsViewControllerImp : public Controller {
    Q_OBJECT
public:
    explicit FixedAssetsViewControllerImp(std::unique_ptr<FixedAssetsStore> store, QObject* parent = nullptr);

    QList<FixedAssetModel> loadedAssets;
    FixedAssetSelection shownAssets;
    QString categoryFilter = QStringLiteral("all");
    QString statusFilter = QStringLiteral("active");
    StatusRequest statusRequest = StatusRequest::none;
    QList<TreasuryModel> treasuries;
    QList<BankModel> banks;
    bool isPrinting = false;
    // The branch shown (BranchesMixin::kAll: every branch).
    QString branchFilter = BranchesMixin::kAll;
    // The disposal's money destination, where the store keeps it.
    QString disposalMethod = QStringLiteral("cash");
    std::optional<QString> disposalTreasuryId;
    std::optional<QString> disposalBankId;

    void onInit() override;
    // Opened again from the menu while kept: the list reloads.
    void onRevisit() override { getData(); }
    void getData();
    void loadTreasuriesAndBanks();
    void applyFilters();
    void filterByCategory(const QString& key);
    void filterByStatus(const QString& key);
    // Narrows the loaded list to a branch (and the assets without one,
    // which belong to every branch); "" for every branch.
    void filterByBranch(const QString& id);
    void goToAddAsset();
    void goToEditAsset(const FixedAssetModel& asset);
    void calculateDepreciation();
    void printReport();
    // Opens the disposal dialog (the page hands over the opener).
    void disposeAsset(const FixedAssetModel& asset);
    void setDisposalOpener(std::function<void(const FixedAssetModel&)> opener) { m_disposalOpener = std::move(opener); }
    // Where the next disposal dialog starts: today, the kept method, box and
    // bank where the store keeps them; otherwise empty (the dialog's today,
    // first box and bank).
    DisposalChoice disposalStart() const;
    // The dialog's confirmation.
    void confirmDisposal(const FixedAssetModel& asset, const DisposalChoice& choice);

    bool isOnline() const { return m_store->online(); }
    // The store's assets belong to branches: the register offers a branch.
    bool hasBranches() const { return m_store->branches(); }
    // With a store that has branches only.
    BranchesMixin& branches() { return *m_branches; }

    static QString getCategoryName(const QString& key);
    // "#RRGGBB".
    static QString getCategoryColor(const QString& key);
    // Changes whenever the loaded list is replaced (pages rebuild their rows then).
    int listVersion() const { return m_listVersion; }

protected:
    // Takes a loaded list as the store answered it.
    void setLoaded(QList<FixedAssetModel> assets);

private:
    // The branch shown, or nothing for every branch.
    std::optional<QString> branchShown() const;
    // The selected branch id, empty when none.
    QString selectedBranch() const;
    QString route(const char* name) const;

    // What the filters compare, per loaded asset in its order: each value as
    // its text's number in m_filterTexts (an absent value as the empty text),
    // so a scan compares numbers and reads neither the records nor their texts.
    struct FilterKey {
        int category;
        int status;
        int branch;
    };
    std::unique_ptr<FixedAssetsStore> m_store;
    std::unique_ptr<BranchesMixin> m_branches;
    std::vector<FilterKey> m_filterKeys;
    // Every text the keys hold, numbered once per load.
    QHash<QString, int> m_filterTexts;
    std::function<void(const FixedAssetModel&)> m_disposalOpener;
    int m_listVersion = 0;
};

using FixedAssetsViewController = FixedAssetsViewControllerImp;
