#pragma once

#include "controller/cashier_closure/closure_report_controller_base.h"

#include <optional>

// The local closure report's controller: the closure handed over by the
// route's arguments or, without them, the last closure of this run.
class LocalCashierClosureReportController : public ClosureReportControllerBase {
    Q_OBJECT
public:
    explicit LocalCashierClosureReportController(QObject* parent = nullptr);

    QVariantMap reportData;
    std::optional<qint64> reportClosureId;

    void onInit() override;
    // Keeps the pair as the last closure of the run (a copy).
    static void seed(const QVariant& closureId, const QVariant& record);
    // Tests: forget the last closure.
    static void resetForTesting();

    QVariantMap shownRecord() const override { return reportData; }
    QString shownClosureId() const override;
    QString homeRoute() const override { return QStringLiteral("/localHome"); }
    bool isOnline() const override { return false; }

protected:
    void runPrint(std::function<void()> done) override;
};
