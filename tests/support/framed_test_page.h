#pragma once

#include "core/constant/app_icon.h"
#include "core/constant/main_menu.h"

#include "routes/app_route.h"

#include <QList>
#include <QWidget>

class MainLayout;

// A stand-in page for the kit's tests: it sits in its system's main layout
// like every screen, so the menu, Home, sign-out, language and zoom are at
// hand, and shows a calm body with the route's title.
class FramedTestPage : public QWidget {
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

    explicit FramedTestPage(Spec spec, QWidget* parent = nullptr);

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

// Builds a FramedTestPage for a route, titled as the route's screen.
PageBuilder framedTestPageOf(const QString& pageClass, const QString& routeName);
