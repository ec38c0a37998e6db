#pragma once

#include "core/class/newest_load.h"
#include "controller/treasury/cash_movements_controller.h"
#include "data/data_source/remote/treasury/online_treasury_data.h"
#include "data/model/company_info_model.h"

#include <optional>

// The movement screens of the online system: the movements and totals the
// company server lists for one cash box or bank and day range, and the
// statement with the company's record and logo from the server. Of
// overlapping loads only the newest one started is applied.
class OnlineCashMovementsController : public CashMovementsController {
    Q_OBJECT
public:
    explicit OnlineCashMovementsController(CashKind kind, QObject* parent = nullptr);

    void onInit() override;
    void getData() override;
    // The company's record (time-limited; a silent server leaves none).
    void loadCompanyInfo();
    const std::optional<CompanyInfoModel>& companyInfo() const { return m_company; }
    bool showsReferenceNumbers() const override { return true; }
    // The server's rows as they came.
    qsizetype shownCount() const override { return m_rows ? m_rows->size() : 0; }
    CashMovementRow shownAt(qsizetype row) const override {
        return m_rows && row >= 0 && row < m_rows->size() ? m_rows->at(row) : CashMovementRow{};
    }

    // One movements reply read from its bytes in one pass: its "status", the
    // rows packed, and the totals when it carries them. ok false: no reply.
    struct Reply {
        bool ok = false;
        QString error;
        QString status;
        CashMovementRows rows;
        std::optional<CashMovementStatistics> statistics;
    };
    static Reply readReply(QByteArrayView body);

    // The request's fields: the id, then each day that is set.
    Crud::FormFields requestFields() const;

protected:
    CashStatementData collectStatement() const override;
    void prepareStatement(CashStatementData data, std::function<void(CashStatementData)> next) override;
    QString statementError(const CashStatementData& data) const override;

private:
    OnlineTreasuryData m_treasuryData;
    OnlineBankData m_bankData;
    std::optional<CompanyInfoModel> m_company;
    NewestLoad m_loads;
};

class OnlineTreasuryTransactionsControllerImp : public OnlineCashMovementsController {
    Q_OBJECT
public:
    explicit OnlineTreasuryTransactionsControllerImp(QObject* parent = nullptr)
        : OnlineCashMovementsController(CashKind::Treasury, parent) {}
};

class OnlineBankTransactionsControllerImp : public OnlineCashMovementsController {
    Q_OBJECT
public:
    explicit OnlineBankTransactionsControllerImp(QObject* parent = nullptr)
        : OnlineCashMovementsController(CashKind::Bank, parent) {}
};
