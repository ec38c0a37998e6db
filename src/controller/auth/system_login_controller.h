#pragma once

#include "core/class/controller.h"
#include "data/data_source/remote/auth/vendor_cloud_data.h"

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

class TextEditingController;
class Preferences;

// The sign-in screen's state and rules: checks the user locally against
// myadmin or online through the vendor's cloud service, writes the session
// keys and replaces the route stack by the user's home screen.
class SystemLoginControllerImp : public Controller {
    Q_OBJECT
public:
    explicit SystemLoginControllerImp(QObject* parent = nullptr);
    ~SystemLoginControllerImp() override;

    void onClose() override;

    TextEditingController* userName() const { return m_userName; }
    TextEditingController* password() const { return m_password; }
    bool isBusy() const { return m_busy; }
    bool showPassword() const { return m_showPassword; }

    void login();
    void togglePassword();

    void _loginLocal(const QString& userName, const QString& password, const QString& typedPassword);
    void _loginOnline(const QString& userName, const QString& password);
    QString _deviceId();
    void _saveUserSession(const QVariantMap& row);

    // The vendor's sign-in waits this long (15 s unless a test shortens it).
    void setCloudTimeoutMs(int ms) { m_cloud.setTimeoutMs(ms); }

    // Session flag rule: null and missing are false, a boolean is itself, a
    // number is true only when it is 1, anything else (the text "1") is false.
    static bool sessionFlag(const QVariant& v);
    static bool sessionFlag(const QJsonValue& v);

    // The home route of a signed-in user.
    static QString homeRoute(bool online, const QString& userType);

private:
    void setBusy(bool busy);
    void handleCloudReply(const QString& userName, const QString& deviceId, const QByteArray& body);
    void saveOnlineSession(const QJsonObject& user);

    TextEditingController* m_userName;
    TextEditingController* m_password;
    VendorCloudData m_cloud;
    bool m_busy = false;
    bool m_showPassword = false;
};

using SystemLoginController = SystemLoginControllerImp;
