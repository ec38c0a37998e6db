#pragma once

#include "controller/cashier_closure/cashier_closure_controller_base.h"
#include "data/data_source/remote/cashier_closure/online_cashier_closure_data.h"

#include <optional>

// The online closure screen's controller: the summary and the closing go
// to the company server, which posts the journal as journal_mode says.
class OnlineCashierClosureControllerImp : public CashierClosureControllerBase {
    Q_OBJECT
public:
    explicit OnlineCashierClosureControllerImp(QObject* parent = nullptr);

    QVariantMap closureResult;

    void onInit() override;
    void getCashierSummary() override;
    void closeCashierAccount() override;
    void updateNotes(const QString& text) override;
    QString homeRoute() const override { return QStringLiteral("/onlineHome"); }

    void checkBranchAvailability();
    static QString getCurrentBranchId();
    static QString getCurrentBranchName();
    static std::optional<qint64> _getDefaultSalesCostCenter();

protected:
    double returnsForExpectedCash() const override;

private:
    bool branchMissing() const;
    // How the closing's request ended, read as the server's reply.
    void closed(const CrudResult& r);
    // A closing found on the history after a lost reply: its row there (its
    // figures) read, then closed.
    void readFound(const CrudResult& found);
    OnlineCashierClosureData m_data;
};

using OnlineCashierClosureController = OnlineCashierClosureControllerImp;
