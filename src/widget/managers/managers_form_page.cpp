/*
 * Wraps a user page's content in the local or the online main layout; forms first go into a scroll
 * area and then take the same path.
 */
#include "widget/managers/managers_form_page.h"

#include "widget/general/custom_local_main_layout.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/managers/managers_form_body.h"

#include <QScrollArea>
#include <QVBoxLayout>

// The page must not have a layout yet, since Qt refuses a second one.
void placeManagersPage(QWidget* page, AppSystem system, const QString& title, QWidget* content) {
    const MainLayoutArgs args{.showBackButton = true, .title = title};
    QWidget* frame = system == AppSystem::Local ? static_cast<QWidget*>(new CustomLocalMainLayout(content, args))
                                                : static_cast<QWidget*>(new CustomOnlineMainLayout(content, args));
    auto* root = new QVBoxLayout(page);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);
}

void placeManagersForm(QWidget* page, AppSystem system, const QString& title, ManagersFormBody* body) {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("managersFormScroll"));
    // Lets the body follow the width of the viewport instead of staying at its own size.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(body);
    placeManagersPage(page, system, title, scroll);
}
