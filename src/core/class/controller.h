#pragma once

#include "core/class/lifecycle.h"

#include <QObject>

#include <functional>

// Base of every screen controller. A page repaints on changed(); a controller
// never creates widgets, it reaches dialogs and navigation through the
// DialogPresenter and Navigator services.
class Controller : public QObject, public Lifecycle {
    Q_OBJECT
public:
    explicit Controller(QObject* parent = nullptr) : QObject(parent) {}

    // The interface language changed: rebuild what this controller holds in
    // the old language (table headers, rows of texts, labels). The window then
    // builds its pages again and every live controller emits changed(), so
    // the new pages read the state as it is now. A list model a page shows
    // from its controller is therefore parented to the controller, never
    // adopted by the page's table: the rebuilt page would delete it.
    virtual void retranslate() {}

    // Runs a language change over every live controller of the registry:
    // retranslate(), then rebuildPages, then changed().
    static void retranslateAll(const std::function<void()>& rebuildPages);

Q_SIGNALS:
    void changed();
};
