#pragma once

#include "core/services/customer_display_line.h"
#include "core/services/customer_display_message.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class DisplayServer;

// The second screen that faces the customer at the till: a page served on
// the shop's network that follows the cart over a WebSocket. Start-up
// creates it and starts it; the sales carts feed it; the settings tile
// switches it off and on.
class CustomerDisplayService : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY runningChanged)
    Q_PROPERTY(QString localIp READ localIp NOTIFY runningChanged)
public:
    static constexpr quint16 kPort = 8765;
    static constexpr int kThankYouToIdleMs = 3000;
    static constexpr const char* kPageAsset = ":/assets/customer_display.html";

    explicit CustomerDisplayService(quint16 port = kPort, QObject* parent = nullptr);
    ~CustomerDisplayService() override;

    // Never fails its caller: a taken port or a missing page is logged and
    // leaves the display stopped, so that the switch can try again.
    void start();
    // Ends listening and closes every connected page.
    void stop();

    bool isRunning() const { return m_running; }
    QString localIp() const { return m_localIp; }
    quint16 port() const { return m_port; }
    QString displayUrl() const;
    const CustomerDisplayMessage& currentState() const { return m_currentState; }
    int clientCount() const;

    void updateCart(const QString& companyName, const QList<CustomerDisplayLine>& lines, const QString& logoPath,
                    double total, double tax, double discount, double finalAmount);
    void showIdle(const QString& companyName, const QString& companyNameEn, const QString& logoPath);
    void showPayment(double finalAmount, double received, double change);
    void showPaymentQr(const QString& link, double finalAmount);
    // Back to the welcome screen 3 s later, unless the next customer's cart
    // (or any other state) came first.
    void showThankYou();

    // An embedded data URL of a local logo file, a web address unchanged,
    // or empty when there is nothing to show.
    static QString _logoToBase64(const QString& path);
    static CustomerDisplayMessage _idleState();

    // Where start() looks for the network's address; tests give a fixed list.
    void setInterfaceSource(std::function<QList<QList<QHostAddress>>()> source);

Q_SIGNALS:
    void runningChanged();
    void clientsChanged();

private:
    void _broadcast(const CustomerDisplayMessage& message);
    void returnToIdle();
    bool listenOnPort(QString* error);

    quint16 m_port;
    // The web server, from its module (core/services/display_server.h).
    std::unique_ptr<DisplayServer> m_server;
    bool m_running = false;
    QString m_localIp;
    CustomerDisplayMessage m_currentState;
    QByteArray m_page;
    QTimer m_idleTimer;
    std::function<QList<QList<QHostAddress>>()> m_interfaces;
};
