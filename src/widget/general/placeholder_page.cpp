#include "widget/general/placeholder_page.h"

#include "core/class/navigator.h"
#include "widget/general/app_icons.h"
#include "widget/general/custom_local_main_layout.h"
#include "widget/general/custom_online_main_layout.h"
#include "widget/general/kit_palette.h"
#include "widget/general/navo_logo_mark.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PlaceholderPage::PlaceholderPage(Spec spec, QWidget* parent) : QWidget(parent), m_spec(std::move(spec)) {
    setObjectName(m_spec.pageClass);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_body = buildBody();
    const MainLayoutArgs args{.showBackButton = m_spec.titleBar, .title = m_spec.titleBar ? m_spec.title : QString()};
    if (m_spec.system == AppSystem::Online)
        m_frame = new CustomOnlineMainLayout(m_body, args, this);
    else
        m_frame = new CustomLocalMainLayout(m_body, args, this);
    layout->addWidget(m_frame);
}

QWidget* PlaceholderPage::buildBody() {
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("placeholderBody"));
    body->setAttribute(Qt::WA_StyledBackground);
    body->setStyleSheet(QStringLiteral("QWidget#placeholderBody { background: %1; border-radius: 12px; }")
                            .arg(KitPalette::cream.name()));
    auto* col = new QVBoxLayout(body);
    col->setContentsMargins(24, 24, 24, 24);
    col->setSpacing(14);
    col->addStretch(2);

    auto* mark = new NavoLogoMark(72, body);
    mark->setOpacity(0.22);
    col->addWidget(mark, 0, Qt::AlignHCenter);

    auto* title = new QLabel(m_spec.title, body);
    title->setObjectName(QStringLiteral("placeholderTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    title->setStyleSheet(QStringLiteral("color: %1; font-size: 22px; font-weight: bold; background: transparent;")
                             .arg(KitPalette::darkNavy.name()));
    title->setVisible(!m_spec.title.isEmpty());
    col->addWidget(title);

    auto* accent = new QWidget(body);
    accent->setFixedSize(48, 3);
    accent->setStyleSheet(QStringLiteral("background: %1; border-radius: 1px;").arg(KitPalette::gold.name()));
    col->addWidget(accent, 0, Qt::AlignHCenter);

    for (int i = 0; i < m_spec.links.size(); ++i)
        col->addWidget(buildLink(m_spec.links[i], i, body), 0, Qt::AlignHCenter);
    col->addStretch(3);
    return body;
}

QWidget* PlaceholderPage::buildLink(const PlaceholderLink& link, int index, QWidget* parent) {
    auto* tile = new QPushButton(parent);
    tile->setObjectName(QStringLiteral("placeholderLink%1").arg(index));
    tile->setCursor(Qt::PointingHandCursor);
    tile->setMinimumWidth(320);
    tile->setMinimumHeight(60);
    tile->setStyleSheet(QStringLiteral("QPushButton { background: white; border: 1px solid %1; border-radius: 12px; }"
                                       "QPushButton:hover, QPushButton:focus { border: 1.5px solid %2; }")
                            .arg(KitPalette::line.name(), KitPalette::navy.name()));
    auto* row = new QHBoxLayout(tile);
    row->setContentsMargins(14, 8, 14, 8);
    row->setSpacing(12);
    auto* icon = new QLabel(tile);
    icon->setFixedSize(36, 36);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(AppIcons::pixmap(link.icon, KitPalette::navy, 20, layoutDirection()));
    icon->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px;")
                            .arg(KitPalette::css(KitPalette::alpha(KitPalette::navy, 0.08))));
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(icon);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = new QLabel(link.title, tile);
    title->setStyleSheet(QStringLiteral("color: %1; font-weight: bold; background: transparent; border: none;")
                             .arg(KitPalette::darkNavy.name()));
    auto* subtitle = new QLabel(link.subtitle, tile);
    subtitle->setStyleSheet(QStringLiteral("color: %1; background: transparent; border: none;")
                                .arg(KitPalette::grey.name()));
    for (QLabel* l : {title, subtitle}) {
        l->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        texts->addWidget(l);
    }
    row->addLayout(texts, 1);
    const QString route = link.route;
    connect(tile, &QPushButton::clicked, this, [this, route] {
        // After the click: opening a route must not delete a button that is
        // still inside its own signal.
        QMetaObject::invokeMethod(this, [route] { if (Navigator* n = Navigator::get()) n->to(route); },
                                  Qt::QueuedConnection);
    });
    return tile;
}
