#pragma once

#include "controller/returns/return_entry_controller.h"
#include "data/model/company_info_model.h"

#include <optional>

// The online return entry of either side: the local entry's form and rules
// over the company's server. The page shows the lines' total without tax;
// the print is built from the form (the server sends back only the number).
class OnlineReturnEntryController : public ReturnEntryController {
    Q_OBJECT
public:
    void onInit() override;

    QStringList returnReasons() const override;
    QStringList returnRefundMethod() const override;
    // The server's lists are labels of the interface language already.
    QString reasonName(const QString& value) const override { return value; }
    QString refundMethodName(const QString& value) const override;
    double shownTotal() const override { return calculateReturnTotal(); }

    const std::optional<CompanyInfoModel>& companyInfo() const { return m_companyInfo; }
    void loadCompanyInfo();

protected:
    OnlineReturnEntryController(ReturnSide side, QObject* parent);
    QString storedUserId() const override;
    void printReturnInvoice(const QString& returnId, PrintOutput::Done done) override;

private:
    std::optional<CompanyInfoModel> m_companyInfo;
};
