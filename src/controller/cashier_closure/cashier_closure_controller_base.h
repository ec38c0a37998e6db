#pragma once

#include "core/class/controller.h"
#include "core/class/status_request.h"
#include "core/class/text_editing_controller.h"

#include <QString>
#include <QVariantMap>

#include <optional>

// What the local and online closure controllers share: the four fields of
// the closing form, the statuses, the loaded summary, the validators and
// the cash figures computed while the cashier types. The closure screen
// reads and drives either through this class.
class CashierClosureControllerBase : public Controller {
    Q_OBJECT
public:
    explicit CashierClosureControllerBase(QObject* parent = nullptr);

    TextEditingController cashierNameController;
    TextEditingController openingBalanceController;
    TextEditingController actualCashController;
    TextEditingController notesController;

    StatusRequest summaryStatus = StatusRequest::none;
    StatusRequest closeStatus = StatusRequest::none;
    QVariantMap cashierSummary;
    bool isSummaryLoaded = false;

    virtual void getCashierSummary() = 0;
    virtual void closeCashierAccount() = 0;
    // The route "back" leads to.
    virtual QString homeRoute() const = 0;

    static QString validateCashierName(const QString& text);
    static QString validateOpeningBalance(const QString& text);
    static QString validateActualCash(const QString& text);

    void updateOpeningBalance(const QString& text);
    void updateActualCash(const QString& text);
    virtual void updateNotes(const QString& text);

    double getExpectedCash() const;
    double getCashDifference() const;

    // A field's text read as a number; nothing when it is not one.
    static std::optional<double> numberOf(const QString& text);
    // A summary figure read tolerantly: summary[kind][key], or 0.
    double figure(const QString& kind, const QString& key = QStringLiteral("total")) const;

protected:
    // What getExpectedCash subtracts: local the two return kinds, online total_returns.
    virtual double returnsForExpectedCash() const = 0;
    void refresh() { Q_EMIT changed(); }
    // Starts a summary load: shows it loading and answers the signed-in
    // user's id; without one, says so and ends the load as failed ("").
    QString beginSummaryLoad();
};
