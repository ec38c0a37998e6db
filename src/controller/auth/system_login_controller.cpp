/*
 * Signs a user in: login() reads the stored mode and checks the typed name and password against
 * the local user table or the cloud service. Success on either path writes the session keys to
 * preferences, starts the inactivity timer and replaces the route stack with the user's home. The
 * local path ends inside login(), the online one in a later callback, so each clears the busy flag
 * at its own place. Malformed replies and failed reads are thrown as exceptions and shown as error
 * dialogs by whichever of the two is running.
 */
#include "controller/auth/system_login_controller.h"

#include "core/class/crud_outcome.h"
#include "core/functions/json_read.h"

#include "controller/auth/auth_navigation.h"

#include "core/class/crud.h"
#include "core/class/custom_default_dialogs.h"
#include "core/class/text_editing_controller.h"
#include "core/functions/device_identity.h"
#include "core/localization/my_translation.h"
#include "core/services/my_services.h"
#include "core/services/session_manager.h"
#include "data/data_source/local/login/local_login_data.h"
#include "data/model/managers_model.h"

#include <QJsonDocument>
#include <QJsonValue>

#include <stdexcept>

namespace {

const QString kWarehouse = QStringLiteral("warehouse");

using AuthNavigation::errorTitle;

void replaceStack(const QString& route) { AuthNavigation::replaceStackLater(route); }

// A reply field that must be text.
QString requireText(const QJsonObject& user, const char* key) {
    // A missing key reads as undefined, which is not text either, so absent, null and numeric
    // fields all throw.
    const QJsonValue v = user.value(QLatin1String(key));
    if (!v.isString())
        throw std::runtime_error(std::string("Invalid reply: user.") + key + " is not text");
    return v.toString();
}

// The lock timer runs only for a signed-in session, so it starts here.
void startInactivityLock() {
    if (SessionManager* sm = SessionManager::get()) sm->startSessionTimer();
}

// For fields that may come as text or as a number: 12 and "12" both give "12". Null and missing
// give an empty text instead of an exception.
QString anyText(const QJsonValue& v) {
    if (v.isNull() || v.isUndefined()) return {};
    if (v.isString()) return v.toString();
    return v.toVariant().toString();
}

}  // namespace

SystemLoginControllerImp::SystemLoginControllerImp(QObject* parent)
    : Controller(parent), m_userName(new TextEditingController(this)), m_password(new TextEditingController(this)) {}

SystemLoginControllerImp::~SystemLoginControllerImp() = default;

void SystemLoginControllerImp::onClose() {
    // The typed password does not outlive the page.
    m_password->clear();
    m_userName->clear();
}

void SystemLoginControllerImp::setBusy(bool busy) {
    if (m_busy == busy) return;
    m_busy = busy;
    Q_EMIT changed();
}

void SystemLoginControllerImp::togglePassword() {
    m_showPassword = !m_showPassword;
    Q_EMIT changed();
}

bool SystemLoginControllerImp::sessionFlag(const QVariant& v) {
    if (JsonRead::isNull(v)) return false;
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    return JsonRead::isInteger(v) && v.toLongLong() == 1;
}

bool SystemLoginControllerImp::sessionFlag(const QJsonValue& v) {
    if (v.isBool()) return v.toBool();
    // JSON has a single number type, so 1 and 1.0 are both true here, while 2 is false.
    if (v.isDouble()) return JsonRead::safeDouble(v.toVariant()) == 1.0;
    return false;
}

QString SystemLoginControllerImp::homeRoute(bool online, const QString& userType) {
    // The match is exact: any other user type, an empty one included, gets the general home of its
    // system.
    const bool warehouse = userType == kWarehouse;
    if (online) return warehouse ? QStringLiteral("/onlineWarehouseView") : QStringLiteral("/onlineHome");
    return warehouse ? QStringLiteral("/localWarehouseView") : QStringLiteral("/localHome");
}

