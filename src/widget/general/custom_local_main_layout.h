#pragma once

#include "widget/general/main_layout.h"

// The frame of every screen of the local system.
//
//   auto* page = new CustomLocalMainLayout(content, {.showBackButton = true, .title = "12"});
class CustomLocalMainLayout : public MainLayout {
    Q_OBJECT
public:
    explicit CustomLocalMainLayout(QWidget* body, MainLayoutArgs args = {}, QWidget* parent = nullptr)
        : MainLayout(AppSystem::Local, body, std::move(args), parent) {
        setObjectName(QStringLiteral("CustomLocalMainLayout"));
    }
};
