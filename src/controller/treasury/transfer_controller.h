#pragma once

#include "core/class/controller.h"
#include "core/class/text_editing_controller.h"
#include "core/functions/money.h"
#include "data/model/bank_model.h"
#include "data/model/treasury_model.h"

#include <QDateTime>

class BranchesMixin;
#include <QList>

#include <optional>

// The kind of one side of a transfer.
enum class TransferSource { treasury, bank };

// The transfer page: the active cash boxes and bank accounts (id ascending),
// the choice of source and destination, the checks and the transfer itself.
// The online transfer page derives it.
class TransferControllerImp : public Controller {
    Q_OBJECT
public:
    explicit TransferControllerImp(QObject* parent = nullptr);

    QList<TreasuryModel> treasuries;
    QList<BankModel> banks;
    TransferSource fromType = TransferSource::treasury;
    std::optional<QString> fromTreasuryId, fromBankId;
    TransferSource toType = TransferSource::treasury;
    std::optional<QString> toTreasuryId, toBankId;
    TextEditingController amountController, descriptionController;
    QDateTime transferDate;
    bool isLoading = false;

    void onInit() override { _loadData(); }
    virtual void _loadData();
    // The company server's transfer (its page sits in the online frame).
    virtual bool isOnline() const { return false; }
    // The branch choice of the page (online administrators); none locally.
    virtual BranchesMixin* branchChoice() { return nullptr; }
    virtual std::optional<QString> chosenBranchId() const { return std::nullopt; }
    virtual void chooseBranch(const std::optional<QString>& branchId) { (void)branchId; }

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
    // Checks, moves the money and posts the entry in one unit of work, and
    // tells the user how it went.
    virtual void doTransfer();

protected:
    // The checks before a transfer, in their order; the amount when all
    // pass, nullopt after the refusal's dialog.
    std::optional<double> checkedAmount() const;

private:
    QString nameOf(TransferSource type, const std::optional<QString>& treasuryId,
                   const std::optional<QString>& bankId) const;
};

using TransferController = TransferControllerImp;
