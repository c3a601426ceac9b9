#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/properties/PropertyArrayProperty.h"

#include <cstdint>

class CPObjectProperty;

// When each piece of advice was last given to a player, counted in levels finished: the value of the profile's
// "Advice History" dynamic property, saved with the profile.
class CAdviceHistory : public CObject {
    TATTERLY_DECLARE_CLASS(CAdviceHistory)

public:
    CAdviceHistory();
    ~CAdviceHistory() override;

    // The profile's history, made first when it has none; null for a null profile.
    static CAdviceHistory* ForPlayer(CObject* profile);

    void CountLevelPlayed() { ++m_LevelsPlayed; }
    // The "Levels Played" at which the advice of that list index was last given; 0 for never.
    uint32_t GetShownAt(int32_t advice) const;
    void RecordShown(int32_t advice);

    // Indexed like the advice list.
    CPropertyArray<uint32_t> m_NumLevelsPlayedWhenAdviceWasShown;
    uint32_t m_LevelsPlayed = 0;
};

// Scratch values of the advice a profile carries as "Advice Work Variables"; none are kept yet.
class CAdviceWorkVariables : public CObject {
    TATTERLY_DECLARE_CLASS(CAdviceWorkVariables)

public:
    CAdviceWorkVariables() { ConstructMembers(); }
    ~CAdviceWorkVariables() override { DestroyMembers(); }

    static CAdviceWorkVariables* ForPlayer(CObject* profile);
};

// The dynamic properties every reflected object may carry; registered on first call, which the registration of the
// game's classes makes before any profile is read.
CPObjectProperty* GetAdviceHistoryProperty();
CPObjectProperty* GetAdviceWorkVariablesProperty();

// The current profile's; null without a current profile.
CAdviceHistory* GetCurrentAdviceHistory();
CAdviceWorkVariables* GetCurrentAdviceWorkVariables();
