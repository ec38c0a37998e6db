#pragma once

#include "zatca_settings/models/zatca_settings.h"

#include <QWidget>

#include <optional>

class QLineEdit;
class QPushButton;
class QStackedLayout;
class QVBoxLayout;

class ZatcaCertificateViewScreenLocal;

// The local e-invoicing credentials behind the signed-in user's password
// (admin or accountant): seller data, invoice counter, CSID, secret,
// certificate and private key, each copyable, and the certificate's renewal.
// The CSID, secret and key show only their last four characters until their
// eye is pressed; Copy always takes the whole value. After five wrong
// passwords in a row each further check waits kWrongPasswordPauseMs.
class ZatcaCertificateViewScreenLocal : public QWidget {
    Q_OBJECT
public:
    explicit ZatcaCertificateViewScreenLocal(QWidget* parent = nullptr);

    static constexpr int kWrongPasswordsBeforePause = 5;
    static constexpr int kWrongPasswordPauseMs = 30 * 1000;
    static void setWrongPasswordPauseForTesting(int ms);
    static void resetWrongPasswordsForTesting();

    bool isUnlocked() const { return m_unlocked; }
    bool isChecking() const { return m_checking; }
    bool isRenewing() const { return m_renewing; }
    QString lastMessage() const { return m_lastMessage; }
    QLineEdit* passwordField() const { return m_password; }
    QPushButton* unlockButton() const { return m_unlockButton; }
    const std::optional<ZatcaSettings>& credentials() const { return m_settings; }

    // What a key box shows for a value: masked to its last four characters,
    // or when revealed the whole (short boxes: 60 characters then "...").
    static QString shownKey(const QString& value, bool revealed, bool multiLine);
    static bool verifyPassword(const QString& userName, const QString& password);
    static std::optional<ZatcaSettings> ensureExpiry(std::optional<ZatcaSettings> s);

protected:
    // The online twin: the company server checks the password and answers
    // with the credentials; renewal goes to the server with the code only.
    ZatcaCertificateViewScreenLocal(bool online, QWidget* parent);

private:
    void build();
    void checkOnline(const QString& user, const QString& password);
    void unlocked(std::optional<ZatcaSettings> s);
    void unlock();
    void check(const QString& user, const QString& password);
    void buildDataView();
    void renew();
    void toast(const QString& message);

    bool m_online = false;
    QString m_lastSync, m_activated;  // online only
    bool m_unlocked = false;
    bool m_checking = false;
    bool m_renewing = false;
    QString m_lastMessage;
    std::optional<ZatcaSettings> m_settings;
    QLineEdit* m_password = nullptr;
    QPushButton* m_unlockButton = nullptr;
    QStackedLayout* m_faces = nullptr;
    QWidget* m_data = nullptr;
    QVBoxLayout* m_dataCol = nullptr;
};

class ZatcaCertificateViewScreenOnline : public ZatcaCertificateViewScreenLocal {
    Q_OBJECT
public:
    explicit ZatcaCertificateViewScreenOnline(QWidget* parent = nullptr) : ZatcaCertificateViewScreenLocal(true, parent) {
        setObjectName(QStringLiteral("ZatcaCertificateViewScreenOnline"));
    }
};
