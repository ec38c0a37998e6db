#include "screen/favorites/favorites_screen_online.h"

#include "core/localization/my_translation.h"
#include "widget/favorites/favorites_page_body.h"
#include "widget/general/custom_online_main_layout.h"

#include <QVBoxLayout>

FavoritesScreenOnline::FavoritesScreenOnline(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FavoritesScreenOnline"));
    m_body = new FavoritesPageBody(true);
    auto* frame = new CustomOnlineMainLayout(
        m_body, {.showBackButton = true, .title = translateDatabase(QStringLiteral("المفضلة"), QStringLiteral("Favorites"))});
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);
}