void SystemLoginControllerImp::login() {
    if (m_busy) return;
    // Both forms of the password are kept. Typing "ab " gives pass "ab", which both systems try,
    // and typedPassword "ab ", which only the local check tries as well. A password of blanks
    // alone trims to nothing and is refused below as empty.
    const QString typedPassword = m_password->text();
    const QString user = m_userName->text().trimmed();
    const QString pass = typedPassword.trimmed();
    if (user.isEmpty() || pass.isEmpty()) {
        CustomDefaultDialogs::warning(translateDatabase(QStringLiteral("تنبيه"), QStringLiteral("Warning")),
                                      translateDatabase(QStringLiteral("اسم المستخدم وكلمة المرور مطلوبان"),
                                                        QStringLiteral("Username and password are required")));
        return;
    }
    setBusy(true);
    // An installation without a stored mode signs in locally; any stored value other than "local"
    // goes online.
    const QString mode = prefs().getString(QStringLiteral("mode"), QStringLiteral("local"));
    try {
        if (mode == QLatin1String("local")) {
            _loginLocal(user, pass, typedPassword);
            // The local check has finished by now, so the flag can be cleared here. When it
            // throws, this line is skipped and the catch below clears the flag instead.
            setBusy(false);
        } else {
            _loginOnline(user, pass);  // clears busy when the reply is handled
        }
    } catch (const std::exception& e) {
        CustomDefaultDialogs::error(errorTitle(), QString::fromUtf8(e.what()));
        setBusy(false);
    }
}

void SystemLoginControllerImp::_loginLocal(const QString& userName, const QString& password,
                                           const QString& typedPassword) {
    // The user screens keep a password exactly as typed, so one that begins or
    // ends with a blank is tried as typed too; the trimmed form goes first.
    QStringList candidates{password};
    // An empty typedPassword adds no candidate, so a caller may pass the trimmed form alone. Text
    // without blanks at its ends is tried once, not twice.
    if (!typedPassword.isEmpty() && typedPassword != password) candidates.append(typedPassword);
    const LocalLoginData data;
    const LocalLoginData::SignInResult r = data.checkSignIn(userName, candidates);
    // A check that could not be made is not a wrong password: it is thrown so that login() shows
    // the real reason. A refusal only shows its message and leaves the session keys as they were.
    if (r.outcome == LocalLoginData::SignIn::Error) throw std::runtime_error(r.error.toStdString());
    if (r.outcome == LocalLoginData::SignIn::Refused) {
        CustomDefaultDialogs::error(errorTitle(), translateDatabase(QStringLiteral("اسم المستخدم أو كلمة المرور غير صحيحة"),
                                                                    QStringLiteral("Invalid username or password")));
        return;
    }
    // The keys are written before the timer starts and the home route is requested, so both work
    // with the new user's session.
    _saveUserSession(r.row);
    prefs().setString(QStringLiteral("local_step"), QStringLiteral("2"));
    startInactivityLock();
    replaceStack(homeRoute(false, r.row.value(QStringLiteral("user_type")).toString()));
}

void SystemLoginControllerImp::_saveUserSession(const QVariantMap& row) {
    Preferences& p = prefs();
    p.setString(QStringLiteral("id"), row.value(QStringLiteral("id")).toString());
    p.setString(QStringLiteral("userName"), row.value(QStringLiteral("user_name")).toString());
    p.setString(QStringLiteral("name"), row.value(QStringLiteral("name")).toString());
    p.setString(QStringLiteral("userType"), row.value(QStringLiteral("user_type")).toString());
    // Every flag is written, even one the row lacks: a missing value is stored as false, so no
    // permission of the previous user stays behind.
    for (const QString& key : ManagersModel::localFlagKeys()) p.setBool(key, sessionFlag(row.value(key)));
}

QString SystemLoginControllerImp::_deviceId() { return DeviceIdentity::deviceId(prefs()); }

void SystemLoginControllerImp::_loginOnline(const QString& userName, const QString& password) {
    // The callback captures this same id, so a device waiting for approval is remembered under the
    // id that was sent.
    const QString deviceId = _deviceId();
    const QVariantMap fields{
        {QStringLiteral("user_name"), userName},
        {QStringLiteral("password"), password},
        {QStringLiteral("api_url"), prefs().getString(QStringLiteral("api_url"))},
        {QStringLiteral("device_id"), deviceId},
        {QStringLiteral("device_info"), QStringLiteral("desktop - Windows")},
        {QStringLiteral("browser_name"), QStringLiteral("Desktop")},
        {QStringLiteral("os_name"), QStringLiteral("Windows")},
        {QStringLiteral("device_type"), QStringLiteral("desktop")},
    };
    // The callback needs its own try: login() has returned by the time a reply comes, so its catch
    // can no longer see what handleCloudReply() throws.
    m_cloud.systemLogin(fields, this, [this, userName, deviceId](const DirectPostResult& r) {
        try {
            switch (r.outcome) {
            case DirectPostResult::Outcome::Replied:
                handleCloudReply(userName, deviceId, r.body);
                break;
            case DirectPostResult::Outcome::NoConnection:
                CustomDefaultDialogs::error(errorTitle(), translateDatabase(QStringLiteral("لا يوجد اتصال بالإنترنت"),
                                                                            QStringLiteral("No internet connection")));
                break;
            case DirectPostResult::Outcome::Timeout:
                CustomDefaultDialogs::error(errorTitle(), translateDatabase(QStringLiteral("انتهت مهلة الاتصال"),
                                                                            QStringLiteral("Connection timeout")));
                break;
            case DirectPostResult::Outcome::Failed:
                CustomDefaultDialogs::error(errorTitle(), r.error);
                break;
            }
        } catch (const std::exception& e) {
            CustomDefaultDialogs::error(errorTitle(), QString::fromUtf8(e.what()));
        }
        // Reached after each outcome and after a caught exception, so the page never stays busy
        // once the request has ended.
        setBusy(false);
    });
}

