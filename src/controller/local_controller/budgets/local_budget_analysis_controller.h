#pragma once

#include "controller/budgets/budget_analysis_controller.h"

// The analysis over the local budget lines, whose actual amounts are stored
// and recomputed from the journal on request.
class LocalBudgetAnalysisControllerImp : public BudgetAnalysisController {
    Q_OBJECT
public:
    explicit LocalBudgetAnalysisControllerImp(QObject* parent = nullptr) : BudgetAnalysisController(false, parent) {}

    void onInit() override;
    void loadBudgetData() override;
    void updateActualAmounts() override;

protected:
    void runPrint(std::function<void()> done) override;
};

using LocalBudgetAnalysisController = LocalBudgetAnalysisControllerImp;
