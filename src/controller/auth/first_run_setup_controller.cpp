/*
 * Decides whether the program still needs its first set-up, checks the form, and creates the first
 * administrator in the local database or through the cloud service. submit() validates and calls
 * createAdmin(), whose outcome comes back to onAdminDone(). Success goes to finish(), which stores
 * the chosen system and opens the sign-in; failure shows a message and leaves the form usable. The
 * stored mode preference is the main sign of a finished set-up, so it is written only after the
 * administrator is settled. The set-up record on disk backs it up when the preferences are lost.
 */
#include "controller/auth/first_run_setup_controller.h"

#include "controller/auth/auth_navigation.h"
#include "core/class/crud.h"
#include "core/class/crud_outcome.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/server_credential.h"
#include "core/class/text_editing_controller.h"
#include "core/constant/app_link.h"
#include "core/functions/console_print.h"
#include "core/functions/password_hash.h"
#include "core/functions/valid_input.h"
#include "core/localization/bidi_text.h"
#include "core/localization/my_translation.h"
#include "core/services/error_log_service.h"
#include "core/services/my_services.h"
#include "data/data_source/local/login/local_first_admin_data.h"
#include "data/data_source/local/login/local_setup_record.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace {

const QString kMode = QStringLiteral("mode");
const QString kApiUrl = QStringLiteral("api_url");

// Returns empty text for an acceptable address. A bare host name typed without a scheme is parsed
// by QUrl as a path, so its host is empty and it is refused here. Plain http passes;
// apiUrlWarning() deals with it separately.
QString serverAddressProblem(const QString& address) {
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    if (address.isEmpty()) return txt("79");
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return translateDatabase(QStringLiteral("أدخل عنواناً صحيحاً يبدأ بـ ") + ltrIsolate(QStringLiteral("https://")),
                                 QStringLiteral("Enter a valid address beginning with https://"));
    return {};
}

using AuthNavigation::errorTitle;

// Every reason below is in the interface language, so that the message
// reads in one language; technical details go to the console and the log.
QString notCreated(const QString& reason) {
    return translateDatabase(QStringLiteral("تعذر إنشاء حساب المدير: "),
                             QStringLiteral("The administrator could not be created: ")) +
           reason;
}

// An address already in the preferences wins over the recorded one, which only fills a blank.
// AppLink loads after the preference is written, the same order as in finish().
void restoreRecordedSetup(Preferences& p, const LocalSetupRecord::Record& record) {
    p.setString(kMode, record.mode);
    if (!record.apiUrl.isEmpty() && p.getString(kApiUrl).isEmpty()) {
        p.setString(kApiUrl, record.apiUrl);
        AppLink::loadApiUrl();
    }
    Console::print(QStringLiteral("ℹ️ mode restored from the set-up record: ") + record.mode);
}

}  // namespace

FirstRunSetupController::FirstRunSetupController(QObject* parent)
    : Controller(parent),
      m_apiUrl(new TextEditingController(this)),
      m_userName(new TextEditingController(this)),
      m_name(new TextEditingController(this)),
      m_password(new TextEditingController(this)),
      m_confirm(new TextEditingController(this)) {}

// Empties both password fields so that what was typed does not stay in them after the screen
// closes.
void FirstRunSetupController::onClose() {
    m_password->clear();
    m_confirm->clear();
}

// More than a question: it may write a missing record or restore preferences from one. The sources
// are asked in a fixed order: stored mode, then the record, then the local users. The first two
// can only answer "not due", so the database is reached only when neither settles it.
bool FirstRunSetupController::isDue() {
    MyServices* s = MyServices::instance();
    if (!s) return false;
    Preferences& p = s->sharedPreferences();
    if (p.contains(kMode)) {
        // Cloud installations set up before the record existed get one now.
        if (p.getString(kMode) == kOnline && !QFile::exists(LocalSetupRecord::filePath()))
            LocalSetupRecord::write({kOnline, p.getString(kApiUrl)});
        return false;
    }
    // The cloud system keeps no local user: only the record tells that it
    // was set up. A local installation is told by its users.
    if (const auto record = LocalSetupRecord::read(); record && record->mode == kOnline) {
        restoreRecordedSetup(p, *record);
        return false;
    }
    const std::optional<bool> hasUsers = LocalFirstAdminData::hasAnyUser();
    // Due only when the database clearly answered that it has no user. No answer at all counts as
    // not due, so a database that could not be asked is not taken for an empty one.
    return hasUsers.has_value() && !*hasUsers;
}

