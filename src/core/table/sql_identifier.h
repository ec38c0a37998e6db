#pragma once

#include <QRegularExpression>
#include <QString>

// Table and column names are put into SQL text, so only plain names pass.
inline bool isSqlIdentifier(const QString& name) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return plain.match(name).hasMatch();
}
