#pragma once

#include "customer_display/display_test_client.h"

#include "core/services/customer_display_service.h"
#include "core/services/my_services.h"

#include <QJsonObject>

#include <memory>
#include <optional>

// The program's display service on a free port, registered as the one the
// till talks to, and a page stand-in connected to it: what a test needs to
// see what the customer's screen was sent. The page's first state follows
// (wait for hasFirstState()).
struct WatchedDisplay {
    std::unique_ptr<DisplayTestClient> page;

    // Empty page when the service or the page could not start.
    static WatchedDisplay start() {
        WatchedDisplay watched;
        const quint16 port = freeDisplayTestPort();
        if (port == 0) return watched;
        auto* display = new CustomerDisplayService(port);
        Services::put<CustomerDisplayService>(display, true);
        display->start();
        if (!display->isRunning()) return watched;
        watched.page = std::make_unique<DisplayTestClient>(port);
        return watched;
    }
    bool hasFirstState() const { return page && page->count() >= 1; }
    explicit operator bool() const { return page != nullptr; }

    // The first message of the type after the `seen` first ones.
    std::optional<QJsonObject> messageOfType(const QString& type, int seen) const {
        for (int i = seen; i < page->count(); ++i)
            if (page->at(i).value(QStringLiteral("type")).toString() == type) return page->at(i);
        return std::nullopt;
    }
};
