#include "widget/backup/backup_screen_parts.h"

#include "core/localization/my_translation.h"

#include <QBoxLayout>
#include <QLabel>

QLabel* backupLabel(const QString& text, const QColor& color, bool bold) {
    auto* l = new QLabel(text);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color:%1;%2").arg(color.name(), bold ? QStringLiteral("font-weight:bold;") : QString()));
    return l;
}

QLabel* addBackupListHead(QBoxLayout* into, const QString& badgeName) {
    auto* head = new QHBoxLayout;
    QLabel* heading = backupLabel(txt("1757"), KitPalette::darkNavy, true);
    heading->setWordWrap(false);
    head->addWidget(heading);
    head->addStretch();
    QLabel* badge = backupLabel(QStringLiteral("0"), Qt::white, true);
    badge->setObjectName(badgeName);
    badge->setStyleSheet(QStringLiteral("background:%1;color:white;border-radius:9px;padding:2px 10px;").arg(KitPalette::navy.name()));
    head->addWidget(badge);
    into->addLayout(head);
    return badge;
}
