#include "controller/auth/first_run_setup_controller.h"

#include "controller/auth/auth_navigation.h"
#include "core/class/crud.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/text_editing_controller.h"
#include "core/constant/app_link.h"
#include "core/functions/console_print.h"
#include "core/functions/password_hash.h"
#include "core/functions/valid_input.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "data/data_source/local/login/local_first_admin_data.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace {

const QString kMode = QStringLiteral("mode");
const QString kApiUrl = QStringLiteral("api_url");

QString serverAddressProblem(const QString& address) {
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    if (address.isEmpty()) return txt("79");
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return translateDatabase(QStringLiteral("أدخل عنواناً صحيحاً يبدأ بـ https://"),
                                 QStringLiteral("Enter a valid address beginning with https://"));
    return {};
}

}  // namespace

FirstRunSetupController::FirstRunSetupController(QObject* parent)
    : Controller(parent),
      m_apiUrl(new TextEditingController(this)),
      m_userName(new TextEditingController(this)),
      m_name(new TextEditingController(this)),
      m_password(new TextEditingController(this)),
      m_confirm(new TextEditingController(this)) {}

void FirstRunSetupController::onClose() {
    m_password->clear();
    m_confirm->clear();
}

bool FirstRunSetupController::isDue() {
    MyServices* s = MyServices::instance();
    if (!s || s->sharedPreferences().contains(kMode)) return false;
    const std::optional<bool> hasUsers = LocalFirstAdminData::hasAnyUser();
    return hasUsers.has_value() && !*hasUsers;
}

void FirstRunSetupController::setSystem(const QString& system) {
    const QString s = system == kOnline ? kOnline : kLocal;
    if (s == m_system) return;
    m_system = s;
    m_errors.remove(kApiUrlField);
    Q_EMIT changed();
}

void FirstRunSetupController::setBusy(bool busy) {
    if (m_busy == busy) return;
    m_busy = busy;
    Q_EMIT changed();
}

bool FirstRunSetupController::validate() {
    m_errors.clear();
    if (m_system == kOnline) {
        const QString problem = serverAddressProblem(m_apiUrl->text().trimmed());
        if (!problem.isEmpty()) m_errors.insert(kApiUrlField, problem);
    }
    if (auto e = validInput(m_userName->text().trimmed(), 1, 50, QString())) m_errors.insert(kUserNameField, *e);
    if (auto e = optionalInput(m_name->text().trimmed(), QString())) m_errors.insert(kNameField, *e);
    if (auto e = validInput(m_password->text(), kPasswordMinLength, PasswordHash::kMaxLength, QStringLiteral("password")))
        m_errors.insert(kPasswordField, *e);
    if (m_confirm->text() != m_password->text())
        m_errors.insert(kConfirmField, translateDatabase(QStringLiteral("كلمتا المرور غير متطابقتين"),
                                                         QStringLiteral("The passwords do not match")));
    Q_EMIT changed();
    return m_errors.isEmpty();
}

void FirstRunSetupController::submit() {
    if (m_busy || !validate()) return;
    if (prefs().contains(kMode)) {
        // Another window finished the set-up meanwhile.
        AuthNavigation::replaceStackLater(QStringLiteral("/systemLogin"));
        return;
    }
    setBusy(true);
    const QString userName = m_userName->text().trimmed();
    const QString name = m_name->text().trimmed();
    const QString password = m_password->text();
    const bool online = m_system == kOnline;
    if (online) {
        Preferences& p = prefs();
        p.setString(kApiUrl, m_apiUrl->text().trimmed());
        AppLink::loadApiUrl();
    }
    _createAdminIfNotExists(online ? QStringLiteral("online") : QStringLiteral("desktop"), name, password, userName,
                            [this, online](const AdminOutcome& o) {
                                const AdminOutcome::Kind step = online ? o.server : o.local;
                                if (step == AdminOutcome::Kind::Failed || step == AdminOutcome::Kind::Skipped) {
                                    // Nothing was stored as chosen, so the set-up stays due and can be tried again.
                                    setBusy(false);
                                    CustomDefaultDialogs::error(
                                        translateDatabase(QStringLiteral("خطأ"), QStringLiteral("Error")),
                                        translateDatabase(QStringLiteral("تعذر إنشاء حساب المدير: "),
                                                          QStringLiteral("The administrator could not be created: ")) +
                                            o.error);
                                    return;
                                }
                                finish(online ? kOnline : kLocal);
                            });
}

