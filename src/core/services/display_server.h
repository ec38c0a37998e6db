#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>

// The customer display's web server: the page over HTTP and the pages'
// WebSockets. It lives in the display server module (modules/display_server,
// navo_display_server, with QtHttpServer and QtWebSockets), loaded when the
// display starts (after the window's first paint), so that neither library
// is loaded before it.
class DisplayServer {
public:
    struct Hooks {
        // The text a page gets as soon as it connects.
        std::function<QString()> greeting;
        // A page came or went.
        std::function<void()> clientsChanged;
    };

    virtual ~DisplayServer() = default;
    // Serves `page` at "/" and "/display" and takes WebSockets at "/ws", on
    // every IPv4 address at `port`. False with the reason in *error.
    virtual bool listen(quint16 port, const QByteArray& page, QString* error) = 0;
    // Ends listening and closes every connected page; true when there were
    // pages (clientsChanged is not called for them).
    virtual bool stop() = 0;
    virtual void broadcast(const QString& text) = 0;
    virtual int clientCount() const = 0;
};

// navo_display_server_create(hooks): a server, not yet listening.
using DisplayServerModuleCreate = DisplayServer* (*)(DisplayServer::Hooks hooks);
inline constexpr char kDisplayServerModuleCreate[] = "navo_display_server_create";
