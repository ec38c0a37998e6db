#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>

// Which of the PC's addresses the customer display advertises: the one a
// device on the shop's Wi-Fi most likely reaches.
class CustomerDisplayAddress {
public:
    // Each interface's addresses, interfaces and addresses in the order the
    // system gives them. Only IPv4 counts, loopback and link-local never.
    // The first "192.168." address wins; without one, the first address
    // seen; without any, the empty text.
    static QString choose(const QList<QList<QHostAddress>>& interfaces);
    // The system's interfaces, as choose() takes them.
    static QList<QList<QHostAddress>> systemInterfaces();
};
