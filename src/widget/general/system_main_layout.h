#pragma once

#include "widget/general/custom_local_main_layout.h"
#include "widget/general/custom_online_main_layout.h"

// The frame of the system a page shared by both systems belongs to.
inline MainLayout* systemMainLayout(AppSystem system, QWidget* body, MainLayoutArgs args) {
    if (system == AppSystem::Online) return new CustomOnlineMainLayout(body, std::move(args));
    return new CustomLocalMainLayout(body, std::move(args));
}