// Throws when the reply cannot be decoded or reports success without a usable user; the callback
// in _loginOnline() shows the text. The two device statuses are handled before success, and
// neither writes a session.
void SystemLoginControllerImp::handleCloudReply(const QString& userName, const QString& deviceId,
                                                const QByteArray& body) {
    // Read as every company-server reply is read.
    const CrudResult decoded = Crud::decodeReply(Crud::decodeReplyText(body, QByteArrayLiteral("application/json")));
    if (!decoded.isSuccess()) throw std::runtime_error("Invalid reply: " + decoded.error.toStdString());
    const QJsonObject reply = decoded.data;
    const QString status = CrudOutcome::word(reply);
    const QJsonValue message = reply.value(QStringLiteral("message"));
    // A message that is missing or not text becomes empty, which lets the blocked-device branch
    // fall back to its own wording.
    const QString messageText = message.isString() ? message.toString() : QString();

    if (status == QLatin1String("pending_approval")) {
        // Only the user name and device id are kept, and they are stored before the route to the
        // waiting page is requested.
        prefs().setString(QStringLiteral("pending_username"), userName);
        prefs().setString(QStringLiteral("pending_device_id"), deviceId);
        replaceStack(QStringLiteral("/pendingApproval"));
        return;
    }
    if (status == QLatin1String("device_blocked")) {
        CustomDefaultDialogs::error(
            translateDatabase(QStringLiteral("جهاز محظور"), QStringLiteral("Device Blocked")),
            messageText.isEmpty() ? translateDatabase(QStringLiteral("تم حظر هذا الجهاز. تواصل مع المسؤول."),
                                                      QStringLiteral("This device has been blocked. Contact your admin."))
                                  : messageText);
        return;
    }
    if (CrudOutcome::meansSuccess(status)) {
        const QJsonValue user = reply.value(QStringLiteral("user"));
        if (!user.isObject()) throw std::runtime_error("Invalid reply: user is missing");
        saveOnlineSession(user.toObject());
        startInactivityLock();
        replaceStack(homeRoute(true, user.toObject().value(QStringLiteral("user_type")).toString()));
        return;
    }
    CustomDefaultDialogs::error(errorTitle(), messageText);
}

void SystemLoginControllerImp::saveOnlineSession(const QJsonObject& user) {
    // Read everything first so that a malformed reply writes no key at all.
    const QString id = anyText(user.value(QStringLiteral("id")));
    // These three must be text: a user_name sent as 12 throws. The id and the branch id are read
    // more loosely and may be numbers or absent.
    const QString userName = requireText(user, "user_name");
    const QString name = requireText(user, "name");
    const QString userType = requireText(user, "user_type");
    const QString branchId = anyText(user.value(QStringLiteral("branch_id")));

    Preferences& p = prefs();
    p.setString(QStringLiteral("id"), id);
    p.setString(QStringLiteral("userName"), userName);
    p.setString(QStringLiteral("name"), name);
    p.setString(QStringLiteral("userType"), userType);
    p.setString(QStringLiteral("branch_id"), branchId);
    p.setBool(QStringLiteral("can_view_all_branches"), sessionFlag(user.value(QStringLiteral("can_view_all_branches"))));
    // A flag missing from the reply is stored as false, so none is inherited from an earlier
    // sign-in.
    for (const QString& key : ManagersModel::localFlagKeys()) p.setBool(key, sessionFlag(user.value(key)));
    p.setBool(QStringLiteral("can_transfer_stock"), sessionFlag(user.value(QStringLiteral("can_transfer_stock"))));
    // Written last, so the step is marked only once the session keys are in place; the local path
    // keeps the same order with "local_step".
    p.setString(QStringLiteral("online_step"), QStringLiteral("2"));
}
