#pragma once

#include "core/class/online_list_controller.h"
#include "data/data_source/remote/branches_data/online_branches_data.h"
#include "data/model/branches_model.h"

#include <QList>

#include <functional>

// The company's branches, with the device's default branch marked. Of
// overlapping loads only the newest answer is shown.
class OnlineBranchesViewControllerImp : public OnlineListController {
    Q_OBJECT
public:
    static inline const QString kRoute = QStringLiteral("/onlineBranchesView");
    static inline const QString kAddRoute = QStringLiteral("/onlineBranchesAdd");
    static inline const QString kEditRoute = QStringLiteral("/onlineBranchesEdit");

    explicit OnlineBranchesViewControllerImp(QObject* parent = nullptr);

    void onInit() override { getData(); }

    const QList<BranchesModel>& branchesList() const { return m_all; }
    const QList<BranchesModel>& filteredBranches() const { return m_shown; }
    // Whether branch is the device's default branch (no branch is when none is stored).
    static bool isDefault(const BranchesModel& branch);

    void getData();
    void search(const QString& text);
    void goToAddBranches();
    void goToEditBranches(const BranchesModel& branch);
    // The delete dialog; "Yes" runs deleteBranches.
    void confirmDelete(const BranchesModel& branch);
    void deleteBranches(const QString& id);
    // The set-default dialog; "Set" stores the branch as the device's default.
    void confirmSetDefault(const BranchesModel& branch);

    // The branches of a list reply; throws JsonRead::RecordReadError when
    // "data" is no list of objects.
    static QList<BranchesModel> branchesOf(const QJsonObject& reply);
    // A branch as a route argument and back.
    static QVariantMap toArgument(const BranchesModel& branch);
    static BranchesModel fromArgument(const QVariant& argument);

    // Replaces every route by the list, reloads it and runs afterLoad once
    // the load has ended.
    static void openListAndThen(std::function<void()> afterLoad, int delayMs = 0);

private:
    OnlineBranchesData m_dataSource;
    QList<BranchesModel> m_all;
    QList<BranchesModel> m_shown;
};

using OnlineBranchesViewController = OnlineBranchesViewControllerImp;
