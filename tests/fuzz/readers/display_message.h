#pragma once

#include "fuzz/readers/fuzz_input.h"

#include "core/services/display_server.h"
#include "core/services/on_demand_module.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>

// Any bytes as what a page on the shop's network sends the customer
// display: the display's own server (from its module, as the display starts
// it) takes a WebSocket, and the bytes arrive as one text or binary frame
// (the first byte picks which), or as they are after the handshake. The
// connection then closes and the server must have let the page go.
namespace FuzzTargets {

struct FuzzDisplay {
    DisplayServer* server = nullptr;
    quint16 port = 0;
};

inline void pumpEvents(const std::function<bool()>& done, int ms) {
    QDeadlineTimer deadline(ms);
    QTimer wake;
    wake.start(5);  // processEvents below waits for the next event at most this long
    while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

inline FuzzDisplay& fuzzDisplay() {
    static FuzzDisplay display = [] {
        FuzzDisplay d;
        const auto create =
            OnDemandModule::resolve<DisplayServerModuleCreate>("display_server", kDisplayServerModuleCreate);
        if (!create) qFatal("the display server module is missing");
        DisplayServer::Hooks hooks;
        hooks.greeting = [] { return QStringLiteral("{\"type\":\"welcome\"}"); };
        d.server = create(std::move(hooks));
        for (int tries = 0; tries < 20 && !d.port; ++tries) {
            QTcpServer probe;
            if (!probe.listen(QHostAddress::AnyIPv4, 0)) continue;
            const quint16 port = probe.serverPort();
            probe.close();
            QString error;
            if (d.server->listen(port, QByteArrayLiteral("<html></html>"), &error)) d.port = port;
        }
        if (!d.port) qFatal("the display server cannot listen");
        return d;
    }();
    return display;
}

// One client frame (masked, as every browser's) around the payload.
inline QByteArray clientFrame(int opcode, const QByteArray& payload) {
    QByteArray frame;
    frame.append(char(0x80 | opcode));
    const qsizetype n = payload.size();
    if (n < 126) {
        frame.append(char(0x80 | n));
    } else if (n < 65536) {
        frame.append(char(0x80 | 126));
        frame.append(char(n >> 8)).append(char(n & 0xff));
    } else {
        frame.append(char(0x80 | 127));
        for (int shift = 56; shift >= 0; shift -= 8) frame.append(char((quint64(n) >> shift) & 0xff));
    }
    const char mask[4] = {0x12, 0x34, 0x56, 0x78};
    frame.append(mask, 4);
    for (qsizetype i = 0; i < n; ++i) frame.append(char(payload[i] ^ mask[i % 4]));
    return frame;
}

inline void displayMessage(const QByteArray& input) {
    QByteArray data = input;
    const int mode = FuzzInput::pick(data, 3);
    FuzzDisplay& display = fuzzDisplay();
    QTcpSocket page;
    page.connectToHost(QHostAddress::LocalHost, display.port);
    if (!page.waitForConnected(2000)) qFatal("the display server took no connection");
    page.write("GET /ws HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
               "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    pumpEvents([&] { return display.server->clientCount() > 0; }, 1500);
    if (display.server->clientCount() == 0) qFatal("the display server refused the WebSocket handshake");
    page.write(mode == 0 ? data : clientFrame(mode == 1 ? 0x1 : 0x2, data));
    page.flush();
    page.disconnectFromHost();
    pumpEvents([&] { return display.server->clientCount() == 0; }, 1500);
    if (display.server->clientCount() != 0) qFatal("the display server kept a page that had gone");
}

}  // namespace FuzzTargets
