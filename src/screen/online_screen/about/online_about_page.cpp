#include "screen/online_screen/about/online_about_page.h"

#include "widget/general/custom_online_main_layout.h"

#include <QVBoxLayout>

#include <utility>

OnlineAboutPage::OnlineAboutPage(QWidget* parent, AboutBody::Clock today) : QWidget(parent) {
    setObjectName(QStringLiteral("OnlineAboutPage"));
    m_body = new AboutBody(std::move(today));
    m_frame = new CustomOnlineMainLayout(m_body, {.showBackButton = true, .title = QStringLiteral("1900")});
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_frame);
}
