/*
 * Warns the user when no branch is selected and sends them to the online home page once they
 * answer.
 */
#include "core/shared/no_branch_warning.h"

#include "core/class/branch_manager.h"
#include "core/class/dialog_presenter.h"
#include "core/class/navigator.h"
#include "core/constant/help_topic.h"
#include "core/localization/my_translation.h"

#include <QVariantMap>

// True means the warning was handed to the presenter. False means either that a branch is selected
// or that there is no presenter to show it.
bool NoBranchWarning::showIfMissing(const QString& id) {
    if (BranchManager::hasSelectedBranch()) return false;
    DialogPresenter* presenter = DialogPresenter::get();
    if (!presenter) return false;
    DialogPresenter::Request r;
    r.kind = DialogPresenter::Kind::Warning;
    r.title = txt("483");
    r.message = txt("1352");
    r.confirmText = txt("1353");
    r.id = id;
    r.answerRequired = true;
    r.helpTopic = helpTopicName(HelpTopic::branchSetup);
    r.helpText = txt("6019");
    r.onHelp = [] {
        if (Navigator* nav = Navigator::get())
            nav->to(QStringLiteral("/helpCenter"),
                    QVariantMap{{QStringLiteral("topic"), QVariant::fromValue(HelpTopic::branchSetup)}});
    };
    // The answer's value is ignored: either one leads home, replacing the open routes.
    presenter->show(r, [](bool) {
        if (Navigator* nav = Navigator::get()) nav->offAllNamed(QStringLiteral("/onlineHome"));
    });
    return true;
}
