#pragma once

#include "data/data_source/remote/auth/direct_form_post.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

// The vendor's cloud service, which signs users in to the online system and
// creates a company's first administrator. Its base address is the setting
// "cloud_api_url" (not the company server's "api_url").
class VendorCloudData {
public:
    static constexpr int kDefaultTimeoutMs = 15000;
    static constexpr const char* kSettingKey = "cloud_api_url";
    // Filled in by whoever ships the build; empty means "ask the setting".
    static constexpr const char* kDefaultBaseUrl = "";
    static constexpr const char* kSystemLoginPath = "/navo_api/auth/system_login.php";
    static constexpr const char* kCreateAdminPath = "/navo_api/auth/create_admin.php";

    // The setting, else the built-in default, without a trailing "/".
    static QString baseUrl();
    // Why the base address cannot carry a password, or empty when it can:
    // it must be set, and it must be https unless it names this machine. In
    // the interface language, the address and the setting isolated.
    static QString addressProblem(const QString& base);

    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    int timeoutMs() const { return m_timeoutMs; }

    void systemLogin(const QVariantMap& fields, QObject* receiver, DirectFormPost::Callback done) const;
    void createAdmin(const QVariantMap& fields, QObject* receiver, DirectFormPost::Callback done) const;

private:
    void send(const char* path, const QVariantMap& fields, QObject* receiver, DirectFormPost::Callback done) const;
    int m_timeoutMs = kDefaultTimeoutMs;
};
