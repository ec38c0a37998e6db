#pragma once

#include <QObject>
#include <QPixmap>
#include <QString>

#include <functional>

// Where a company logo comes from: a file on this PC (local records, a
// picked file) or the server's "/upload/logo/<name>" (online records),
// fetched through the company-info GET that every reader shares. done gets a
// null pixmap when the picture cannot be read; it is dropped with receiver.
namespace CompanyLogoSource {

QPixmap fromFile(const QString& path);
void fromServer(const QString& logoName, QObject* receiver, std::function<void(const QPixmap&)> done);
// fromFile or fromServer by online; a file answers at once.
void load(const QString& logo, bool online, QObject* receiver, std::function<void(const QPixmap&)> done);

}  // namespace CompanyLogoSource
