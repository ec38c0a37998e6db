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
    // The back button and the title go together: without a title bar the frame gets neither,
    // though the body still shows the title.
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
    // With the stretch of 3 at the end this places the group above the middle: 500 spare pixels
    // split into 200 above and 300 below.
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
    // A hidden label takes no room in the column, so an empty title leaves no gap.
    title->setVisible(!m_spec.title.isEmpty());
    col->addWidget(title);

    auto* accent = new QWidget(body);
    accent->setFixedSize(48, 3);
    accent->setStyleSheet(QStringLiteral("background: %1; border-radius: 1px;").arg(KitPalette::gold.name()));
    col->addWidget(accent, 0, Qt::AlignHCenter);

    col->addStretch(3);
    return body;
}

