/*
 * Describes the settings of rising texts to the property system and gives access to the one object
 * that holds them. The texts fetch it through Get whenever they need a setting and keep no copy,
 * so a changed value also reaches texts already showing.
 */
#include "game/framework/display/PowerUpTextDisplayOptions.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/IntProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "text/fonts/FontList.h"
#include "game/framework/GeneralObject.h"

namespace {

// The defaults given here repeat the initial values in the class; change both together to keep
// them in agreement.
void RegisterPowerUpTextDisplayOptions(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CListProperty("Font To Print With",
                                             TATTERLY_MEMBER(CPowerUpTextDisplayOptions, m_FontToPrintWith),
                                             &GetFontList(), kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(new CFloatProperty("Display Time", "Seconds",
                                              TATTERLY_MEMBER(CPowerUpTextDisplayOptions, m_DisplayTime),
                                              kPropertyListed, 2.0f, nullptr, 0.0f, 50.0f, 0.1f));
    // With the defaults, a text shown for 2 seconds stays opaque for 1.5 and fades over the last
    // 0.5.
    classInfo->AddProperty(new CFloatProperty("Remain Opaque", "Percent",
                                              TATTERLY_MEMBER(CPowerUpTextDisplayOptions, m_RemainOpaque),
                                              kPropertyListed, 75.0f, nullptr, 0.0f, 100.0f, 0.1f));
    classInfo->AddProperty(new CFloatProperty("Speed", "Pixels Per Second",
                                              TATTERLY_MEMBER(CPowerUpTextDisplayOptions, m_Speed), kPropertyListed,
                                              10.0f, nullptr, 0.0f, 1000.0f, 1.0f));
    // Added to the countdown rate for each newer text: at 1.0, one newer text makes the time run
    // twice as fast.
    classInfo->AddProperty(new CFloatProperty(
        "Speed Increase Per Multiple Items",
        TATTERLY_MEMBER(CPowerUpTextDisplayOptions, m_SpeedIncreasePerMultipleItems), kPropertyListed, 1.0f, nullptr,
        0.0f, 100.0f, 0.1f));
    // A y coordinate, which grows downwards, so it is the lowest line a text may start from.
    classInfo->AddProperty(new CIntProperty("Max Height To Draw At",
                                            TATTERLY_MEMBER(CPowerUpTextDisplayOptions, m_MaxHeightToDrawAt),
                                            kPropertyListed, 600, nullptr, 0, 0));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CPowerUpTextDisplayOptions, CObject, 0.0f, &RegisterPowerUpTextDisplayOptions)

CPowerUpTextDisplayOptions& CPowerUpTextDisplayOptions::Get()
{
    // Shared by all callers. It may go stale without harm, since the lookup checks the name at
    // this index each time.
    static int32_t s_Index = -1;
    return FindGeneralObject<CPowerUpTextDisplayOptions>("Power Up Text Display Options", s_Index);
}
