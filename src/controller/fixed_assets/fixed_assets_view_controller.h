#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "data/model/bank_model.h"
#include "data/model/fixed_asset_model.h"
#include "data/model/treasury_model.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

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

// The asset register of either system: the loaded and shown lists, the
// filters, the category look, and the openers of the other asset screens.
// A system's register loads, prints and disposes.
class FixedAssetsViewController : public Controller {
    Q_OBJECT
public:
    using Controller::Controller;

    QList<FixedAssetModel> loadedAssets;
    QList<FixedAssetModel> shownAssets;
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
    // Online registers also keep assets of the chosen branch.
    virtual bool keepsAsset(const FixedAssetModel&) const { return true; }
    void setLoaded(QList<FixedAssetModel> assets);

private:
    std::function<void(const FixedAssetModel&)> m_disposalOpener;
    int m_listVersion = 0;
};
