#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "core/table/position_iterator.h"
#include "data/model/bank_model.h"
#include "data/model/fixed_asset_model.h"
#include "data/model/treasury_model.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <iterator>
#include <optional>
#include <vector>

// What the disposal dialog collects.
struct DisposalChoice {
    QString date;                        // "yyyy-MM-dd"
    QString amountText = QStringLiteral("0");
    QString type = QStringLiteral("sold");
    QString method = QStringLiteral("cash");
    std::optional<QString> treasuryId;
    std::optional<QString> bankId;

    // Text that is not a number counts as 0.
    double amount() const;
};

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

// The asset register of either system: the loaded and shown lists, the
// filters, the category look, and the openers of the other asset screens.
// A system's register loads, prints and disposes.
class FixedAssetsViewController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    QList<FixedAssetModel> loadedAssets;
    FixedAssetSelection shownAssets;
    QString categoryFilter = QStringLiteral("all");
    QString statusFilter = QStringLiteral("active");
    StatusRequest statusRequest = StatusRequest::none;
    QList<TreasuryModel> treasuries;
    QList<BankModel> banks;
    bool isPrinting = false;

    virtual void getData() = 0;
    void applyFilters();
    // Local registers filter in memory; online ones ask the server again.
    virtual void filterByCategory(const QString& key);
    virtual void filterByStatus(const QString& key);
    virtual void goToAddAsset() = 0;
    virtual void goToEditAsset(const FixedAssetModel& asset) = 0;
    virtual void calculateDepreciation() = 0;
    virtual void printReport() = 0;
    // Opens the disposal dialog (the page hands over the opener).
    void disposeAsset(const FixedAssetModel& asset);
    void setDisposalOpener(std::function<void(const FixedAssetModel&)> opener) { m_disposalOpener = std::move(opener); }
    // Where the next disposal dialog starts (empty: today, the first cash box and bank).
    virtual DisposalChoice disposalStart() const { return {}; }
    // The dialog's confirmation.
    virtual void confirmDisposal(const FixedAssetModel& asset, const DisposalChoice& choice) = 0;

    static QString getCategoryName(const QString& key);
    // "#RRGGBB".
    static QString getCategoryColor(const QString& key);
    // Changes whenever the loaded list is replaced (pages rebuild their rows then).
    int listVersion() const { return m_listVersion; }

protected:
    // Online registers show only the chosen branch's assets (and those
    // without a branch, which belong to every branch): the branch id, or
    // nothing for every branch.
    virtual std::optional<QString> branchShown() const { return std::nullopt; }
    void setLoaded(QList<FixedAssetModel> assets);

private:
    // What the filters compare, per loaded asset in its order: each value as
    // its text's number in m_filterTexts (an absent value as the empty text),
    // so a scan compares numbers and reads neither the records nor their texts.
    struct FilterKey {
        int category;
        int status;
        int branch;
    };
    std::vector<FilterKey> m_filterKeys;
    // Every text the keys hold, numbered once per load.
    QHash<QString, int> m_filterTexts;
    std::function<void(const FixedAssetModel&)> m_disposalOpener;
    int m_listVersion = 0;
};
