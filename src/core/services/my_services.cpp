/*
 * Holds the preferences store and the interface language, and gives access to the registered
 * instance.
 */
#include "core/services/my_services.h"

#include "core/services/app_paths.h"
#include "core/services/service_registry.h"

MyServices::MyServices(QObject* parent) : QObject(parent) {}

MyServices* MyServices::init() {
    // init() has to run before sharedPreferences(), which dereferences this pointer without a
    // check.
    m_prefs = std::make_unique<Preferences>(AppPaths::preferencesFile());
    lang = m_prefs->getString(QStringLiteral("lang"), QStringLiteral("ar"));
    return this;
}

MyServices* MyServices::instance() { return Services::find<MyServices>(); }

Preferences& prefs() {
    MyServices* s = MyServices::instance();
    Q_ASSERT_X(s, "prefs()", "MyServices is not registered");
    return s->sharedPreferences();
}
