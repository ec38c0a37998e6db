#pragma once

#include "core/class/newest_load.h"
#include "controller/treasury/transfer_controller.h"
#include "data/data_source/remote/sent_once/document_steps.h"
#include "core/class/crud.h"
#include "controller/branches/branches_mixin.h"

#include <functional>

// The online transfer page "/onlineTransferView": the branch's cash boxes
// and banks from the company server; a transfer is a payment voucher out of
// the source and a receipt voucher into the destination ("TR-" numbers,
// source "transfer"), then (switch on) their two journal summaries, sent
// only after both vouchers, as the steps of one document (DocumentSteps: a
// lost reply leaves the rest to the next press or the next start); a refused
// receipt takes the payment voucher back.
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

    // The transfer's two vouchers and (switch on) their summaries as one
    // document's steps; out: the payment voucher's fields.
    QList<DocumentSteps::Planned> plannedSteps(const Crud::FormFields& out, double amount, const QString& description,
                                               const QString& userId, const QString& date) const;

private:
    void afterBothVouchers(const DocumentSteps::Outcome& o);
    void afterEarlierTransfer(const DocumentSteps::Outcome& o);
    // A refused receipt voucher: the payment voucher is deleted again.
    void takeBack(const QString& voucherId, const QString& number, const QString& why);
    // A refusal says why under "105" after "Transfer failed: "; a lost
    // reply (unanswered: a voucher may be on the server) says that it may
    // already be saved, under a title that does not call it failed.
    void failTransfer(const QString& why, bool unanswered = false);
    static QString unconfirmedTitle();

    BranchesMixin m_branches{this};
    NewestLoad m_loads;
};
using OnlineTransferController = OnlineTransferControllerImp;
