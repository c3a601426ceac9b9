/*
 * Describes the tips object to the property system and hands out a level's tip by index. The HUD
 * calls GetTip both to learn whether there is a tip and to get its text, so an empty string is how
 * a level goes without one.
 */
#include "game/progression/hud/TipsOptions.h"

#include "core/localisation/LocalizationTable.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "game/framework/GeneralObject.h"

namespace {

// Holds the arguments the float properties share. TATTERLY_MEMBER fills two of the parameters, the
// offset and the size.
CFloatProperty* NewTipsFloat(const char* displayName, int32_t memberOffset, int32_t valueSize, float defaultValue)
{
    return new CFloatProperty(displayName, nullptr, memberOffset, valueSize, kPropertyListed, defaultValue, nullptr,
                              0.0f, 0.0f, 1.0f);
}

void RegisterTipsOptions(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CListProperty("Frame Overlay", TATTERLY_MEMBER(CTipsOptions, m_FrameOverlay),
                                             &GetFrameOverlayOptionsList(), kPropertyListed, "Tips Overlay", nullptr));
    // The defaults here and below repeat the member initialisers in the class, 10 and 200; change
    // them together.
    classInfo->AddProperty(NewTipsFloat("Seconds To Show Tips", TATTERLY_MEMBER(CTipsOptions, m_SecondsToShowTips), 10.0f));
    classInfo->AddProperty(NewTipsFloat("Front Of Line Offset", TATTERLY_MEMBER(CTipsOptions, m_FrontOfLineOffset), 200.0f));
    classInfo->AddProperty(new CListProperty("Tips Menu Overlay", TATTERLY_MEMBER(CTipsOptions, m_TipsMenuOverlay),
                                             &GetFrameOverlayOptionsList(), kPropertyListed, "Tips Menu Overlay",
                                             nullptr));
    // The inner property describes one string within its own slot, hence offset 0 rather than an
    // offset in CTipsOptions.
    classInfo->AddProperty(new CPropertyArrayProperty(
        "Tips List", TATTERLY_MEMBER(CTipsOptions, m_TipsList), "m_TipsList", true,
        new CJStringProperty("Tip", 0, static_cast<int32_t>(sizeof(CJString)), kPropertyListed, "default", nullptr, 1),
        kPropertyListed));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CTipsOptions, CObject, 1.0f, &RegisterTipsOptions)

CTipsOptions::CTipsOptions()
{
    ConstructMembers();
}

CTipsOptions::~CTipsOptions()
{
    DestroyMembers();
}

CJString CTipsOptions::GetTip(int32_t index) const
{
    // Nothing ties the list's length to the number of levels. With three tips, indexes 0 to 2 give
    // text and index 3 gives the empty string.
    if (index < 0 || index >= m_TipsList.GetCount())
        return CJString();
    // Localize works on a copy, so the list keeps its stored text and the next call starts from it
    // again.
    CJString tip = m_TipsList[index];
    GetLocalizationTable().Localize(tip, "Level tip", 0);
    return tip;
}

CTipsOptions& GetTipsOptions()
{
    static int32_t s_Index = -1;
    return FindGeneralObject<CTipsOptions>("Tips Options", s_Index);
}
