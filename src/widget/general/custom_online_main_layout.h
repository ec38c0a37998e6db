#pragma once

#include "widget/general/main_layout.h"

// The frame of every screen of the online system: the local frame's twin,
// with the selected branch under the user's name, the online routes and the
// online menu.
//
//   auto* page = new CustomOnlineMainLayout(content, {.showBackButton = true, .title = "82"});
class CustomOnlineMainLayout : public MainLayout {
    Q_OBJECT
public:
    explicit CustomOnlineMainLayout(QWidget* body, MainLayoutArgs args = {}, QWidget* parent = nullptr)
        : MainLayout(AppSystem::Online, body, std::move(args), parent) {
        setObjectName(QStringLiteral("CustomOnlineMainLayout"));
    }
};
