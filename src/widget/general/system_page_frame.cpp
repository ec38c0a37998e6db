/*
 * Wraps the content in the chosen system's frame and lays that frame into the page without
 * margins.
 */
#include "widget/general/system_page_frame.h"

#include "widget/general/system_main_layout.h"

#include <QVBoxLayout>

MainLayout* fillWithSystemLayout(QWidget* page, QWidget* content, const MainLayoutArgs& args, bool online) {
    MainLayout* frame = systemMainLayout(online ? AppSystem::Online : AppSystem::Local, content, args);
    // The page must not have a layout yet, since a widget accepts only one.
    auto* root = new QVBoxLayout(page);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);
    return frame;
}
