#pragma once

#include "controller/treasury/cash_movements_table_model.h"
#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "data/store/cash_store.h"
#include "data/model/cash_statement_holder.h"

struct CashStatementData;

#include <QDate>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

// The movement screen of one cash box or bank: its movements for the date
// filter, newest first, with their totals, and the printed statement. A
// store that reads the rows as they are shown gives a count and totals and
// the rows a page at a time, so years of sales open as quickly as a day's;
// otherwise its rows are held as they came (of overlapping loads only the
// newest started is applied) and the statement takes the company's record
// and logo the store reads.
class CashMovementsController : public Controller {
    Q_OBJECT
public:
    static constexpr int kPrintPauseMs = 100;

    CashMovementsController(CashKind kind, std::unique_ptr<CashStore> store, QObject* parent = nullptr);

    CashKind kind() const { return m_kind; }
    CashStore& store() const { return *m_store; }
    // The record as the list passed it (its columns as text).
    const QVariantMap& record() const { return m_record; }
    // What the statement names of it, read once as the record arrives.
    const CashStatementHolder& holder() const { return m_holder; }
    void setRecord(const QVariantMap& record) {
        m_record = record;
        m_holder = CashStatementHolder::fromJson(kind(), record);
    }
    StatusRequest statusRequest() const { return m_status; }
    // The movements held (a store that does not read them as shown).
    const CashMovementsTableModel::Rows& rows() const { return m_rows; }
    // What the table shows: how many movements and the one at a row.
    qsizetype shownCount() const;
    CashMovementRow shownAt(qsizetype row) const;
    const std::optional<CashMovementStatistics>& statistics() const { return m_statistics; }
    const std::optional<QDate>& fromDate() const { return m_from; }
    const std::optional<QDate>& toDate() const { return m_to; }
    bool isPrinting() const { return m_printing; }

    TextEditingController fromDateController, toDateController;

    void onInit() override;
    void getData();
    // The company's record for the statement (time-limited; a silent
    // server leaves none; none where the paper reads it itself).
    void loadCompanyInfo();
    const std::optional<CompanyInfoModel>& companyInfo() const { return m_company; }
    void applyDateFilter(std::optional<QDate> from, std::optional<QDate> to);
    void clearFilters();
    // Builds the statement and shares or prints it; done(true) when it was.
    void printTransactions(std::function<void(bool)> done = {});

    // Each movement's reference number is shown.
    bool showsReferenceNumbers() const { return m_store->referenceNumbers(); }

Q_SIGNALS:
    void printingChanged(bool printing);

private:
    void setPrinting(bool on);
    // The statement's inputs (the paper reads the company itself where the
    // store keeps none apart).
    CashStatementData collectStatement() const;
    // Completes the statement (the logo the store fetches), then next.
    void prepareStatement(CashStatementData data, std::function<void(CashStatementData)> next);

    CashKind m_kind;
    std::unique_ptr<CashStore> m_store;
    QVariantMap m_record;
    CashStatementHolder m_holder;
    StatusRequest m_status = StatusRequest::none;
    CashMovementsTableModel::Rows m_rows;
    std::optional<CashMovementStatistics> m_statistics;
    std::optional<CompanyInfoModel> m_company;
    std::optional<QDate> m_from, m_to;
    bool m_printing = false;
};

class TreasuryTransactionsControllerImp : public CashMovementsController {
    Q_OBJECT
public:
    explicit TreasuryTransactionsControllerImp(std::unique_ptr<CashStore> store, QObject* parent = nullptr)
        : CashMovementsController(CashKind::Treasury, std::move(store), parent) {}
};

class BankTransactionsControllerImp : public CashMovementsController {
    Q_OBJECT
public:
    explicit BankTransactionsControllerImp(std::unique_ptr<CashStore> store, QObject* parent = nullptr)
        : CashMovementsController(CashKind::Bank, std::move(store), parent) {}
};
