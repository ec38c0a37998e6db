#pragma once

#include "controller/local_controller/cashier_closure/closures_history_controller_base.h"
#include "data/model/company_info_model.h"

#include <optional>

// The online closures history: as the local one, with the branch filter
// and the company information fetched at start for the printed report.
class OnlineClosuresHistoryControllerImp : public ClosuresHistoryControllerBase {
    Q_OBJECT
public:
    explicit OnlineClosuresHistoryControllerImp(QObject* parent = nullptr);
    QString branchFilter = QStringLiteral("all");
    std::optional<CompanyInfoModel> companyInfo;

    void onInit() override;
    void loadCompanyInfo();
    bool isOnline() const override { return true; }
    static QString _formatMoney(const QVariant& value);

protected:
    void printWithCompany(const QVariantMap& record, const QString& id, std::function<void()> done) override;
};

using OnlineClosuresHistoryController = OnlineClosuresHistoryControllerImp;
