/*
 * Loads the company's branches, filters them, and deletes one or makes it the device's default
 * after a confirmation. m_all holds the loaded branches and m_shown the rows on display; getData
 * hands both to the loader, search rebuilds m_shown from m_all, and a deletion drops the row from
 * both. The add and edit forms come back through openListAndThen, and the edit form receives its
 * branch through toArgument and fromArgument.
 */
#include "controller/branches/online_branches_view_controller.h"

#include "data/services/branch_manager.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/class/later_navigation.h"
#include "core/class/navigator.h"
#include "core/localization/my_translation.h"
#include "core/services/permission_service.h"
#include "core/services/service_registry.h"
#include "data/data_source/remote/crud_access.h"
#include "core/functions/json_read.h"

#include <QJsonArray>
#include <QPointer>

#include <array>
#include <utility>

namespace {

// A missing or null entry gives an absent value and not an empty text, so the difference survives
// the trip through the route argument.
std::optional<QString> branchArgumentText(const QVariantMap& m, const QString& key) {
    const QVariant v = m.value(key);
    if (JsonRead::isNull(v)) return std::nullopt;
    return JsonRead::textOf(v);
}

// The keys of a branch as a route argument (toJson's) and the fields they fill.
const std::array<std::pair<const char*, std::optional<QString> BranchesModel::*>, 6> kArgumentFields{{
    {"id", &BranchesModel::id},
    {"name_ar", &BranchesModel::nameAr},
    {"name_en", &BranchesModel::nameEn},
    {"location_ar", &BranchesModel::locationAr},
    {"location_en", &BranchesModel::locationEn},
    {"date", &BranchesModel::date},
}};

QString quotedBranchName(const QString& name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

}  // namespace

OnlineBranchesViewControllerImp::OnlineBranchesViewControllerImp(QObject* parent)
    : OnlineListController(parent), m_dataSource(sharedCrudOr(this)) {}

QList<BranchesModel> OnlineBranchesViewControllerImp::branchesOf(const QJsonObject& reply) {
    return JsonRead::dataRecordsOf<BranchesModel>(reply);
}

QVariantMap OnlineBranchesViewControllerImp::toArgument(const BranchesModel& branch) { return branch.toJson(); }

BranchesModel OnlineBranchesViewControllerImp::fromArgument(const QVariant& argument) {
    const QVariantMap m = argument.toMap();
    BranchesModel b;
    // Each table row pairs a key with a member pointer, so a new branch field needs one more row
    // here to reach the edit form.
    for (const auto& [key, field] : kArgumentFields) b.*field = branchArgumentText(m, QString::fromLatin1(key));
    return b;
}

bool OnlineBranchesViewControllerImp::isDefault(const BranchesModel& branch) {
    const std::optional<QString> stored = BranchManager::getSelectedBranchId();
    // Both ids must be present before they are compared. Comparing the optionals directly would
    // call a branch without an id the default whenever none is stored.
    return stored && branch.id && *branch.id == *stored;
}

void OnlineBranchesViewControllerImp::getData() {
    loadNewest(m_dataSource, m_all, m_shown, &CrudOutcome::ofList);
}

void OnlineBranchesViewControllerImp::search(const QString& text) {
    if (text.isEmpty()) {
        // An empty search brings back all loaded rows without asking the server.
        m_shown = m_all;
    } else {
        const QString q = text.toLower();
        m_shown.clear();
        // Filtering starts from m_all and not from the rows shown, so shortening the text brings
        // rows back. Case is ignored, and a hit in either name or the id is enough: "12" finds id
        // 112. as_const keeps the loop from detaching a list whose data m_shown may share.
        for (const BranchesModel& b : std::as_const(m_all)) {
            const bool hit = (b.nameAr && b.nameAr->toLower().contains(q)) || (b.nameEn && b.nameEn->toLower().contains(q)) ||
                             (b.id && b.id->toLower().contains(q));
            if (hit) m_shown.append(b);
        }
    }
    Q_EMIT changed();
}

// Only an administrator adds branches, as only one edits or deletes them.
void OnlineBranchesViewControllerImp::goToAddBranches() {
    if (!PermissionService::guardAdmin()) return;
    if (Navigator* nav = Navigator::get()) nav->to(kAddRoute);
}

void OnlineBranchesViewControllerImp::goToEditBranches(const BranchesModel& branch) {
    if (!PermissionService::guardAdmin()) return;
    // The key "branchesModel" must match the one the edit controller reads in its onInit.
    if (Navigator* nav = Navigator::get())
        nav->to(kEditRoute, QVariantMap{{QStringLiteral("branchesModel"), toArgument(branch)}});
}

void OnlineBranchesViewControllerImp::confirmDelete(const BranchesModel& branch) {
    if (isDefault(branch)) return;  // the default branch's delete button is inactive
    DialogPresenter* presenter = DialogPresenter::get();
    if (!presenter) return;
    DialogPresenter::Request req;
    req.kind = DialogPresenter::Kind::Confirm;
    req.title = txt("14");
    req.message = txt("1413") + QLatin1Char(' ') +
                  quotedBranchName(translateDatabase(branch.nameAr.value_or(QString()), branch.nameEn.value_or(QString()))) +
                  QStringLiteral("؟");
    req.note = txt("1414");
    req.destructive = true;
    req.confirmText = txt("16");
    req.cancelText = txt("17");
    req.id = QStringLiteral("deleteBranch");
    // The answer comes later, when the list may be gone. The guarded pointer turns a late "Yes"
    // into nothing, and the id is copied because the branch reference need not outlive this call.
    QPointer<OnlineBranchesViewControllerImp> self(this);
    const QString id = branch.id.value_or(QString());
    presenter->show(req, [self, id](bool yes) {
        if (yes && self) self->deleteBranches(id);
    });
}

void OnlineBranchesViewControllerImp::deleteBranches(const QString& id) {
    // Checked here and not when the dialog opens, so that every caller of this public method
    // passes the check.
    if (!PermissionService::guardAdmin()) return;
    m_dataSource.deleteData({{QStringLiteral("id"), id}}, this, [this, id](const CrudResult& r) {
        if (!CrudOutcome::accepted(r)) return;
        // The row leaves both lists without a reload; after a refusal both stay as they are.
        dropRow(m_all, m_shown, id);
        CustomDefaultDialogs::success(txt("24"), txt("25"));
    });
}

// The dialog and its message name the branch by its Arabic name in both
// languages. No administrator is needed: only this device's preferences change.
void OnlineBranchesViewControllerImp::confirmSetDefault(const BranchesModel& branch) {
    DialogPresenter* presenter = DialogPresenter::get();
    if (!presenter) return;
    const QString name = quotedBranchName(branch.nameAr.value_or(QString()));
    DialogPresenter::Request req;
    req.kind = DialogPresenter::Kind::Confirm;
    req.title = txt("1404");
    req.message = txt("1409") + QLatin1Char(' ') + name + QLatin1Char(' ') + txt("1410") + QLatin1Char('\n') + txt("1411");
    req.confirmText = txt("1412");
    req.cancelText = txt("141");
    req.id = QStringLiteral("setDefaultBranch");
    // The branch and its quoted name are captured by value, and no pointer to this controller is
    // held. The list is looked up once the user has answered, so a list opened in the meantime is
    // the one refreshed.
    presenter->show(req, [branch, name](bool yes) {
        if (!yes) return;
        // Stored before changed() goes out, because isDefault reads the stored id when the rows
        // are drawn again.
        BranchManager::setSelectedBranch(branch);
        if (auto* list = Services::find<OnlineBranchesViewControllerImp>()) Q_EMIT list->changed();
        CustomDefaultDialogs::success(txt("24"), txt("1371") + QLatin1Char(' ') + name + QLatin1Char(' ') + txt("1372"));
    });
}

// The list is given as a lookup and not as a pointer, because the route change can replace the
// controller that exists now. The delay comes before the afterLoad callback in the call below, the
// reverse of this method's own order.
void OnlineBranchesViewControllerImp::openListAndThen(std::function<void()> afterLoad, int delayMs) {
    LaterNavigation::openListAndThen<OnlineBranchesViewControllerImp>(
        kRoute, delayMs, std::move(afterLoad),
        [] { return Services::find<OnlineBranchesViewControllerImp>(); },
        [](OnlineBranchesViewControllerImp* list) { list->getData(); });
}
