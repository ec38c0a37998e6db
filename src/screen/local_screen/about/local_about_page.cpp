#include "screen/local_screen/about/local_about_page.h"

#include "widget/general/custom_local_main_layout.h"

#include <QVBoxLayout>

#include <utility>

LocalAboutPage::LocalAboutPage(QWidget* parent, AboutBody::Clock today) : QWidget(parent) {
    setObjectName(QStringLiteral("LocalAboutPage"));
    m_body = new AboutBody(std::move(today));
    m_frame = new CustomLocalMainLayout(m_body, {.showBackButton = true, .title = QStringLiteral("1900")});
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_frame);
}
