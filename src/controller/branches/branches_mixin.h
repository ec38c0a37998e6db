#pragma once

#include "data/data_source/remote/branches_data/online_branches_data.h"
#include "data/data_source/remote/managers_data/online_managers_data.h"
#include "data/model/branches_model.h"
#include "data/model/managers_model.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class Controller;
class QJsonObject;

// The branch dimension of an online controller, held as a member: the
// company's branches, the signed-in user's record and the branch this
// controller works on. Each controller loads its own lists once; nothing is
// shared between controllers and nothing is stored in the preferences (the
// device's default branch is BranchManager's, a separate value).
//
//   class OnlineThingsControllerImp : public Controller {
//       BranchesMixin m_branches{this};
//       void onInit() override { m_branches.ensureBranchesInitialized([this] { getData(); }); }
//   };
//
// The host's changed() is the mixin's notice: it is emitted when loading
// starts and ends and when the choice changes, so the branch filter and
// picker follow it without further wiring.
class BranchesMixin {
public:
    static inline const QString kAll = QStringLiteral("all");

    explicit BranchesMixin(Controller* host);

    Controller* host() const { return m_host; }

    // Loads the user, then the branches, once per controller; done runs when
    // that has ended (at once after a completed load, which sends nothing and
    // notifies no one). Never fails: a failed load leaves the lists empty.
    void ensureBranchesInitialized(std::function<void()> done = {});
    // The user's pick (a branch id, "all", or nothing); notifies.
    void onBranchChanged(const std::optional<QString>& branchId);
    // The branch's name for printed headers: "1349" for nothing, "" or "all";
    // the id itself when the branch or its name is unknown.
    QString getBranchNameForPDF(const std::optional<QString>& branchId) const;

    // An administrator: the signed-in user's record has the type "admin"
    // exactly. The record's can_view_all_branches flag plays no part.
    bool canViewAllBranches() const;

    const QList<BranchesModel>& branches() const { return m_branches; }
    const std::optional<QString>& selectedBranchId() const { return m_selectedBranchId; }
    // A host presets its branch (an edit form, the edited record's) before it
    // calls ensureBranchesInitialized.
    void setSelectedBranchId(const std::optional<QString>& id) { m_selectedBranchId = id; }
    const std::optional<ManagersModel>& currentManager() const { return m_currentManager; }
    bool isBranchesLoaded() const { return m_loaded; }
    bool isLoadingBranches() const { return m_loading; }

    // The steps, in the order ensureBranchesInitialized runs them.
    void loadCurrentManager(std::function<void()> next);
    void loadBranches(std::function<void()> next);
    void _loadManagerFromCache();

    // A JSON id as text: whole numbers without a decimal point.
    static QString idText(const QJsonValue& v);

private:
    void notify();
    bool takeManager(const QJsonObject& reply);

    Controller* m_host;
    Crud* m_crud;
    OnlineBranchesData m_branchesData;
    OnlineManagersData m_managersData;
    QList<BranchesModel> m_branches;
    std::optional<QString> m_selectedBranchId;
    std::optional<ManagersModel> m_currentManager;
    bool m_loaded = false;
    bool m_loading = false;
};
