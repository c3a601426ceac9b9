#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A file as a program last read or wrote it, so that it can tell before it writes again whether another program (a
// sync tool, another copy of the program) changed the file since: replaced it, wrote into it, or made it where there
// was none. Paths are as the platform finds them, through links to the file they lead to. The bytes are compared, not
// the times the system keeps, which a write in the same moment leaves as they were.
class CFileLastSeen {
public:
    // Takes the file at the path as it is now, or that there is none.
    void Take(const std::string& path);
    // Whether a file stands at the path now that differs from the one taken: one where there was none, or other
    // bytes. A file written again with the same bytes has not changed; one taken away has nothing to lose, nor has a
    // path never taken.
    bool HasChanged(const std::string& path) const;

private:
    bool m_Taken = false;
    bool m_Exists = false;
    uint64_t m_Size = 0;
    size_t m_BytesHash = 0;
};
