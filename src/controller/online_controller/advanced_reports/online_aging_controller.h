/*
 * Declares the online aging reports: one shared class does the loading and printing, and two thin
 * classes fix which side it reports on.
 */
#pragma once

#include "controller/advanced_reports/aging_report_controller.h"
#include "controller/online_controller/advanced_reports/online_branch_report.h"

// Asks the company server for the aging map, for the administrator's branch
// filter or the user's own branch.
using OnlineAgingBase = OnlineBranchReport<AgingReportController, &AgingReportController::getData>;
class OnlineAgingController : public OnlineAgingBase {
    Q_OBJECT
public:
    using OnlineAgingBase::OnlineAgingBase;
    // The template calls this through a pointer to the base's virtual method, so the first load
    // and each branch pick end up in this override.
    void getData() override;
    void printReport() override;
};

class OnlineCustomersAgingControllerImp : public OnlineAgingController {
    Q_OBJECT
public:
    // This flag is all that sets the two final classes apart.
    explicit OnlineCustomersAgingControllerImp(QObject* parent = nullptr) : OnlineAgingController(true, parent) {}
};

class OnlineSuppliersAgingControllerImp : public OnlineAgingController {
    Q_OBJECT
public:
    explicit OnlineSuppliersAgingControllerImp(QObject* parent = nullptr) : OnlineAgingController(false, parent) {}
};

using OnlineCustomersAgingController = OnlineCustomersAgingControllerImp;
using OnlineSuppliersAgingController = OnlineSuppliersAgingControllerImp;
