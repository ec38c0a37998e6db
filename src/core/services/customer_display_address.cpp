/*
 * Picks the IPv4 address to show for this computer from the addresses of its network interfaces.
 * choose() works on plain lists, which systemInterfaces() fills from the system.
 */
#include "core/services/customer_display_address.h"

#include <QNetworkInterface>

namespace {

bool isDisplayCandidate(const QHostAddress& a) {
    return a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback() && !a.isLinkLocal();
}

}  // namespace

QString CustomerDisplayAddress::choose(const QList<QList<QHostAddress>>& interfaces) {
    QString first;
    for (const QList<QHostAddress>& addresses : interfaces) {
        for (const QHostAddress& a : addresses) {
            if (!isDisplayCandidate(a)) continue;
            const QString text = a.toString();
            // A 192.168 address wins at once, even after a 10.x one; otherwise the first candidate
            // is returned, or an empty string if there is none.
            if (text.startsWith(QLatin1String("192.168."))) return text;
            if (first.isEmpty()) first = text;
        }
    }
    return first;
}

QList<QList<QHostAddress>> CustomerDisplayAddress::systemInterfaces() {
    QList<QList<QHostAddress>> out;
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& iface : all) {
        QList<QHostAddress> addresses;
        for (const QNetworkAddressEntry& entry : iface.addressEntries()) addresses.append(entry.ip());
        // An interface without addresses adds an empty list, which choose() passes over.
        out.append(addresses);
    }
    return out;
}
