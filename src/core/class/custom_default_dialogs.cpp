#include "core/class/custom_default_dialogs.h"

#include "core/class/navigator.h"
#include "core/constant/help_mapper.h"
#include "core/localization/my_translation.h"
#include "core/services/error_log_service.h"
#include "core/services/sqlite/sql_runner.h"

#include <QPointer>
#include <QTimer>
#include <QVariantMap>

#include <memory>

namespace {

bool arabic() { return MyTranslation::currentLanguage() == QLatin1String("ar"); }

void openHelpCenter(HelpTopic topic) {
    Navigator* nav = Navigator::get();
    const QString route = QString::fromLatin1(CustomDefaultDialogs::kHelpCenterRoute);
    if (!nav || nav->currentRoute() == route) return;
    nav->to(route, QVariantMap{{QStringLiteral("topic"), QVariant::fromValue(topic)}});
}

}  // namespace

void CustomDefaultDialogs::success(const QString& title, const QString& message, const QString& errorKey) {
    _showDialog(title, message, DialogPresenter::Kind::Success, errorKey);
}

void CustomDefaultDialogs::briefSuccess(const QString& title, const QString& message) {
    DialogPresenter* presenter = DialogPresenter::get();
    if (!presenter) return;
    DialogPresenter::Request r;
    r.kind = DialogPresenter::Kind::Success;
    r.title = title;
    r.message = message;
    r.confirmText = arabic() ? QStringLiteral("حسناً") : QStringLiteral("OK");
    auto open = std::make_shared<bool>(true);
    presenter->show(r, [open](bool) { *open = false; });
    QPointer<DialogPresenter> guard(presenter);
    QTimer::singleShot(kBriefMs, presenter, [guard, open] {
        if (guard && *open) guard->closeTop();
    });
}

void CustomDefaultDialogs::error(const QString& title, const QString& message, const QString& errorKey) {
    errorOverTyped(title, message, message, errorKey);
}

void CustomDefaultDialogs::errorOverTyped(const QString& title, const QString& message, const QString& logged,
                                          const QString& errorKey) {
    const QString source = errorKey.isEmpty() ? QStringLiteral("Dialog")
                                             : QStringLiteral("Dialog(errorKey:") + errorKey + QLatin1Char(')');
    ErrorLogService::logError(source, title + QStringLiteral(" \u2014 ") + logged);
    _showDialog(title, message, DialogPresenter::Kind::Error, errorKey);
}

void CustomDefaultDialogs::warning(const QString& title, const QString& message, const QString& errorKey) {
    _showDialog(title, message, DialogPresenter::Kind::Warning, errorKey);
}

void CustomDefaultDialogs::info(const QString& title, const QString& message) {
    _showDialog(title, message, DialogPresenter::Kind::Info, QString());
}

void CustomDefaultDialogs::permissionDenied() {
    if (arabic())
        _showDialog(QStringLiteral("غير مصرح"), QStringLiteral("ليس لديك صلاحية للقيام بهذه العملية"),
                    DialogPresenter::Kind::PermissionDenied, QString());
    else
        _showDialog(QStringLiteral("Access Denied"), QStringLiteral("You do not have permission to perform this action"),
                    DialogPresenter::Kind::PermissionDenied, QString());
}

void CustomDefaultDialogs::_showDialog(const QString& title, const QString& message, DialogPresenter::Kind kind,
                                       const QString& errorKey) {
    DialogPresenter* presenter = DialogPresenter::get();
    if (!presenter) return;
    DialogPresenter::Request r;
    r.kind = kind;
    r.title = title;
    r.message = message;
    r.confirmText = arabic() ? QStringLiteral("حسناً") : QStringLiteral("OK");
    if (SqlRunner::isDiskFullText(message)) {
        // The help for this very message, whatever the screen's error key names.
        r.helpTopic = QStringLiteral("disk_full");
        r.helpText = txt("6019");
        r.onHelp = [] { _showDialog(SqlRunner::diskFullHelpTitle(), SqlRunner::diskFullHelpText(), DialogPresenter::Kind::Info, QString()); };
    } else if (const auto topic = HelpMapper::getTopicForError(errorKey)) {
        r.helpTopic = helpTopicName(*topic);
        r.helpText = txt("6019");
        const HelpTopic t = *topic;
        r.onHelp = [t] { openHelpCenter(t); };
    }
    presenter->show(r);
}
