#pragma once

#include "controller/cashier_closure/cashier_closure_controller_base.h"
#include "data/data_source/local/cashier_closure/local_cashier_closure_data.h"

// The local closure screen's controller: loads the signed-in user's shift
// summary and closes the shift in one transaction (closure row, stamps and,
// when sales are posted at closing, the closure's journal), then replaces
// the screen by the closure report.
class LocalCashierClosureControllerImp : public CashierClosureControllerBase {
    Q_OBJECT
public:
    explicit LocalCashierClosureControllerImp(QObject* parent = nullptr);

    void onInit() override;
    void getCashierSummary() override;
    void closeCashierAccount() override;
    QString homeRoute() const override { return QStringLiteral("/localHome"); }

    // Whether a closing posts the closure's journal: the sales switch on and
    // "journal_on_invoice" stored and off.
    static bool postsJournalAtClosing();
    // Tests: run the closing here and now instead of on a worker thread.
    void setImmediateForTesting(bool on) { m_immediate = on; }

protected:
    double returnsForExpectedCash() const override;

private:
    struct CloseResult {
        ClosingOutcome outcome;
        QString error;  // the closing failed: shown as it is
    };
    void runClose();
    static CloseResult closeOn(const LocalCashierClosureData& data, const QVariantMap& request, bool journal);
    void finishClose(const CloseResult& result);
    LocalCashierClosureData m_data;
    bool m_immediate = false;
};

using LocalCashierClosureController = LocalCashierClosureControllerImp;
