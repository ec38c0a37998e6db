/*
 * Binds a loopback socket and holds it unlistened until destruction, so connection attempts are
 * refused. If any step fails, the port stays 0 and isBound() is false.
 */
#include "support/refusing_port.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

RefusingPort::RefusingPort() {
    // No SO_REUSEADDR: a listening server's bind to this port then fails
    // while this socket holds it.
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0) return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free one; getsockname then reads back which it was.
    address.sin_port = 0;
    socklen_t size = sizeof address;
    if (::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return;
    m_port = ntohs(address.sin_port);
}

RefusingPort::~RefusingPort() {
    if (m_fd >= 0) ::close(m_fd);
}

QString RefusingPort::baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
