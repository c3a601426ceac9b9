#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/properties/PropertyArrayProperty.h"

#include <cstdint>

class CPObjectProperty;

// The tutorials a player profile has seen, each index once, in the order first shown. It is the value of the
// "Tutorial History" dynamic property of the profile, so it is saved wherever the profile is.
class CTutorialHistory : public CObject {
    TATTERLY_DECLARE_CLASS(CTutorialHistory)

public:
    CTutorialHistory();
    ~CTutorialHistory() override;

    // The profile's history; a profile without one gets an empty history first. Null for a null profile.
    static CTutorialHistory* ForPlayer(CObject* profile);

    // Holding either Shift key makes every tutorial count as unseen, so a designer can replay one.
    bool HasBeenDisplayed(int32_t index) const;
    // Appends the index unless it is there already.
    void Add(int32_t index);

    int32_t GetCount() const { return m_TutorialIndexesHaveBeenDisplayed.GetCount(); }
    int32_t GetAt(int32_t position) const { return m_TutorialIndexesHaveBeenDisplayed[position]; }

    // Elements are entries of the "Tutorial" library.
    CPropertyArray<int32_t> m_TutorialIndexesHaveBeenDisplayed;
};

// The dynamic property "Tutorial History" that every reflected object may carry. Registered on first call; profiles
// are read from files at start-up, so the registration of the game's classes calls it before anything reads one.
CPObjectProperty* GetTutorialHistoryProperty();
