#pragma once

#include "core/constant/app_icon.h"

#include <QColor>
#include <QList>
#include <QString>

// How each user type is shown: its tile and list badge.
struct UserTypeLook {
    QString type;
    AppIcon icon;
    QColor color;

    // The five types in the order the type picker offers them.
    static const QList<UserTypeLook>& all();
    // Unknown or missing types look like cashiers.
    static UserTypeLook of(const QString& type);
    // The type's display name in the interface language.
    static QString displayName(const QString& type);
};
