#include "controller/online_controller/online_categories_controller/online_categories_add_controller.h"

#include "controller/online_controller/online_categories_controller/online_categories_view_controller.h"
#include "core/class/branch_manager.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/dialog_presenter.h"
#include "core/class/navigator.h"
#include "core/constant/help_topic.h"
#include "core/localization/my_translation.h"

#include <QPointer>
#include <QTimer>

void OnlineCategoriesAddControllerImp::checkBranchAvailability() {
    if (BranchManager::hasSelectedBranch()) return;
    DialogPresenter::Request r;
    r.kind = DialogPresenter::Kind::Warning;
    r.title = txt("483");
    r.message = txt("1352");
    r.confirmText = txt("1353");
    r.id = QStringLiteral("categoriesNoBranch");
    r.helpTopic = helpTopicName(HelpTopic::branchSetup);
    r.helpText = txt("6019");
    r.onHelp = [] {
        if (Navigator* nav = Navigator::get())
            nav->to(QStringLiteral("/helpCenter"),
                    QVariantMap{{QStringLiteral("topic"), QVariant::fromValue(HelpTopic::branchSetup)}});
    };
    DialogPresenter::get()->show(r, [](bool) {
        if (Navigator* nav = Navigator::get()) nav->offAllNamed(QStringLiteral("/onlineHome"));
    });
}

void OnlineCategoriesAddControllerImp::addCategories() {
    if (!OnlineCategoriesViewControllerImp::branchGuard()) return;
    setStatus(StatusRequest::loading);
    const QVariantMap fields{{QStringLiteral("namear"), nameAr.text()},
                             {QStringLiteral("nameen"), nameEn.text()},
                             {QStringLiteral("branch_id"), OnlineCategoriesViewControllerImp::currentBranchId()}};
    m_data.addData(fields, this, [this](const CrudResult& r) {
        if (!acceptReply(r)) return;
        CustomDefaultDialogs::success(txt("24"), txt("25"));
        Navigator* nav = Navigator::get();
        if (!nav) return;
        QPointer<Navigator> guard(nav);
        QTimer::singleShot(kLeaveDelayMs, nav, [guard] {
            if (guard) showReloadedList();
        });
    });
}
