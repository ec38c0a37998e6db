#pragma once

#include "controller/branches/branches_mixin.h"
#include "core/class/controller.h"
#include "core/class/text_editing_controller.h"
#include "core/functions/money.h"
#include "data/model/account_model.h"
#include "data/model/bank_model.h"
#include "data/model/fixed_asset_model.h"
#include "data/model/supplier_model.h"
#include "data/model/treasury_model.h"
#include "data/store/fixed_assets_store.h"

#include <QList>
#include <QVariantMap>

#include <memory>
#include <optional>

// The asset forms of either system over its store: the twelve text fields,
// the choices, the lists the dropdowns offer (of the form's branch, where the
// store has branches), the checks before a save, one save at a time, and the
// ending of a save: the register alone, reloaded, then the success message.
class FixedAssetFormController : public Controller {
    Q_OBJECT
public:
    FixedAssetFormController(bool editing, std::unique_ptr<FixedAssetsStore> store, QObject* parent = nullptr);

    // Add: the next number; both: the chart, the boxes and banks and the
    // suppliers (of the first branch, where the store has branches); edit:
    // first the route's asset (its argument "asset").
    void onInit() override;
    // Opened again for another asset while kept: the edit form takes that asset.
    void onRevisit() override {
        if (m_editing) onInit();
    }
    void loadAccounts();
    void loadTreasuriesAndBanks();
    void loadSuppliers();

    bool isOnline() const { return m_store->online(); }
    // The store's assets belong to branches: the form offers a branch.
    bool hasBranches() const { return m_store->branches(); }
    // With a store that has branches only.
    BranchesMixin& branches() { return *m_branches; }
    std::optional<QString> selectedBranchId() const {
        return m_branches ? m_branches->selectedBranchId() : std::nullopt;
    }
    // Another branch: the lists of that branch are loaded afresh and the
    // choices made from the earlier ones cleared.
    void onBranchChanged(const std::optional<QString>& branchId);

    TextEditingController assetNumber;
    TextEditingController nameAr;
    TextEditingController nameEn;
    TextEditingController acquisitionDate;
    TextEditingController purchaseCost{QStringLiteral("0")};
    TextEditingController salvageValue{QStringLiteral("0")};
    TextEditingController usefulLifeYears{QStringLiteral("5")};
    TextEditingController usefulLifeMonths{QStringLiteral("0")};
    TextEditingController depreciationRate{QStringLiteral("0")};
    TextEditingController location;
    TextEditingController serialNumber;
    TextEditingController notes;

    std::optional<QString> assetCategory;
    QString depreciationMethod = QStringLiteral("straight_line");
    std::optional<qint64> assetAccountId;
    std::optional<qint64> depreciationExpenseAccountId;
    std::optional<qint64> accumulatedDepreciationAccountId;
    std::optional<qint64> costCenterId;
    QString paymentMethod = QStringLiteral("cash");
    std::optional<QString> selectedTreasuryId;
    std::optional<QString> selectedBankId;
    std::optional<QString> selectedSupplierId;

    QList<AccountModel> assetAccounts;
    QList<AccountModel> expenseAccounts;
    QList<AccountModel> accumulatedAccounts;
    QList<TreasuryModel> treasuries;
    QList<BankModel> banks;
    QList<SupplierModel> suppliers;
    // The edit form's asset (the route argument "asset").
    std::optional<FixedAssetModel> asset;

    bool isEditing() const { return m_editing; }
    bool isSaving() const { return m_saving; }

    // value/label maps in the interface language at the moment of reading.
    QList<QVariantMap> categories() const;
    QList<QVariantMap> depreciationMethods() const;

