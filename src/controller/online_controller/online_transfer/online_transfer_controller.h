#pragma once

#include "controller/newest_load.h"
#include "controller/treasury/transfer_controller.h"
#include "core/class/crud.h"
#include "controller/branches/branches_mixin.h"

#include <functional>

// The online transfer page "/onlineTransferView": the branch's cash boxes
// and banks from the company server; a transfer is a payment voucher out of
// the source and a receipt voucher into the destination ("TR-" numbers,
// source "transfer"), then (switch on) their two journal summaries, sent
// only after both vouchers; a refused receipt takes the payment voucher back.
class OnlineTransferControllerImp : public TransferControllerImp {
    Q_OBJECT
public:
    explicit OnlineTransferControllerImp(QObject* parent = nullptr);

    BranchesMixin& branches() { return m_branches; }
    std::optional<QString> selectedBranchId() const { return m_branches.selectedBranchId(); }
    bool isOnline() const override { return true; }
    BranchesMixin* branchChoice() override { return &m_branches; }
    std::optional<QString> chosenBranchId() const override { return selectedBranchId(); }
    void chooseBranch(const std::optional<QString>& branchId) override { onBranchChanged(branchId); }

    void onInit() override;
    void _loadData() override { loadData({}); }
    // Reads the branch's lists and presets the sides; then runs done.
    void loadData(std::function<void()> done);
    // Another branch: its lists, and the choices it lacks cleared.
    void onBranchChanged(const std::optional<QString>& branchId);
    void doTransfer() override;

    // One voucher of a transfer, its fields in the server's order.
    Crud::FormFields voucherFields(bool payment, const std::optional<QString>& bankId, const std::optional<QString>& treasuryId,
                                   const QString& method, const QString& description, double amount, const QString& date,
                                   const QString& userId) const;

private:
    struct Posted {
        bool ok = false;
        QString voucherId;
        QString number;
        QString message;
        bool cancelled = false;  // let go at the retry's question: nothing sent
        bool unanswered = false;  // no reply read: the voucher may be on the server
    };
    void _postVoucher(const Crud::FormFields& fields, bool payment, std::function<void(const Posted&)> done);
    void afterBothVouchers(double amount, const QString& description, const QString& userId, const Posted& payment,
                           const Posted& receipt);
    // A refusal says why under "105" after "Transfer failed: "; a lost
    // reply (unanswered: a voucher may be on the server) says that it may
    // already be saved, under a title that does not call it failed.
    void failTransfer(const QString& why, bool unanswered = false);
    static QString unconfirmedTitle();

    BranchesMixin m_branches{this};
    NewestLoad m_loads;
    // The payment voucher of a transfer whose receipt voucher got no answer,
    // with the face it was sent with (its fields less its number): the next
    // try of the same transfer sends only the receipt voucher.
    std::optional<Posted> m_paidOut;
    Crud::FormFields m_paidOutFace;
};
using OnlineTransferController = OnlineTransferControllerImp;
