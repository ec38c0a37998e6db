#pragma once

#include "controller/branches/branches_mixin.h"
#include "controller/budgets/budget_analysis_controller.h"
#include "core/class/crud_outcome.h"

// The analysis as the company server computes it, period by period.
class OnlineBudgetAnalysisControllerImp : public BudgetAnalysisController {
    Q_OBJECT
public:
    // A refusal is no failure here: anything but "success" shows the empty state.
    static constexpr CrudOutcome::ListReading kReplyReading = CrudOutcome::ListReading::emptyUnlessSuccess;

    explicit OnlineBudgetAnalysisControllerImp(QObject* parent = nullptr)
        : BudgetAnalysisController(true, parent), m_branches(this) {}

    void onInit() override;
    void loadBudgetData() override;
    void updateActualAmounts() override;

    const std::optional<QString>& branchId() const { return m_branchId; }
    BranchesMixin& branches() { return m_branches; }
    // The printed report's branch: none for "all" (or no branch), else its name.
    std::optional<QString> printedBranchName() const;

protected:
    void runPrint(std::function<void()> done) override;

private:
    BranchesMixin m_branches;
    std::optional<QString> m_branchId;
    int m_loadSerial = 0;
};

using OnlineBudgetAnalysisController = OnlineBudgetAnalysisControllerImp;
