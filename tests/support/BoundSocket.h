#pragma once

#include <string>

// A Unix socket bound to a path, as a program listening there has it: a name in the folder that is neither a file
// nor a folder. The socket closes when the object dies; the name stays.
class BoundSocket {
public:
    explicit BoundSocket(const std::string& path);
    ~BoundSocket();
    BoundSocket(const BoundSocket&) = delete;
    BoundSocket& operator=(const BoundSocket&) = delete;

    // False when the path is too long for a socket's name or the bind failed.
    bool IsBound() const { return m_Bound; }

private:
    int m_Fd = -1;
    bool m_Bound = false;
};
