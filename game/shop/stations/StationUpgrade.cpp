/*
 * Declares what a station upgrade can change and picks the look of a given station instance. The
 * properties fall into two groups by name prefix: "Station/" for the type it belongs to and its
 * sequences, and "Station Boost/" for its effects on service and the micro-game.
 * GetAppearanceForInstance is the only run-time logic here; it chooses between the list of
 * alternate sequences and the appearance inherited from CUpgrade.
 */
#include "game/shop/stations/StationUpgrade.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/Formula.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PropertyArrayProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "object/properties/UintProperty.h"
#include "sound/audio/AudioList.h"
#include "game/framework/ContentChoice.h"
#include "game/shop/stations/StationType.h"

namespace {

// Returns the property without registering it, so the caller can still adjust it first, as is done
// for the micro-game skip.
CFloatProperty* NewFloat(const char* displayName, const char* units, int32_t memberOffset, int32_t valueSize,
                         float byDefault)
{
    return new CFloatProperty(displayName, units, memberOffset, valueSize, kPropertyListed, byDefault, nullptr, 0.0f,
                              0.0f, 1.0f);
}

void RegisterStationUpgrade(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CListProperty("Station/Station Type", TATTERLY_MEMBER(CStationUpgrade, m_StationType),
                                             GetStationTypeArray(), kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(
        NewSequenceChoice("Station/Door Open Sequence", TATTERLY_MEMBER(CStationUpgrade, m_DoorOpenSequence)));
    classInfo->AddProperty(
        NewSequenceChoice("Station/Door Closed Sequence", TATTERLY_MEMBER(CStationUpgrade, m_DoorClosedSequence)));
    // As the inner property stands for one element of the array, it has offset 0 and the size of
    // one int32_t instead of a member's place in the class.
    classInfo->AddProperty(new CPropertyArrayProperty(
        "Station/Alternate Appearance Sequences", TATTERLY_MEMBER(CStationUpgrade, m_AlternateAppearanceSequences),
        "m_AlternateAppearanceSequences", true,
        NewSequenceChoice("Station/Sequence", 0, static_cast<int32_t>(sizeof(int32_t))), kPropertyListed));
    // Multipliers default to 1 and added amounts to 0, the neutral values, so an upgrade that sets
    // only a look does not alter speed, hearts or patience.
    classInfo->AddProperty(NewFloat("Station Boost/Speed Multiplier", "X",
                                    TATTERLY_MEMBER(CStationUpgrade, m_SpeedMultiplier), 1.0f));
    classInfo->AddProperty(NewFloat("Station Boost/Hearts To Add To Customer", "hearts",
                                    TATTERLY_MEMBER(CStationUpgrade, m_HeartsToAddToCustomer), 0.0f));
    classInfo->AddProperty(NewFloat("Station Boost/Patience Multiplier", "X",
                                    TATTERLY_MEMBER(CStationUpgrade, m_PatienceMultiplier), 1.0f));
    classInfo->AddProperty(new CUintProperty("Station Boost/Num Microgame Extra Acceptable Items",
                                             TATTERLY_MEMBER(CStationUpgrade, m_NumMicrogameExtraAcceptableItems),
                                             kPropertyListed, 0, nullptr, 0, 0));
    classInfo->AddProperty(new CUintProperty("Station Boost/Choices Crossed Off",
                                             TATTERLY_MEMBER(CStationUpgrade, m_ChoicesCrossedOff), kPropertyListed,
                                             0, nullptr, 0, 0));
    // The member holds a fraction while the property's unit is "%", and the percent formula links
    // the two: skipping one start in four is 0.25 in the member.
    auto* const skip = NewFloat("Station Boost/Micro Game Skip", "%",
                                TATTERLY_MEMBER(CStationUpgrade, m_MicroGameSkip), 0.0f);
    skip->SetFormula(GetPercentFormula());
    classInfo->AddProperty(skip);
    classInfo->AddProperty(NewSequenceChoice("Station Boost/Micro Game Skipped Icon",
                                             TATTERLY_MEMBER(CStationUpgrade, m_MicroGameSkippedIcon)));
    classInfo->AddProperty(CAudioList::NewAudioChoice("Station Boost/Micro Game Skipped Audio",
                                                      TATTERLY_MEMBER(CStationUpgrade, m_MicroGameSkippedAudio)));
    classInfo->AddProperty(new CUintProperty("Station Boost/Pre-Finished Micro Game Steps", "Steps",
                                             TATTERLY_MEMBER(CStationUpgrade, m_PreFinishedMicroGameSteps),
                                             kPropertyListed, 0, nullptr, 0, 0));
    classInfo->AddProperty(
        new CFloatProperty("Station Boost/Seconds To Simulate Micro Game For Assistant",
                           TATTERLY_MEMBER(CStationUpgrade, m_SecondsToSimulateMicroGameForAssistant),
                           kPropertyListed, 3.0f, nullptr, 0.0f, 0.0f, 1.0f));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CStationUpgrade, CUpgrade, 1.0f, &RegisterStationUpgrade)

int32_t CStationUpgrade::GetAppearanceForInstance(uint32_t instance) const
{
    const int32_t count = m_AlternateAppearanceSequences.GetCount();
    // This test must come before the clamp below, which for an empty list would give index -1.
    if (count == 0)
        return GetAppearance();
    // The comparison is unsigned, and the instance is cast only once it is known to be below the
    // count, so a huge instance cannot turn into a negative index. With three sequences, instances
    // 0, 1 and 2 use their own entry, and 3 or 7 use index 2.
    const int32_t at = instance < static_cast<uint32_t>(count) ? static_cast<int32_t>(instance) : count - 1;
    // An entry of 0, meaning no sequence, is returned as it is; only an empty list leads to the
    // inherited appearance.
    return m_AlternateAppearanceSequences[at];
}
