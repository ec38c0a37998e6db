/*
 * Stacks a filter bar and a view, wraps them in the main layout that online picks, and makes that
 * frame the only thing in page's layout.
 */
#include "widget/general/filtered_list_frame.h"

#include "widget/general/custom_local_main_layout.h"
#include "widget/general/custom_online_main_layout.h"

#include <QVBoxLayout>

void frameFilteredList(QWidget* page, QWidget* filterBar, QWidget* view, const MainLayoutArgs& args, bool online) {
    auto* content = new QWidget;
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(12, 12, 12, 12);
    col->setSpacing(12);
    col->addWidget(filterBar);
    col->addWidget(view, 1);
    QWidget* frame = online ? static_cast<QWidget*>(new CustomOnlineMainLayout(content, args))
                            : static_cast<QWidget*>(new CustomLocalMainLayout(content, args));
    // page must come without a layout: Qt refuses a second one, and the frame would then not be
    // placed.
    auto* root = new QVBoxLayout(page);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);
}
