#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// Opens a party's messaging link in the system's programs. Tests replace the
// opener to record the address instead.
namespace PartyLinkOpener {

// Keeps the digits 0-9 and "+" of a phone, in their order.
QString cleanPhone(const QString& phone);
QUrl messagingLink(const QString& phone);
void openMessaging(const QString& phone);

using Opener = std::function<void(const QUrl&)>;
// An empty opener restores the system's.
void setOpener(Opener opener);

}  // namespace PartyLinkOpener
