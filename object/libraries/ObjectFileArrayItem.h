#pragma once

#include <cstdint>

// How one entry of a resource library is used: what the editor's browsers and the memory reports show.
struct CObjectFileArrayItem {
    // The millisecond tick of the last access.
    uint32_t m_LastUse = 0;
    uint32_t m_UsesSinceRead = 0;
    uint32_t m_TotalUses = 0;
    // Reads attempted, failed ones included.
    uint32_t m_Reads = 0;
    uint32_t m_Unloads = 0;
    uint8_t m_Used = 0;
    uint8_t m_PreloadRequested = 0;
    uint8_t m_Preloaded = 0;

    void Clear() { *this = CObjectFileArrayItem(); }
    // An access: the last use is now.
    void Touch(uint32_t now)
    {
        m_LastUse = now;
        ++m_UsesSinceRead;
        ++m_TotalUses;
    }
    void AddReference()
    {
        ++m_Reads;
        m_UsesSinceRead = 0;
    }
    void NoteUnload()
    {
        ++m_Unloads;
        m_Used = 0;
        m_PreloadRequested = 0;
        m_Preloaded = 0;
    }
};
