/*
 * Wraps a KitButton in a widget that adds the space around it and runs the given action on a
 * click.
 */
#include "widget/general/custom_button.h"

#include "widget/general/kit_button.h"

#include <QPushButton>
#include <QVBoxLayout>

CustomButton::CustomButton(const QString& text, AppIcon icon, std::function<void()> onPressed, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("customButton"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 10, 0, 10);
    m_button = new KitButton(text, icon, this);
    m_button->setObjectName(QStringLiteral("customButtonButton"));
    m_button->setMinimumHeight(50);
    m_button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QFont f = m_button->font();
    f.setPixelSize(12);
    f.setBold(true);
    m_button->setFont(f);
    v->addWidget(m_button);
    // An empty function makes no connection, so the caller can connect to button() itself.
    if (onPressed) {
        // After the click: the action may replace the page.
        connect(m_button, &QPushButton::clicked, this, [this, onPressed] {
            // Queued, so the button's click handling has finished before the action can delete it.
            // With this as the context, the call is dropped if the widget goes first.
            QMetaObject::invokeMethod(this, onPressed, Qt::QueuedConnection);
        });
    }
}
