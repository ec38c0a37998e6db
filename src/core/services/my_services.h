#pragma once

#include "core/services/preferences.h"

#include <QObject>

#include <memory>

// The long-lived holder of the preferences store and the interface language,
// registered first and found by nearly everything.
class MyServices : public QObject {
    Q_OBJECT
public:
    explicit MyServices(QObject* parent = nullptr);

    // Opens the preferences store and reads the interface language.
    MyServices* init();

    Preferences& sharedPreferences() { return *m_prefs; }
    QString lang;

    // The registered instance; nullptr before start-up registered it.
    static MyServices* instance();

private:
    std::unique_ptr<Preferences> m_prefs;
};

// The registered preferences store (start-up registers MyServices first).
Preferences& prefs();
