#pragma once

#include "controller/statement/statement_view_controller.h"
#include "data/data_source/remote/statement_data/online_statement_data.h"

#include <QSet>

// The statement screen of the online system: everything through the
// company's server.
// A link is sent only for ids this controller's own lists offered.
class OnlineStatementViewControllerImp : public StatementViewController {
    Q_OBJECT
public:
    explicit OnlineStatementViewControllerImp(QObject* parent = nullptr);

    void getData() override;
    void getUnpaidInvoices(ListDone done) override;
    void getUnlinkedPayments(ListDone done) override;
    // Refused (false, nothing sent) unless both ids came in this party's own
    // lists of unpaid invoices and unlinked payments.
    void linkPayment(qint64 paymentId, qint64 invoiceId, BoolDone done) override;
    void writeOffBadDebt(const std::optional<QString>& reason, double amount, BoolDone done) override;
    void buildStatementPrintData(PrintDataDone done) override;

    QString _typeStr() const { return EntityTypes::name(m_entityType); }
    // The shortest text that reads back as v; whole numbers keep one decimal ("150.0").
    static QString amountText(double v);

protected:
    QString logTag() const override { return QStringLiteral("[StatementOnline]"); }

private:
    // getData, then done once the reply has been taken in.
    void load(std::function<void()> done);
    void listRequest(bool invoices, ListDone done);
    // The answer to a change the server makes: on "success" the statement is
    // read again and then done(true); anything else done(false).
    Crud::Callback reloadWhenDone(BoolDone done);

    OnlineStatementData m_data;
    QSet<QString> m_offeredInvoices, m_offeredPayments;
};

using OnlineStatementViewController = OnlineStatementViewControllerImp;