// Both validate() and createAdmin() use this, so callers that bypass the form meet the same rule.
// Three spaces trim to nothing and count as empty; "abc " trims to "abc", differs from what was
// typed and is refused. Spaces inside the password are allowed.
QString FirstRunSetupController::passwordProblem(const QString& password) {
    const QString trimmed = password.trimmed();
    if (trimmed.isEmpty()) return txt("79");
    if (trimmed != password)
        return translateDatabase(QStringLiteral("لا يجوز أن تبدأ كلمة المرور أو تنتهي بمسافة"),
                                 QStringLiteral("The password cannot begin or end with a space"));
    return {};
}

// This is advice, not an error: it is not put in m_errors, so it does not stop submit(). For the
// local system it is empty whatever the address field holds.
QString FirstRunSetupController::apiUrlWarning() const {
    if (m_system != kOnline) return {};
    return ServerCredential::isPlainHttpElsewhere(QUrl(m_apiUrl->text().trimmed())) ? txt("7760") : QString();
}

void FirstRunSetupController::setSystem(const QString& system) {
    // Any value other than kOnline is taken as local, so m_system holds one of the two modes.
    const QString s = system == kOnline ? kOnline : kLocal;
    if (s == m_system) return;
    m_system = s;
    // The address is checked only for the online system, so its old error would be out of place
    // after a switch. Errors on the other fields stay until the next validation.
    m_errors.remove(kApiUrlField);
    Q_EMIT changed();
}

void FirstRunSetupController::setBusy(bool busy) {
    if (m_busy == busy) return;
    m_busy = busy;
    Q_EMIT changed();
}

bool FirstRunSetupController::validate() {
    // Errors are rebuilt from nothing on each call, and all fields are checked before returning,
    // so the user sees every problem at once.
    m_errors.clear();
    if (m_system == kOnline) {
        const QString problem = serverAddressProblem(m_apiUrl->text().trimmed());
        if (!problem.isEmpty()) m_errors.insert(kApiUrlField, problem);
    }
    // The names are checked trimmed because submit() sends them trimmed: a user name of spaces
    // only has length 0 and fails the minimum of 1.
    if (auto e = validInput(m_userName->text().trimmed(), 1, 50, QString())) m_errors.insert(kUserNameField, *e);
    if (auto e = optionalInput(m_name->text().trimmed(), QString())) m_errors.insert(kNameField, *e);
    // The blank check comes first and the length check is its else, so the field carries one
    // message. The password is measured untrimmed, just as it is sent.
    if (const QString blank = passwordProblem(m_password->text()); !blank.isEmpty())
        m_errors.insert(kPasswordField, blank);
    else if (auto e = validInput(m_password->text(), kPasswordMinLength, PasswordHash::kMaxLength, QStringLiteral("password")))
        m_errors.insert(kPasswordField, *e);
    // Compared exactly as typed, so a difference in case or a stray space counts as a mismatch.
    if (m_confirm->text() != m_password->text())
        m_errors.insert(kConfirmField, translateDatabase(QStringLiteral("كلمتا المرور غير متطابقتين"),
                                                         QStringLiteral("The passwords do not match")));
    // Sent even when there are no errors, so that messages from the previous attempt disappear
    // from the screen.
    Q_EMIT changed();
    return m_errors.isEmpty();
}

void FirstRunSetupController::submit() {
    // The busy test comes first, so a second press during a running request neither validates
    // again nor sends a second administrator.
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
    // The typed address is stored only once the server has the administrator.
    const QString apiUrl = online ? m_apiUrl->text().trimmed() : QString();
    // For the local system the callback runs before createAdmin() returns. Online it usually runs
    // later, so it carries its own copies of the system and address chosen at submission, and
    // later edits to the form do not change what gets stored.
    createAdmin(online ? QStringLiteral("online") : QStringLiteral("desktop"), name, password, userName, apiUrl,
                [this, online, apiUrl](const AdminOutcome& o) { onAdminDone(online, apiUrl, o); });
}

