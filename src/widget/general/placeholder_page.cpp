#include "widget/general/placeholder_page.h"

#include "core/class/navigator.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PlaceholderPage::PlaceholderPage(const QString& pageClass, const QString& routeName, QWidget* parent)
    : QWidget(parent), m_pageClass(pageClass), m_routeName(routeName) {
    setObjectName(pageClass);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    auto* title = new QLabel(pageClass, this);
    title->setAlignment(Qt::AlignCenter);
    QFont f = title->font();
    f.setPointSize(20);
    f.setBold(true);
    title->setFont(f);
    auto* route = new QLabel(routeName, this);
    route->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    layout->addWidget(route);
    auto* back = new QPushButton(QStringLiteral("←"), this);
    back->setObjectName(QStringLiteral("placeholderBack"));
    connect(back, &QPushButton::clicked, this, [] {
        if (Navigator* n = Navigator::get(); n && n->stack().size() > 1) n->back();
    });
    layout->addWidget(back, 0, Qt::AlignCenter);
    layout->addStretch();
}
