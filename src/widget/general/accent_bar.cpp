#include "widget/general/accent_bar.h"

#include <QColor>
#include <QFrame>

QFrame* accentBar(const QColor& colour, int height) {
    auto* bar = new QFrame;
    bar->setFixedSize(4, height);
    bar->setStyleSheet(QStringLiteral("background: %1; border-radius: 2px; border: none;").arg(colour.name()));
    return bar;
}
