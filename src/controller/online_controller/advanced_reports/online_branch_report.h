#pragma once

#include "controller/branches/branches_mixin.h"

#include <QPointer>
#include <QString>

// The branch filter an online analysis report adds to its local base: the
// branches are read before the first load, and a picked branch (an id or
// "all") is kept and the report loaded again. Load is the base's virtual
// load of the report.
template <class Base, void (Base::*Load)()>
class OnlineBranchReport : public Base {
public:
    using Base::Base;

    void onInit() override {
        QPointer<OnlineBranchReport> self(this);
        m_branches.ensureBranchesInitialized([self] {
            if (self) (self->*Load)();
        });
    }

    BranchesMixin* branchesMixin() override { return &m_branches; }
    BranchesMixin& branches() { return m_branches; }
    QString selectedBranch() const override { return m_selectedBranch; }
    void filterByBranch(const QString& branchId) override {
        m_selectedBranch = branchId;
        (this->*Load)();
    }

protected:
    BranchesMixin m_branches{this};
    QString m_selectedBranch = BranchesMixin::kAll;
};
