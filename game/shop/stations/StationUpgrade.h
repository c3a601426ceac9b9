#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/properties/PropertyArrayProperty.h"
#include "game/progression/upgrades/Upgrade.h"

#include <cstdint>

// The upgrade that makes a station exist and improves it: its look (by station instance), its doors, how much faster
// and more patient customers are served there, the hearts it gives and the help it gives its micro-game.
class CStationUpgrade : public CUpgrade {
    TATTERLY_DECLARE_CLASS(CStationUpgrade)

public:
    CStationUpgrade() { ConstructMembers(); }
    ~CStationUpgrade() override { DestroyMembers(); }

    // The entry of "Station/Alternate Appearance Sequences" for the instance (the last past the end), else the
    // appearance.
    int32_t GetAppearanceForInstance(uint32_t instance) const;

    // Index in the station-type library.
    int32_t m_StationType = 0;
    // Sequence indices; 0 is none.
    int32_t m_DoorOpenSequence = 0;
    int32_t m_DoorClosedSequence = 0;
    CPropertyArray<int32_t> m_AlternateAppearanceSequences;
    float m_SpeedMultiplier = 1.0f;
    float m_HeartsToAddToCustomer = 0.0f;
    float m_PatienceMultiplier = 1.0f;
    uint32_t m_NumMicrogameExtraAcceptableItems = 0;
    uint32_t m_ChoicesCrossedOff = 0;
    // A fraction of the starts of work that skip the micro-game.
    float m_MicroGameSkip = 0.0f;
    int32_t m_MicroGameSkippedIcon = 0;
    int32_t m_MicroGameSkippedAudio = 0;
    uint32_t m_PreFinishedMicroGameSteps = 0;
    float m_SecondsToSimulateMicroGameForAssistant = 3.0f;
};
