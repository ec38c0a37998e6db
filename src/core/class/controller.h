#pragma once

#include "core/class/lifecycle.h"

#include <QObject>

// Base of every screen controller. A page repaints on changed(); a controller
// never creates widgets, it reaches dialogs and navigation through the
// DialogPresenter and Navigator services.
class Controller : public QObject, public Lifecycle {
    Q_OBJECT
public:
    explicit Controller(QObject* parent = nullptr) : QObject(parent) {}

Q_SIGNALS:
    void changed();
};
