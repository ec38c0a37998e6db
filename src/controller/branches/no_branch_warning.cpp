/*
 * Builds the missing-branch warning as a dialog request and shows it when BranchManager reports no
 * selected branch. The request holds the wording and the optional help link, while showIfMissing
 * adds the handler that leads home.
 */
#include "controller/branches/no_branch_warning.h"

#include "data/services/branch_manager.h"
#include "core/class/navigator.h"
#include "core/constant/help_topic.h"
#include "core/localization/my_translation.h"

#include <QVariantMap>

DialogPresenter::Request NoBranchWarning::request(const QString& id, bool withHelp) {
    DialogPresenter::Request r;
    r.kind = DialogPresenter::Kind::Warning;
    r.title = txt("483");
    r.message = txt("1352");
    r.confirmText = txt("1353");
    r.id = id;
    r.answerRequired = true;
    if (!withHelp) return r;
    r.helpTopic = helpTopicName(HelpTopic::branchSetup);
    r.helpText = txt("6019");
    r.onHelp = [] {
        if (Navigator* nav = Navigator::get())
            nav->to(QStringLiteral("/helpCenter"),
                    QVariantMap{{QStringLiteral("topic"), QVariant::fromValue(HelpTopic::branchSetup)}});
    };
    return r;
}

bool NoBranchWarning::showIfMissing(const QString& id) {
    if (BranchManager::hasSelectedBranch()) return false;
    DialogPresenter* presenter = DialogPresenter::get();
    // False here means only that nothing was shown, not that a branch is stored.
    if (!presenter) return false;
    // The answer's value is ignored, so either one leads home.
    presenter->show(request(id), [](bool) {
        if (Navigator* nav = Navigator::get()) nav->offAllNamed(QStringLiteral("/onlineHome"));
    });
    return true;
}
