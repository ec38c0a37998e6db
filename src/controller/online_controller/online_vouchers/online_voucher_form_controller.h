#pragma once

#include "controller/vouchers/voucher_form_controller.h"
#include "controller/branches/branches_mixin.h"
#include "data/data_source/remote/parties/online_party_data.h"
#include "data/data_source/remote/treasury/online_treasury_data.h"
#include "data/data_source/remote/vouchers/online_voucher_data.h"

#include <QByteArray>

// The voucher forms of the online system: the same form and checks as the
// local ones, with every list, number, save, summary and the company's
// record and logo asked of the company server, each without waiting.
class OnlineVoucherFormController : public VoucherFormController {
    Q_OBJECT
public:
    OnlineVoucherFormController(bool receipt, QObject* parent = nullptr);

    BranchesMixin& branches() { return m_branches; }
    std::optional<QString> selectedBranchId() const { return m_branches.selectedBranchId(); }

    void onInit() override;
    void onClose() override;

    void generateVoucherNumber() override;
    void loadTreasuriesAndBanks(bool keepChoices = false) override;
    void loadCompanyInfo() override;
    void _loadUnpaidInvoices() override;
    // A new branch: a new number and that branch's cash boxes, banks and
    // parties; a party (and its invoice) the new branch lacks is cleared.
    void onBranchChanged(const std::optional<QString>& branchId);

    // The request of the save, in the order the server reads it, without
    // the fields that are empty.
    Crud::FormFields voucherFields() const;
    VoucherPrintData buildVoucherData() const override;
    CostCenterService::Loader costCenterLoader() const override;
    // Prints a listed voucher again on paper, with this form's cash boxes,
    // banks, company and logo (fetched first when missing); done gets the
    // error, empty when it printed.
    void printStoredVoucher(const QVariantMap& voucher, const QString& paper, std::function<void(const QString& error)> done);
    bool hasCompanyInfo() const { return m_company.has_value(); }

protected:
    // The whole request before the empty fields are left out.
    virtual Crud::FormFields allFields() const = 0;
    // The request's fields that both kinds fill alike, in the server's order:
    // the party's under the kind's own keys, its id under partyIdKey.
    Crud::FormFields sharedFields(const QString& partyIdKey) const;
    // Posts the journal summary of the accepted voucher.
    virtual void postSummary(double amount, const QString& voucherId,
                             std::function<void(bool ok, const QString& error)> done) = 0;
    virtual QString branchMissingKey() const = 0;
    virtual QString voucherKindText() const = 0;
    virtual OnlinePartyData::Kind partyDataKind() const = 0;

    void submit(double amountValue, SubmitDone done) override;
    bool preChecks() override;
    void preparePrint(std::function<void()> ready) override;
    void loadParties() override;
    QVariantMap saveMap() const override { return {}; }
    QVariantMap save(const QVariantMap&) const override { return {}; }
    void postEntry(double) const override {}
    QString nextNumber() const override { return {}; }
    QVariantList unpaidFor(const QString&) const override { return {}; }

    QString userId() const;
    QString branchText() const { return selectedBranchId().value_or(QString()); }
    Crud::FormFields listFields() const;

    BranchesMixin m_branches{this};
    OnlineTreasuryData m_treasuryData;
    OnlineBankData m_bankData;
    OnlinePartyData m_partyData;
    OnlineVoucherData m_voucherData;  // this kind's number, save and list requests
    std::optional<QByteArray> m_logo;
    int m_generation = 0;  // a reply for an earlier branch is dropped

private:
    void loadLists(bool keepChoices, std::function<void()> then);
};
