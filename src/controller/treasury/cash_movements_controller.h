#pragma once

#include "controller/treasury/cash_movements_table_model.h"
#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "data/data_source/local/treasury/local_cash_data.h"
#include "data/model/cash_statement_holder.h"

struct CashStatementData;

#include <QDate>
#include <QVariantMap>

#include <functional>
#include <optional>

// The movement screen of one cash box or bank: its movements for the date
// filter, newest first, with their totals, and the printed statement. The
// local screens read a count and totals from the movements' tally and the
// rows a page at a time, so years of sales open as quickly as a day's.
class CashMovementsController : public Controller {
    Q_OBJECT
public:
    static constexpr int kPrintPauseMs = 100;

    explicit CashMovementsController(CashKind kind, QObject* parent = nullptr);

    CashKind kind() const { return m_data.kind(); }
    // The record as the list passed it (its columns as text).
    const QVariantMap& record() const { return m_record; }
    // What the statement names of it, read once as the record arrives.
    const CashStatementHolder& holder() const { return m_holder; }
    void setRecord(const QVariantMap& record) {
        m_record = record;
        m_holder = CashStatementHolder::fromJson(kind(), record);
    }
    StatusRequest statusRequest() const { return m_status; }
    // The movements held (the online screens: the server's answer).
    const CashMovementsTableModel::Rows& rows() const { return m_rows; }
    // What the table shows: how many movements and the one at a row. The
    // local screens read them as they are shown (a count, the page on screen).
    virtual qsizetype shownCount() const { return m_paged.size(); }
    virtual CashMovementRow shownAt(qsizetype row) const { return m_paged.at(row); }
    const std::optional<CashMovementStatistics>& statistics() const { return m_statistics; }
    const std::optional<QDate>& fromDate() const { return m_from; }
    const std::optional<QDate>& toDate() const { return m_to; }
    bool isPrinting() const { return m_printing; }

    TextEditingController fromDateController, toDateController;

    void onInit() override;
    virtual void getData();
    void applyDateFilter(std::optional<QDate> from, std::optional<QDate> to);
    void clearFilters();
    // Builds the statement and shares or prints it; done(true) when it was.
    void printTransactions(std::function<void(bool)> done = {});

    // The online screens show each movement's reference number.
    virtual bool showsReferenceNumbers() const { return false; }

Q_SIGNALS:
    void printingChanged(bool printing);

protected:
    void setPrinting(bool on);
    // The statement's inputs; the local ones read the company from the database.
    virtual CashStatementData collectStatement() const;
    // Completes the statement (the online company and logo), then next.
    virtual void prepareStatement(CashStatementData data, std::function<void(CashStatementData)> next);
    // Why the statement cannot be made; empty when it can.
    virtual QString statementError(const CashStatementData&) const { return {}; }

    LocalCashData m_data;
    QVariantMap m_record;
    CashStatementHolder m_holder;
    StatusRequest m_status = StatusRequest::none;
    CashMovementsTableModel::Rows m_rows;
    SqlPagedRows<CashMovementRow> m_paged;
    std::optional<CashMovementStatistics> m_statistics;
    std::optional<QDate> m_from, m_to;
    bool m_printing = false;
};

class LocalTreasuryTransactionsControllerImp : public CashMovementsController {
    Q_OBJECT
public:
    explicit LocalTreasuryTransactionsControllerImp(QObject* parent = nullptr)
        : CashMovementsController(CashKind::Treasury, parent) {}
};

class LocalBankTransactionsControllerImp : public CashMovementsController {
    Q_OBJECT
public:
    explicit LocalBankTransactionsControllerImp(QObject* parent = nullptr) : CashMovementsController(CashKind::Bank, parent) {}
};
