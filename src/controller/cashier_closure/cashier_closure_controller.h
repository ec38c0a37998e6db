#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"
#include "data/store/cashier_closure_store.h"

#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

// The closing screen of either system, over its store: the four fields of
// the closing form, the statuses, the loaded summary, the validators, the
// cash figures computed while the cashier types, and the closing, which
// replaces the screen by the closure's report.
class CashierClosureController : public Controller {
    Q_OBJECT
public:
    explicit CashierClosureController(std::unique_ptr<CashierClosureStore> store, QObject* parent = nullptr);
    ~CashierClosureController() override;

    // A closing of a branch warns at once when the installation has none.
    void onInit() override;
    CashierClosureStore& store() const { return *m_store; }
    bool isOnline() const { return m_store->online(); }

    TextEditingController cashierNameController;
    TextEditingController openingBalanceController;
    TextEditingController actualCashController;
    TextEditingController notesController;

    StatusRequest summaryStatus = StatusRequest::none;
    StatusRequest closeStatus = StatusRequest::none;
    QVariantMap cashierSummary;
    bool isSummaryLoaded = false;
    // The saved closure's record, as its report opens with it.
    QVariantMap closureResult;

    void getCashierSummary();
    void closeCashierAccount();
    // The route "back" leads to.
    QString homeRoute() const { return m_store->homeRoute(); }
    void checkBranchAvailability();

    static QString validateCashierName(const QString& text);
    static QString validateOpeningBalance(const QString& text);
    static QString validateActualCash(const QString& text);

    void updateOpeningBalance(const QString& text);
    void updateActualCash(const QString& text);
    void updateNotes(const QString& text);

    double getExpectedCash() const;
    double getCashDifference() const;

    // A field's text read as a number; nothing when it is not one.
    static std::optional<double> numberOf(const QString& text);
    // A summary figure read tolerantly: summary[kind][key], or 0.
    double figure(const QString& kind, const QString& key = QStringLiteral("total")) const;

private:
    // What getExpectedCash subtracts: the returns the drawer paid out.
    double returnsForExpectedCash() const;
    void refresh() { Q_EMIT changed(); }
    // Starts a summary load: shows it loading and answers the signed-in
    // user's id; without one, says so and ends the load as failed ("").
    QString beginSummaryLoad();
    // A closing of a branch needs the installation's branch ("1351").
    bool branchMissing() const;
    void takeCashierName();
    void closed(StoreAnswer<ClosingDone> answer);

    std::unique_ptr<CashierClosureStore> m_store;
};
