/*
 * Builds a placeholder page: a body with a logo, a title and an accent line, wrapped in the online
 * or local main layout according to the route's system. The page builder works out the title and
 * system from the route name, packs them into a Spec and passes it to the constructor, which
 * builds the body first and then the frame around it.
 */
#include "support/framed_test_page.h"

#include "core/localization/my_translation.h"
#include "routes/screen_titles.h"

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

FramedTestPage::FramedTestPage(Spec spec, QWidget* parent) : QWidget(parent), m_spec(std::move(spec)) {
    setObjectName(m_spec.pageClass);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_body = buildBody();
    // Without a title bar the frame gets an empty title and no back button, while the body still
    // shows the title from the Spec.
    const MainLayoutArgs args{.showBackButton = m_spec.titleBar, .title = m_spec.titleBar ? m_spec.title : QString()};
    if (m_spec.system == AppSystem::Online)
        m_frame = new CustomOnlineMainLayout(m_body, args, this);
    else
        m_frame = new CustomLocalMainLayout(m_body, args, this);
    layout->addWidget(m_frame);
}

QWidget* FramedTestPage::buildBody() {
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("placeholderBody"));
    body->setAttribute(Qt::WA_StyledBackground);
    // The selector names this one object, so the cream background and rounded corners do not
    // spread to the child widgets.
    body->setStyleSheet(QStringLiteral("QWidget#placeholderBody { background: %1; border-radius: 12px; }")
                            .arg(KitPalette::cream.name()));
    auto* col = new QVBoxLayout(body);
    col->setContentsMargins(24, 24, 24, 24);
    col->setSpacing(14);
    // Shares the spare height with the stretch of 3 at the end: of 500 spare pixels, 200 go above
    // the content and 300 below, so it sits a little above the middle.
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
    // A hidden label takes no room in the layout, so an empty title leaves no blank line between
    // logo and accent.
    title->setVisible(!m_spec.title.isEmpty());
    col->addWidget(title);

    auto* accent = new QWidget(body);
    accent->setFixedSize(48, 3);
    accent->setStyleSheet(QStringLiteral("background: %1; border-radius: 1px;").arg(KitPalette::gold.name()));
    col->addWidget(accent, 0, Qt::AlignHCenter);

    col->addStretch(3);
    return body;
}


PageBuilder framedTestPageOf(const QString& pageClass, const QString& routeName) {
    // The names are captured by value, so the builder can outlive the caller's strings. The title
    // is worked out at each build, not when the builder is made.
    return [pageClass, routeName](const QVariant& args) {
        const ScreenTitle t = ScreenTitles::of(routeName);
        QString title = t.label.text();
        const QString itemName = args.toMap().value(QStringLiteral("item_name")).toString();
        // The name follows the translated prefix directly, with no separator added here. If the
        // arguments are no map, or hold no item_name, the name is empty and the route's plain
        // label stays.
        if (!t.withNameKey.isEmpty() && !itemName.isEmpty()) title = txt(t.withNameKey) + itemName;
        FramedTestPage::Spec spec{.pageClass = pageClass,
                                  .routeName = routeName,
                                  .system = ScreenTitles::systemOf(routeName),
                                  .title = title,
                                  .titleBar = t.titleBar};
        return static_cast<QWidget*>(new FramedTestPage(std::move(spec)));
    };
}
