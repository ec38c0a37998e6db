#pragma once

#include "controller/branches/branches_mixin.h"
#include "controller/returns/returns_register_controller.h"
#include "data/model/company_info_model.h"

#include <optional>

// A returns register of the online system: the local register's rows,
// filters, cards and dialogs over the company's server. It differs where the
// server's register does: the server's figures after a load, a load shows
// every row again while the filter dialog keeps its choices (Cancel keeps
// them too), refund methods match exactly, and the printouts take the
// company's record and logo from the server.
class OnlineReturnsRegisterController : public ReturnsRegisterController {
    Q_OBJECT
public:
    void onInit() override;

    BranchesMixin& branches() { return m_branches; }
    const std::optional<CompanyInfoModel>& companyInfo() const { return m_companyInfo; }
    void loadCompanyInfo();
    void setCompanyInfo(const std::optional<CompanyInfoModel>& info) { m_companyInfo = info; }
    // Sales: the method's label in the interface language; purchases as stored.
    QString detailsRefundText(const QVariant& stored) const override;
    void keepFilterChoices(const QString& period, const QString& refundMethod, const QString& search) override;

    // The list request's fields: user_type, get_returns and, for a user
    // bound to a branch, branch_id.
    Crud::FormFields listFields() const;

protected:
    OnlineReturnsRegisterController(ReturnSide side, QObject* parent);

    bool mayLoad() override;
    bool showsAllAfterLoad() const override { return true; }
    bool matchesRefund(const QString& stored, const QString& chosen) const override { return stored == chosen; }
    void printList(const QList<ReturnRegisterRow>& rows, const ReturnsListFilters& filters,
                   ReturnsRegisterStore::Printed done) override;
    void printDetails(const SavedReturn& saved, ReturnsRegisterStore::Printed done) override;
    // The company server's details as they were loaded, the sales' refund
    // method named as the details dialog names it.
    SavedReturnRead selectedRecord() const override;

private:
    BranchesMixin m_branches{this};
    std::optional<CompanyInfoModel> m_companyInfo;
};
