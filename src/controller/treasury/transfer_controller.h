#pragma once

#include "controller/branches/branches_mixin.h"
#include "core/class/controller.h"
#include "core/class/text_editing_controller.h"
#include "core/functions/money.h"
#include "data/model/bank_model.h"
#include "data/model/treasury_model.h"
#include "data/store/transfer_store.h"

#include <QDateTime>
#include <QList>

#include <functional>
#include <memory>
#include <optional>

// The kind of one side of a transfer.
enum class TransferSource { treasury, bank };

// The transfer page: the active cash boxes and bank accounts (id ascending),
// the choice of source and destination, the checks and the transfer itself,
// of either system over its store. Where the boxes and banks are a branch's
// the page chooses the branch, and each read sets both sides afresh.
class TransferControllerImp : public Controller {
    Q_OBJECT
public:
    explicit TransferControllerImp(std::unique_ptr<TransferStore> store, QObject* parent = nullptr);

    TransferStore& store() const { return *m_store; }

    QList<TreasuryModel> treasuries;
    QList<BankModel> banks;
    TransferSource fromType = TransferSource::treasury;
    std::optional<QString> fromTreasuryId, fromBankId;
    TransferSource toType = TransferSource::treasury;
    std::optional<QString> toTreasuryId, toBankId;
    TextEditingController amountController, descriptionController;
    QDateTime transferDate;
    bool isLoading = false;

    // The branches first where the lists are a branch's (the first branch
    // preset when none is chosen).
    void onInit() override;
    void _loadData() { loadData({}); }
    // Reads the lists and presets the sides; then runs done.
    void loadData(std::function<void()> done);
    // The company server's transfer (its page sits in the online frame).
    bool isOnline() const { return m_store->online(); }
    // The branch choice of the page; none where the lists are no branch's.
    BranchesMixin& branches() { return m_branches; }
    BranchesMixin* branchChoice() { return m_store->branches() ? &m_branches : nullptr; }
    std::optional<QString> chosenBranchId() const { return m_branches.selectedBranchId(); }
    std::optional<QString> selectedBranchId() const { return m_branches.selectedBranchId(); }
    // Another branch: its lists, and the choices it lacks cleared.
    void chooseBranch(const std::optional<QString>& branchId) { onBranchChanged(branchId); }
    void onBranchChanged(const std::optional<QString>& branchId);

    bool isSameAccount() const;
    // The source's balance as loaded (the transfer itself re-reads the stored one).
    double availableBalance() const;
    // The line under the source for the amount typed (Money::balanceHint).
    Money::BalanceHint balanceHint() const;
    void onFromTypeChanged(TransferSource type);
    void onToTypeChanged(TransferSource type);
    // Picks one side's record; the type follows the record.
    void chooseFrom(TransferSource type, const QString& id);
    void chooseTo(TransferSource type, const QString& id);
    void setTransferDate(const QDateTime& when);
    void _validateNotSame();
    QString _buildDefaultDescription() const;

    // The amount field's check: empty text, then a value not above 0.
    static QString amountError(const QString& text);
    // Checks, moves the money (with its entry or vouchers) through the
    // store, and tells the user how it went.
    void doTransfer();

private:
    // The checks before a transfer, in their order; the amount when all
    // pass, nullopt after the refusal's dialog.
    std::optional<double> checkedAmount() const;
    void takeHolders(const TransferHolders& h);
    void afterTransfer(const TransferSaved& saved);
    // A refusal says why under "105" after "Transfer failed: "; a lost
    // reply (unanswered: it may be saved) says that it may already be
    // saved, under a title that does not call it failed.
    void failTransfer(const QString& why, bool unanswered = false);

    QString nameOf(TransferSource type, const std::optional<QString>& treasuryId,
                   const std::optional<QString>& bankId) const;

    std::unique_ptr<TransferStore> m_store;
    BranchesMixin m_branches{this};
};

using TransferController = TransferControllerImp;
