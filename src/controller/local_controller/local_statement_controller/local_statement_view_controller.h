#pragma once

#include "controller/statement/statement_view_controller.h"

// The statement screen of the local system: everything from the local
// database through StatementHelper.
class LocalStatementViewControllerImp : public StatementViewController {
    Q_OBJECT
public:
    explicit LocalStatementViewControllerImp(QObject* parent = nullptr) : StatementViewController(parent) {}

    // Shows loading at once and reads on the next turn of the event loop, so
    // the loading layer is drawn before a long statement is read.
    void getData() override;
    // The read itself, now.
    void loadNow();
    void getUnpaidInvoices(ListDone done) override;
    void getUnlinkedPayments(ListDone done) override;
    void linkPayment(qint64 paymentId, qint64 invoiceId, BoolDone done) override;
    void writeOffBadDebt(const std::optional<QString>& reason, double amount, BoolDone done) override;
    void buildStatementPrintData(PrintDataDone done) override;

protected:
    QString logTag() const override { return QStringLiteral("[StatementLocal]"); }

private:
    int m_pending = 0;
};

using LocalStatementViewController = LocalStatementViewControllerImp;
