#pragma once

#include "data/data_source/remote/sent_once/sent_once_kind.h"
#include "controller/fixed_assets/fixed_asset_form_controller.h"
#include "controller/branches/branches_mixin.h"
#include "data/data_source/remote/accounts/online_accounts_data.h"
#include "data/data_source/remote/fixed_assets/online_fixed_assets_data.h"
#include "data/data_source/remote/parties/online_party_data.h"
#include "data/data_source/remote/treasury/online_treasury_data.h"
#include "data/data_source/remote/journal_summary/online_asset_journal_helper.h"

// The online forms' loads and money rules: the branch, the chart, the
// branch's cash boxes, banks and suppliers from the company server; the
// paying account of a purchase summary; the ending of a save.
class OnlineFixedAssetFormController : public FixedAssetFormController {
    Q_OBJECT
public:
    explicit OnlineFixedAssetFormController(bool editing, QObject* parent = nullptr);

    BranchesMixin& branches() { return m_branches; }
    std::optional<QString> selectedBranchId() const { return m_branches.selectedBranchId(); }
    // The id of the account coded 2100 in the last chart reply.
    std::optional<qint64> creditAccountId() const { return m_creditAccountId; }

    void loadAccounts();
    void loadTreasuriesAndBanks();
    void loadSuppliers();
    // An administrator's branch: the lists of that branch are loaded afresh
    // and the choices made from the earlier ones cleared.
    virtual void onBranchChanged(const std::optional<QString>& branchId);

    // The paying account ("4" when none is found) and its source, by the
    // payment method; filled into a purchase summary.
    void fillPayment(OnlineAssetJournalHelper::Purchase& p) const;
    // The preference "id"; "1" when unset.
    static QString userIdText();

protected:
    // Runs after the branches are known, and again after a branch change.
    virtual void loadForBranch();
    // Waits for the branches, picks the first when none is chosen, then
    // loads for it.
    void startWithBranches();
    // The save's fields in the server's order: first, the form's own from
    // the number to the rate, afterRate, location and serial number,
    // beforeNotes, the notes.
    Crud::FormFields assetFields(const Crud::FormFields& first, const Crud::FormFields& afterRate,
                                 const Crud::FormFields& beforeNotes) const;
    // True for an accepted save; a failed or refused one is shown (the
    // fallback naming it) and the form is usable again.
    bool acceptedSave(const CrudResult& r, const char* failedAr, const char* failedEn);
    // The same for what a document sent once came to: a lost reply says it
    // may already be saved and keeps the form; a question let go says nothing.
    bool acceptedSave(const OnlineSaleGuard::Outcome& o, const SentOnceKind& kind, const char* failedAr,
                      const char* failedEn);
    // The summary of the purchase as the form stands, with that account, asset and amount.
    OnlineAssetJournalHelper::Purchase purchaseSummary(const QString& assetAccountId, const QString& assetId,
                                                       double amount) const;
    // The register alone, reloaded; the success message; then a warning
    // naming a failed summary.
    void finishSave(const QString& successAr, const QString& successEn,
                    const OnlineAssetJournalHelper::Outcome& summary);
    static void showSaveError(const QString& text);
    // The reply of a refused save: its "message", else the fallback.
    static QString refusalText(const QJsonObject& reply, const char* fallbackAr, const char* fallbackEn);

    BranchesMixin m_branches{this};
    OnlineFixedAssetsData m_assets;
    OnlineAccountsData m_accounts;
    OnlineTreasuryData m_treasuries;
    OnlineBankData m_banks;
    OnlineSupplierData m_suppliers;
    std::optional<qint64> m_creditAccountId;
    // Answers of loads made for an earlier branch are dropped.
    int m_loadGeneration = 0;
    bool m_busy = false;
};
