#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QString>

#include <memory>

// Headless Chromium driven over WebDriver (chromedriver) with plain HTTP and
// JSON. Calls run the event loop while they wait, so servers living on this
// thread keep answering the browser.
class WebDriver {
public:
    WebDriver() = default;
    ~WebDriver();
    WebDriver(const WebDriver&) = delete;
    WebDriver& operator=(const WebDriver&) = delete;

    // Starts chromedriver on a free port and opens a headless browser whose
    // profile lives in profileDir. False with *error when anything is missing.
    bool start(const QString& profileDir, QString* error);
    bool navigate(const QString& url, QString* error = nullptr);
    // Runs a script body ("return ...;") in the page and gives its value.
    QJsonValue execute(const QString& script, QString* error = nullptr);

private:
    QJsonObject call(const QByteArray& verb, const QString& path, const QJsonObject& body, int timeoutMs, QString* error);

    std::unique_ptr<QProcess> m_driver;
    QNetworkAccessManager m_nam;
    quint16 m_port = 0;
    QString m_session;
};
