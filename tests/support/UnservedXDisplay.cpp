#include "support/UnservedXDisplay.h"

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <string>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Far above the numbers that X servers take, the first free from 0 up (Xvfb -displayfd).
constexpr int kFirstNumber = 700, kLastNumber = 799;

} // namespace

UnservedXDisplay::UnservedXDisplay()
{
    for (int number = kFirstNumber; number <= kLastNumber && m_Name.empty(); ++number) {
        const std::string socketPath = "/tmp/.X11-unix/X" + std::to_string(number);
        std::error_code ignored;
        // A server of that number, or one that left its socket file behind, which a client would try next.
        if (std::filesystem::exists(socketPath, ignored) ||
            std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock", ignored))
            continue;
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return;
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The abstract name: a leading zero byte, then the path's characters, without a terminator.
        std::memcpy(address.sun_path + 1, socketPath.data(), socketPath.size());
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + socketPath.size());
        if (bind(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
            close(fd);
            continue;
        }
        m_Socket = fd;
        m_Name = ":" + std::to_string(number);
    }
}

UnservedXDisplay::~UnservedXDisplay()
{
    if (m_Socket >= 0)
        close(m_Socket);
}