void FirstRunSetupController::finish(const QString& mode) {
    prefs().setString(kMode, mode);
    m_password->clear();
    m_confirm->clear();
    setBusy(false);
    AuthNavigation::replaceStackLater(QStringLiteral("/systemLogin"));
}

void FirstRunSetupController::_createAdminIfNotExists(const QString& target, const QString& name,
                                                      const QString& password, const QString& userName,
                                                      AdminDone done) {
    AdminOutcome outcome;
    const bool local = target == QLatin1String("desktop") || target == QLatin1String("both");
    const bool server = target == QLatin1String("online") || target == QLatin1String("both");
    if (local) {
        QString error;
        switch (LocalFirstAdminData::createAdmin(userName, name, password, &error)) {
        case LocalFirstAdminData::Result::Created:
            outcome.local = AdminOutcome::Kind::Created;
            Console::print(QStringLiteral("✅ admin جديد أُنشئ في myadmin (Local)"));
            break;
        case LocalFirstAdminData::Result::AlreadyHasUsers:
            outcome.local = AdminOutcome::Kind::AlreadyHasUsers;
            Console::print(QStringLiteral("ℹ️ myadmin فيه مستخدمون بالفعل؛ لم يُغيَّر أي حساب (Local)"));
            break;
        case LocalFirstAdminData::Result::Error:
            outcome.local = AdminOutcome::Kind::Failed;
            outcome.error = error;
            Console::print(QStringLiteral("⚠️ خطأ في إنشاء/تحديث Admin: ") + error);
            if (done) done(outcome);
            return;
        }
    }
    if (!server) {
        if (done) done(outcome);
        return;
    }
    sendServerAdmin(name, password, userName, outcome, std::move(done));
}

void FirstRunSetupController::sendServerAdmin(const QString& name, const QString& password, const QString& userName,
                                              AdminOutcome outcome, AdminDone done) {
    const QString apiUrl = prefs().getString(kApiUrl);
    if (apiUrl.isEmpty()) {
        outcome.error = translateDatabase(QStringLiteral("لم يُحدَّد عنوان الخادم"), QStringLiteral("No server address is set"));
        if (done) done(outcome);
        return;
    }
    const QVariantMap fields{{QStringLiteral("user_name"), userName},
                             {QStringLiteral("name"), name},
                             {QStringLiteral("password"), password},
                             {QStringLiteral("api_url"), apiUrl}};
    m_cloud.createAdmin(fields, this, [outcome, done](const DirectPostResult& r) mutable {
        if (r.outcome == DirectPostResult::Outcome::Replied) {
            QJsonParseError err{};
            const QJsonDocument doc =
                QJsonDocument::fromJson(Crud::_cleanJson(QString::fromUtf8(r.body)).toUtf8(), &err);
            if (err.error == QJsonParseError::NoError && doc.isObject()) {
                outcome.server = AdminOutcome::Kind::Sent;
                outcome.serverStatus = doc.object().value(QStringLiteral("status")).toVariant().toString();
                Console::print(QStringLiteral("✅ create admin online: ") + outcome.serverStatus);
                if (done) done(outcome);
                return;
            }
            outcome.error = QStringLiteral("invalid reply: ") + err.errorString();
        } else if (r.outcome == DirectPostResult::Outcome::NoConnection) {
            outcome.error = translateDatabase(QStringLiteral("لا يوجد اتصال بالإنترنت"), QStringLiteral("No internet connection"));
        } else if (r.outcome == DirectPostResult::Outcome::Timeout) {
            outcome.error = translateDatabase(QStringLiteral("انتهت مهلة الاتصال"), QStringLiteral("Connection timeout"));
        } else {
            outcome.error = r.error;
        }
        outcome.server = AdminOutcome::Kind::Failed;
        Console::print(QStringLiteral("⚠️ create admin online error: ") + outcome.error);
        if (done) done(outcome);
    });
}