void FirstRunSetupController::onAdminDone(bool online, const QString& apiUrl, const AdminOutcome& o) {
    using Kind = AdminOutcome::Kind;
    // Sent only means that a readable reply came back; its status word must also mean success
    // before the set-up is finished.
    if (online && o.server == Kind::Sent && CrudOutcome::meansSuccess(o.serverStatus)) return finish(kOnline, apiUrl);
    // Users already in the local database also finish the set-up, since someone can sign in with
    // them; the account typed here is then not created.
    if (!online && (o.local == Kind::Created || o.local == Kind::AlreadyHasUsers)) return finish(kLocal, QString());

    // Nothing was stored as chosen, so the set-up stays due and can be tried again.
    setBusy(false);
    QString message;
    if (online && o.server == Kind::Sent) {
        // The service said no: its own words, else which answer it gave.
        message = !o.serverMessage.trimmed().isEmpty()
            ? o.serverMessage
            : notCreated(translateDatabase(
                  QStringLiteral("رفضت الخدمة السحابية الطلب (الحالة ") +
                      ltrIsolate(o.serverStatus.isEmpty() ? QStringLiteral("—") : o.serverStatus) + QStringLiteral(")"),
                  QStringLiteral("the cloud service refused it (status ") +
                      (o.serverStatus.isEmpty() ? QStringLiteral("—") : o.serverStatus) + QStringLiteral(")")));
    } else {
        message = notCreated(o.error);
    }
    CustomDefaultDialogs::error(errorTitle(), message);
}

// Reached only after the administrator is settled. A record that cannot be written is logged and
// does not stop the set-up; for the online system, isDue() writes a missing one at a later check.
void FirstRunSetupController::finish(const QString& mode, const QString& apiUrl) {
    QString recordError;
    if (!LocalSetupRecord::write({mode, apiUrl}, &recordError))
        Console::print(QStringLiteral("⚠️ the set-up record could not be written: ") + recordError);
    Preferences& p = prefs();
    if (mode == kOnline) {
        p.setString(kApiUrl, apiUrl);
        AppLink::loadApiUrl();
    }
    // isDue() and submit() both read this key as proof of a finished set-up, so it is stored after
    // the address it depends on.
    p.setString(kMode, mode);
    m_password->clear();
    m_confirm->clear();
    setBusy(false);
    AuthNavigation::replaceStackLater(QStringLiteral("/systemLogin"));
}

// Uses the address in the preferences instead of the form's, and reports only through done: the
// mode, the busy flag and the form are left alone.
void FirstRunSetupController::_createAdminIfNotExists(const QString& target, const QString& name,
                                                      const QString& password, const QString& userName,
                                                      AdminDone done) {
    createAdmin(target, name, password, userName, prefs().getString(kApiUrl), std::move(done));
}

// "desktop" works on the local database, "online" on the cloud service, and "both" on the local
// database first and then the service. With "both", existing local users do not stop the server
// step, but a local failure does. Any other target does nothing and hands back an untouched
// outcome. done may be empty, so it is tested before each call.
void FirstRunSetupController::createAdmin(const QString& target, const QString& name, const QString& password,
                                          const QString& userName, const QString& apiUrl, AdminDone done) {
    AdminOutcome outcome;
    const bool local = target == QLatin1String("desktop") || target == QLatin1String("both");
    const bool server = target == QLatin1String("online") || target == QLatin1String("both");
    if ((local || server) && !passwordProblem(password).isEmpty()) {
        // A password the sign-in can never match would lock the installation for good.
        outcome.local = local ? AdminOutcome::Kind::Failed : AdminOutcome::Kind::Skipped;
        outcome.server = server ? AdminOutcome::Kind::Failed : AdminOutcome::Kind::Skipped;
        outcome.error = passwordProblem(password);
        Console::print(QStringLiteral("⚠️ create admin refused: a blank password"));
        if (done) done(outcome);
        return;
    }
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
            outcome.error = translateDatabase(QStringLiteral("تعذر الحفظ في قاعدة البيانات المحلية"),
                                              QStringLiteral("the local database could not be written"));
            Console::print(QStringLiteral("⚠️ خطأ في إنشاء/تحديث Admin: ") + error);
            ErrorLogService::logError(QStringLiteral("FirstRunSetup"), error);
            // Returning here keeps the service from being given an administrator whose local half
            // could not be saved.
            if (done) done(outcome);
            return;
        }
    }
    if (!server) {
        if (done) done(outcome);
        return;
    }
    // The outcome goes along with the local result already in it, so done receives both sides in
    // one answer.
    sendServerAdmin(apiUrl, name, password, userName, outcome, std::move(done));
}

