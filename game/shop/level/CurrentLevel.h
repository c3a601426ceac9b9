#pragma once

#include <memory>

class CLevelOptions;

// The one record of the level being played: it owns the running clone of the level set's entry (none between
// levels).
class CCurrentLevelHolder {
public:
    CCurrentLevelHolder();
    ~CCurrentLevelHolder();
    CCurrentLevelHolder(const CCurrentLevelHolder&) = delete;
    CCurrentLevelHolder& operator=(const CCurrentLevelHolder&) = delete;

    // Null when no level is held.
    CLevelOptions* GetLevel() const { return m_Level.get(); }
    // Takes the level, deleting the one held before; null releases it. Letting a level go lets go of what the
    // pictures drawn so far keep from their draws.
    void Hold(CLevelOptions* level);

private:
    friend CLevelOptions* HoldLevelClone(CCurrentLevelHolder& holder, const CLevelOptions& level);

    std::unique_ptr<CLevelOptions> m_Level;
};

// The holder, built on first use.
CCurrentLevelHolder& GetCurrentLevelHolder();
// The held level, else the level set's entry at the current level index; null when there is neither.
CLevelOptions* GetCurrentLevel();
// Holds a clone of the level in place of the held one: its run-time values start from their defaults and it
// makes its own clone of its playfield. Answers the clone; null, holding nothing, when the level cannot be cloned.
CLevelOptions* HoldLevelClone(CCurrentLevelHolder& holder, const CLevelOptions& level);
