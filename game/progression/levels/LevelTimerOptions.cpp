/*
 * Describes the four members of the level timer's options to the class system as named properties.
 * The registration function is handed to the implementing macro at the end, and TATTERLY_MEMBER
 * ties each top-level property to its member.
 */
#include "game/progression/levels/LevelTimerOptions.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "object/properties/UintProperty.h"
#include "graphics/frames/colours/HueRemapperStyleSheet.h"
#include "game/framework/ContentChoice.h"

namespace {

void RegisterLevelTimerOptions(CClassInfo* classInfo)
{
    using T = CLevelTimerOptions;
    classInfo->AddProperty(
        new CUintProperty("Number Of Pages", TATTERLY_MEMBER(T, m_NumberOfPages), kPropertyListed, 0, nullptr, 0, 0));
    classInfo->AddProperty(NewSequenceChoice("Timer Sequence", TATTERLY_MEMBER(T, m_TimerSequence)));
    // Describes one element of the array, not a member of the class, hence offset 0 and the size
    // of a single int32_t; the array property below takes it as its element description.
    auto* const hue = new CListProperty("Hue", 0, static_cast<int32_t>(sizeof(int32_t)),
                                        GetHueRemapperStyleSheetArray(), kPropertyListed, nullptr, nullptr);
    classInfo->AddProperty(new CPropertyArrayProperty("Hue Remaps Over Time",
                                                      TATTERLY_MEMBER(T, m_HueRemapperStyleSheetArray),
                                                      "m_HueRemapperStyleSheetArray", true, hue, kPropertyListed));
    classInfo->AddProperty(NewSequenceChoice("Closed Sequence", TATTERLY_MEMBER(T, m_ClosedSequence)));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CLevelTimerOptions, CObject, 1.0f, &RegisterLevelTimerOptions)
