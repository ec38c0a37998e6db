/*
 * Reduces a phone to its digits and plus signs, builds a chat link from the result, and hands that
 * link either to a replacement callback or to the desktop's URL handler.
 */
#include "widget/parties/party_link_opener.h"

#include <QDesktopServices>

namespace {
PartyLinkOpener::Opener& partyOpener() {
    static PartyLinkOpener::Opener opener;
    return opener;
}
}  // namespace

namespace PartyLinkOpener {

QString cleanPhone(const QString& phone) {
    QString out;
    // Compares with the ASCII digits alone: "+1 (20) 3" becomes "+1203", while Arabic-Indic digits
    // are dropped.
    for (const QChar c : phone)
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+')) out.append(c);
    return out;
}

QUrl messagingLink(const QString& phone) { return QUrl(QStringLiteral("https://wa.me/") + cleanPhone(phone)); }

void openMessaging(const QString& phone) {
    const QUrl url = messagingLink(phone);
    if (partyOpener()) {
        partyOpener()(url);
        return;
    }
    // A link the system cannot open is passed over in silence.
    QDesktopServices::openUrl(url);
}

void setOpener(Opener opener) { partyOpener() = std::move(opener); }

}  // namespace PartyLinkOpener