void FirstRunSetupController::sendServerAdmin(const QString& apiUrl, const QString& name, const QString& password,
                                              const QString& userName, AdminOutcome outcome, AdminDone done) {
    if (apiUrl.isEmpty()) {
        outcome.error = translateDatabase(QStringLiteral("لم يُحدَّد عنوان الخادم"), QStringLiteral("No server address is set"));
        if (done) done(outcome);
        return;
    }
    // The address checked here is the cloud service's own; apiUrl is only a field inside the
    // request.
    if (const QString problem = VendorCloudData::addressProblem(VendorCloudData::baseUrl()); !problem.isEmpty()) {
        // Passwords never travel in clear to another machine.
        outcome.server = AdminOutcome::Kind::Failed;
        outcome.error = problem;
        Console::print(QStringLiteral("⚠️ create admin online error: ") + problem);
        if (done) done(outcome);
        return;
    }
    const QVariantMap fields{{QStringLiteral("user_name"), userName},
                             {QStringLiteral("name"), name},
                             {QStringLiteral("password"), password},
                             {QStringLiteral("api_url"), apiUrl}};
    // The lambda is mutable because it completes its own copy of outcome, which already holds the
    // local result, after this method has returned.
    m_cloud.createAdmin(fields, this, [outcome, done](const DirectPostResult& r) mutable {
        QString detail = r.error;
        if (r.outcome == DirectPostResult::Outcome::Replied) {
            QJsonParseError err{};
            // The body is passed through Crud's cleaning before parsing, so the parser does not
            // see the raw reply.
            const QJsonDocument doc =
                QJsonDocument::fromJson(Crud::_cleanJson(QString::fromUtf8(r.body)).toUtf8(), &err);
            // A JSON array parses without error but has no status to read, so it is treated as a
            // reply that is not understood.
            if (err.error == QJsonParseError::NoError && doc.isObject()) {
                const QJsonObject reply = doc.object();
                // Set for a refusal too; onAdminDone() tells the two apart by the status word.
                outcome.server = AdminOutcome::Kind::Sent;
                outcome.serverStatus = CrudOutcome::word(reply);
                // Going through QVariant keeps a message that is not a string: the number 404
                // becomes "404", where QJsonValue::toString() would give empty text. A missing
                // message gives empty text, and onAdminDone() then shows the status instead.
                outcome.serverMessage = reply.value(QStringLiteral("message")).toVariant().toString();
                Console::print(QStringLiteral("✅ create admin online: ") + outcome.serverStatus);
                if (done) done(outcome);
                return;
            }
            // detail is the technical wording for the console, while outcome.error holds the
            // sentence shown to the user.
            detail = QStringLiteral("invalid reply: ") + (err.error != QJsonParseError::NoError
                                                             ? err.errorString()
                                                             : QStringLiteral("not a JSON object"));
            outcome.error = translateDatabase(QStringLiteral("ردّ الخدمة السحابية غير مفهوم"),
                                              QStringLiteral("the cloud service's reply is not understood"));
        } else if (r.outcome == DirectPostResult::Outcome::NoConnection) {
            outcome.error = translateDatabase(QStringLiteral("لا يوجد اتصال بالإنترنت"), QStringLiteral("No internet connection"));
        } else if (r.outcome == DirectPostResult::Outcome::Timeout) {
            outcome.error = translateDatabase(QStringLiteral("انتهت مهلة الاتصال"), QStringLiteral("Connection timeout"));
        } else {
            outcome.error = translateDatabase(QStringLiteral("تعذر الوصول إلى الخدمة السحابية"),
                                              QStringLiteral("the cloud service could not be reached (") + r.error +
                                                  QStringLiteral(")"));
        }
        // Shared ending for an unreadable reply, no connection, a timeout and other transport
        // errors; a readable reply has already returned above.
        outcome.server = AdminOutcome::Kind::Failed;
        Console::print(QStringLiteral("⚠️ create admin online error: ") + detail);
        if (done) done(outcome);
    });
}
