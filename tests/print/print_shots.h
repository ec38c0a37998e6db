#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

// NAVO_SHOTS=1 keeps the documents a test made in /tmp/print_shots/ to look at.
inline void keepPrintShot(const QString& name, const QByteArray& pdf) {
    if (qEnvironmentVariableIsEmpty("NAVO_SHOTS")) return;
    QDir().mkpath(QStringLiteral("/tmp/print_shots"));
    QFile file(QStringLiteral("/tmp/print_shots/") + name + QStringLiteral(".pdf"));
    if (file.open(QIODevice::WriteOnly)) file.write(pdf);
}