    // Add forms preset the accounts of a category (the expense account is
    // always 5700); edit forms record it only.
    void onCategoryChanged(const QString& value);
    void onDepreciationMethodChanged(const QString& value);
    void onPaymentMethodChanged(const std::optional<QString>& value);
    void onTreasuryChanged(const std::optional<QString>& id);
    void onBankChanged(const std::optional<QString>& id);
    void onSupplierChanged(const std::optional<QString>& id);
    void setAssetAccountId(std::optional<qint64> id);
    void setDepreciationExpenseAccountId(std::optional<qint64> id);
    void setAccumulatedDepreciationAccountId(std::optional<qint64> id);
    void setCostCenterId(std::optional<qint64> id);
    void setAcquisitionDate(const QDate& date);

    // The save button: addAsset or editAsset; a press while a save runs does nothing.
    void save();
    // While negative balances are off: the insufficient-balance warning when
    // amount is more than the chosen box or bank holds plus refund. True when
    // the save may go on.
    bool passesBalanceCheck(double amount, double refund = 0) const;

    // The balance under the cash-box or bank dropdown: the chosen record's
    // current_balance read as a number, 0 when missing or unreadable.
    double selectedBalance() const;
    // The line under it for paying the purchase cost (Money::balanceHint).
    Money::BalanceHint balanceHint() const;


    // Fills the fields from an asset (edit forms).
    void fillFrom(const FixedAssetModel& a);
    // Fills the three account lists from the chart; accumulated-depreciation
    // accounts by their name and, unless byNameOnly, a code rule.
    void splitAccounts(const QList<AccountModel>& chart, bool byNameOnly = false);

    // Sets the asset and the fields, the payment from its purchase in force
    // where the store keeps one (onInit reads the route argument "asset").
    void startWith(const FixedAssetModel& a);

    // The form as the store saves it.
    FixedAssetDraft draft() const;

private:
    void runSave();
    void runAdd();
    void runEdit();
    // The next asset number of the form's branch.
    void generateAssetNumber();
    // Loads the lists of the form's branch (add: and its next number).
    void loadForBranch();
    // An add's first checks: a category and its three accounts chosen; a
    // refusal is a warning under the store's notice title.
    bool hasCategoryAndAccounts() const;
    // What a save came to: done leaves for the register; an error is shown
    // and the form stays as it was.
    void saveAnswered(const StoreAnswer<QString>& answer, const char* successAr, const char* successEn);
    // True while an answer is of the form's current branch.
    bool current(int generation) const { return generation == m_loadGeneration; }

    bool m_editing;
    bool m_saving = false;
    // A save waits for the store's answer.
    bool m_busy = false;
    std::unique_ptr<FixedAssetsStore> m_store;
    std::unique_ptr<BranchesMixin> m_branches;
    // The chart's current-liabilities account (the store's, where it reads one).
    std::optional<qint64> m_creditAccountId;
    // How the edited asset was paid.
    std::optional<AssetPaidWith> m_paidWith;
    // Answers of loads made for an earlier branch are dropped.
    int m_loadGeneration = 0;

    // Stores a choice of the form and redraws.
    template <class T>
    void choose(T& field, const T& value) {
        field = value;
        emit changed();
    }
};

// "/local-fixed-assets-add", "/online-fixed-assets-add": a new asset and,
// while the automatic journal for assets is on, its purchase.
class FixedAssetsAddControllerImp : public FixedAssetFormController {
    Q_OBJECT
public:
    explicit FixedAssetsAddControllerImp(std::unique_ptr<FixedAssetsStore> store, QObject* parent = nullptr)
        : FixedAssetFormController(false, std::move(store), parent) {}
    // Presets the accounts of the category.
    void addAsset() { save(); }
};

// "/local-fixed-assets-edit", "/online-fixed-assets-edit": the route
// argument's asset; a changed cost corrects its purchase.
class FixedAssetsEditControllerImp : public FixedAssetFormController {
    Q_OBJECT
public:
    explicit FixedAssetsEditControllerImp(std::unique_ptr<FixedAssetsStore> store, QObject* parent = nullptr)
        : FixedAssetFormController(true, std::move(store), parent) {}
    void editAsset() { save(); }
};

using FixedAssetsAddController = FixedAssetsAddControllerImp;
using FixedAssetsEditController = FixedAssetsEditControllerImp;
