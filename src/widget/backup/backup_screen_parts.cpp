/*
 * Builds labels for the backup screens and turns a password dialog's several endings into a single
 * answer.
 */
#include "widget/backup/backup_screen_parts.h"

#include "core/localization/my_translation.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <memory>

QLabel* backupLabel(const QString& text, const QColor& color, bool bold) {
    auto* l = new QLabel(text);
    l->setWordWrap(true);
    // name() writes the colour as #rrggbb, so any transparency in it is dropped.
    l->setStyleSheet(QStringLiteral("color:%1;%2").arg(color.name(), bold ? QStringLiteral("font-weight:bold;") : QString()));
    return l;
}

QLabel* addBackupListHead(QBoxLayout* into, const QString& badgeName) {
    auto* head = new QHBoxLayout;
    QLabel* heading = backupLabel(txt("1757"), KitPalette::darkNavy, true);
    // backupLabel turns wrapping on; a title beside a stretch should keep to one line.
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

BackupPasswordAnswer answerPasswordOnce(QDialog* dialog, QPushButton* cancel, BackupPasswordAnswer answer) {
    // The step is copied into both connections and the returned function, so the answer and its
    // flag are shared by pointer: one use settles all copies.
    auto shared = std::make_shared<BackupPasswordAnswer>(std::move(answer));
    auto given = std::make_shared<bool>(false);
    const auto give = [dialog, shared, given](std::optional<QString> pw) {
        // The flag is set before close(), since closing emits finished, which calls this step
        // again with no password. Without that order, a given password would be preceded by a
        // cancellation.
        if (*given) return;
        *given = true;
        dialog->close();
        if (*shared) (*shared)(pw);
    };
    QObject::connect(dialog, &QDialog::finished, dialog, [give] { give(std::nullopt); });
    QObject::connect(cancel, &QPushButton::clicked, dialog, [give] { give(std::nullopt); });
    return give;
}
