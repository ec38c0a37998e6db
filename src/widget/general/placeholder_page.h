#pragma once

#include "core/constant/app_icon.h"
#include "core/constant/main_menu.h"

#include <QList>
#include <QWidget>

class MainLayout;

// The page of a screen whose feature is not part of this build yet. It sits
// in its system's main layout like every other page, so the menu, Home,
// sign-out, language and zoom stay at hand, and shows a calm body in the
// page colour with the screen's title. The class and route it stands for are
// kept for the code (tests, the navigator), never shown.
class PlaceholderPage : public QWidget {
    Q_OBJECT
public:
    struct Spec {
        QString pageClass;
        QString routeName;
        AppSystem system = AppSystem::Local;
        // Ready text in the interface language; "" for none.
        QString title{};
        bool titleBar = true;
    };

    explicit PlaceholderPage(Spec spec, QWidget* parent = nullptr);

    QString pageClass() const { return m_spec.pageClass; }
    QString routeName() const { return m_spec.routeName; }
    QString title() const { return m_spec.title; }
    MainLayout* frame() const { return m_frame; }
    QWidget* body() const { return m_body; }

private:
    QWidget* buildBody();

    Spec m_spec;
    MainLayout* m_frame = nullptr;
    QWidget* m_body = nullptr;
};
