#include "screen/local_screen/settings/local_settings.h"

#include "controller/settings/printing_settings_controller.h"
#include "controller/settings/general_settings_controller.h"
#include "core/services/service_registry.h"
#include "data/data_source/local/settings/local_price_check_data.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/settings/settings_screen_state.h"
#include "widget/settings/settings_view.h"

#include <QVBoxLayout>

#include <memory>

LocalSettings::LocalSettings(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalSettings"));
    m_printing = Services::find<PrintingSettingsController>();
    // Kept by the route rather than the page, so a redraw of every screen
    // keeps the open panel and any price check still under way.
    auto* state = Services::find<SettingsScreenState>();
    auto* general = Services::find<GeneralSettingsController>();
    m_view = new SettingsView(m_printing, general, state);
    auto* frame = new CustomLocalMainLayout(m_view, {.showBackButton = true, .title = QStringLiteral("329")});
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);
}
