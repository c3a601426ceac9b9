/*
 * Binds a Unix stream socket to a path and never listens on it.
 */
#include "support/BoundSocket.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>

BoundSocket::BoundSocket(const std::string& path) : m_Fd(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path as long as sun_path is refused too, since the terminating zero needs a byte; snprintf
    // then never cuts the name.
    if (m_Fd < 0 || path.size() >= sizeof address.sun_path)
        return;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    m_Bound = bind(m_Fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

BoundSocket::~BoundSocket()
{
    if (m_Fd >= 0)
        close(m_Fd);
}
