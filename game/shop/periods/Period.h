#pragma once

#include "core/memory/ArrayPOD.h"
#include "core/strings/JString.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/libraries/ObjectArrayTemplate.h"
#include "object/properties/PropertyArrayProperty.h"

#include <cstdint>

class CFrameOverlay;

// An era of the shop's story, with its year: it gives its levels their customers, a few sounds, the music played
// during them and the sentences of the end-of-level screen.
class CPeriod : public CObject {
    TATTERLY_DECLARE_CLASS(CPeriod)

public:
    CPeriod() { ConstructMembers(); }
    ~CPeriod() override { DestroyMembers(); }

    // The next sentence after a failed level, and after a success: each sentence of its list comes once, in an
    // order the timing generator shuffles, before any comes again. Empty for an empty list.
    CJString NextFailedString();
    CJString NextSuccessString();
    // The overlay of the world map's layout named by "Period Year"; null when there is none.
    CFrameOverlay* FindWorldMapOverlay() const;

    CJString m_PeriodYear;
    // Customer style sheet library indices: what the customer deck of the period's levels is made from.
    CPropertyArray<int32_t> m_CustomerStyles;
    // Audio list indices; 0 plays nothing.
    int32_t m_OptionalGoalAchievedAudio = 0;
    int32_t m_PhoneRingAudio = 0;
    int32_t m_GreeterRingAudio = 0;
    // Music file list indices.
    int32_t m_IntroMusic = 0;
    int32_t m_MainLoopMusic = 0;
    CPropertyArray<CJString> m_LevelFailedStrings;
    CPropertyArray<CJString> m_LevelSuccessBasicStrings;
    CPropertyArray<CJString> m_LevelSuccessExpertStrings;
    bool m_IsMainMenuPeriod = false;

private:
    // Indices of the list still to come, drawn from the end; built anew when they run out.
    CArrayPOD<int32_t> m_FailedDeck;
    CArrayPOD<int32_t> m_SuccessBasicDeck;
    CArrayPOD<int32_t> m_SuccessExpertDeck;
};

template <>
struct CObjectFileTraits<CPeriod> {
    static constexpr CObjectFileKind kKind{"Period.txt"};
};

// "Period": every "Period.txt" file under "Resources", listed on first use. Its entry "Main Menu" is the period
// of the main menu.
CObjectArrayTemplate<CPeriod>* GetPeriodArray();

// The period that the level being played names; null outside a level.
CPeriod* GetCurrentPeriod();
