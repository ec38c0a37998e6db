#pragma once

#include "core/class/controller.h"
#include "data/data_source/remote/auth/vendor_cloud_data.h"

#include <QHash>
#include <QString>

#include <functional>

class TextEditingController;

// The one-time set-up of a new installation: which system it runs (local or
// cloud), the company server's address for the cloud system, and the first
// administrator. It is due only while no "mode" is stored, no completed
// set-up is recorded in the data folder and the local user table is empty;
// once it has run, the sign-in screen opens instead. Nothing is stored as
// chosen until the administrator exists: a failed attempt leaves the
// installation new, to be set up again.
class FirstRunSetupController : public Controller {
    Q_OBJECT
public:
    static constexpr int kPasswordMinLength = 4;
    static inline const QString kLocal = QStringLiteral("local");
    static inline const QString kOnline = QStringLiteral("online");

    // Field names of errors().
    static inline const QString kApiUrlField = QStringLiteral("api_url");
    static inline const QString kUserNameField = QStringLiteral("user_name");
    static inline const QString kNameField = QStringLiteral("name");
    static inline const QString kPasswordField = QStringLiteral("password");
    static inline const QString kConfirmField = QStringLiteral("confirm");

    explicit FirstRunSetupController(QObject* parent = nullptr);

    void onClose() override;

    // False when the local user table cannot be read: the set-up is never
    // offered on a guess. A completed set-up recorded in the data folder puts
    // "mode" (and the server) back into preferences that lost them.
    static bool isDue();

    // Why password cannot be an administrator's password, or empty: it must
    // not be blank, nor begin or end with a blank, because the sign-in trims
    // what is typed and would never match it.
    static QString passwordProblem(const QString& password);

    QString system() const { return m_system; }
    void setSystem(const QString& system);
    TextEditingController* apiUrl() const { return m_apiUrl; }
    // The warning under the company server's address while the cloud system
    // is chosen and the typed address is plain http to another machine (a
    // shop's own server may be; it is allowed, not hidden); empty otherwise.
    QString apiUrlWarning() const;
    TextEditingController* userName() const { return m_userName; }
    TextEditingController* name() const { return m_name; }
    TextEditingController* password() const { return m_password; }
    TextEditingController* confirmPassword() const { return m_confirm; }
    bool isBusy() const { return m_busy; }
    // Field name -> message shown under that field after the last validate().
    const QHash<QString, QString>& errors() const { return m_errors; }

    bool validate();
    void submit();

    struct AdminOutcome {
        enum class Kind { Created, AlreadyHasUsers, Sent, Skipped, Failed };
        Kind local = Kind::Skipped;
        Kind server = Kind::Skipped;
        QString serverStatus;   // the reply's "status"
        QString serverMessage;  // the reply's "message"
        QString error;          // why the step that failed failed, in the interface language
    };
    using AdminDone = std::function<void(const AdminOutcome&)>;

    // target: "desktop" (local table), "online" (company server through the
    // vendor's service) or "both" (local first; a local failure skips the
    // server). Any other target does nothing. done runs once, at the end.
    void _createAdminIfNotExists(const QString& target, const QString& name, const QString& password,
                                 const QString& userName, AdminDone done);

    void setCloudTimeoutMs(int ms) { m_cloud.setTimeoutMs(ms); }

private:
    void setBusy(bool busy);
    void onAdminDone(bool online, const QString& apiUrl, const AdminOutcome& outcome);
    void finish(const QString& mode, const QString& apiUrl);
    void createAdmin(const QString& target, const QString& name, const QString& password, const QString& userName,
                     const QString& apiUrl, AdminDone done);
    void sendServerAdmin(const QString& apiUrl, const QString& name, const QString& password, const QString& userName,
                         AdminOutcome outcome, AdminDone done);

    QString m_system = kLocal;
    TextEditingController* m_apiUrl;
    TextEditingController* m_userName;
    TextEditingController* m_name;
    TextEditingController* m_password;
    TextEditingController* m_confirm;
    QHash<QString, QString> m_errors;
    VendorCloudData m_cloud;
    bool m_busy = false;
};
