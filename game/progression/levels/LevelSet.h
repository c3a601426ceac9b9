#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"

#include <cstdint>

class CJString;
class CLevelOptions;

// All levels of the game in their order, the general object "Levels". Levels are known by their 0-based index; the
// number players see is one higher. The standard levels come first: the run of completed levels stops at the first
// tutorial level, and the level marked "Is Last Standard Level" ends the main game.
class CLevelSet : public CObject {
    TATTERLY_DECLARE_CLASS(CLevelSet)

public:
    CLevelSet() = default;
    ~CLevelSet() override = default;

    virtual int32_t GetCount() const = 0;
    // Callers stay below GetCount.
    virtual CLevelOptions* GetLevel(int32_t index) const = 0;
    virtual const CJString& GetLevelName(int32_t index) const = 0;
    virtual CLevelSet* GetLevelSet() = 0;
    virtual void SwapLevels(int32_t a, int32_t b) = 0;
    // Takes the level over (a new level at its defaults when null), inserted at the index or appended past the end.
    virtual void InsertLevel(int32_t index, CLevelOptions* level) = 0;
    // Nothing for an index past the end.
    virtual void RemoveLevel(int32_t index) = 0;

    // The first level marked "Tutorial/Is Tutorial Level" that follows a standard level, -1 when none does:
    // tutorials that lead the set open the campaign and count with its levels. Found once and kept for the process;
    // while the set has none, every call looks again.
    int32_t GetFirstTutorialLevel() const;
    // The level at the index, or the bad-data report naming the index when the set has no such level.
    CLevelOptions& GetLevelOrReport(int32_t index) const;

private:
    mutable int32_t m_FirstTutorialLevel = -1;
};

// The general object "Levels"; its absence is the general objects' missing-entry report.
CLevelSet& GetLevelSet();
// The same, or null when the game's content has no level set (and so no level to play).
CLevelSet* FindLevelSet();
