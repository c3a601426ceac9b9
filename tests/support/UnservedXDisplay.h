#pragma once

#include <string>

// The name of an X display that no server answers, held for as long as the object lives: the object holds the
// display's socket in the abstract namespace, where an X server listens first, bound but never listening, so a
// client's connection is refused at once, as a display that is not running refuses it, and no server can take that
// number meanwhile. The kernel lets the name go with the process, however it ends.
class UnservedXDisplay {
public:
    UnservedXDisplay();
    ~UnservedXDisplay();
    UnservedXDisplay(const UnservedXDisplay&) = delete;
    UnservedXDisplay& operator=(const UnservedXDisplay&) = delete;

    // ":N"; empty when no number could be held.
    const std::string& GetName() const { return m_Name; }

private:
    std::string m_Name;
    int m_Socket = -1;
};
