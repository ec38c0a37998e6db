#include "screen/favorites/favorites_screen_local.h"

#include "core/localization/my_translation.h"
#include "widget/favorites/favorites_page_body.h"
#include "widget/general/custom_local_main_layout.h"

#include <QVBoxLayout>

FavoritesScreenLocal::FavoritesScreenLocal(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FavoritesScreenLocal"));
    m_body = new FavoritesPageBody(false);
    auto* frame = new CustomLocalMainLayout(
        m_body, {.showBackButton = true, .title = translateDatabase(QStringLiteral("المفضلة"), QStringLiteral("Favorites"))});
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(frame);
}
