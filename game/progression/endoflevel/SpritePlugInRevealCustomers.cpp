/*
 * Shows the level's customers one at a time on the open end-of-level screen, driven by a
 * countdown. The screen holds how many are shown and the look of the arriving one, while the
 * plug-in keeps the countdown, so each update first reads the count back from the screen. As the
 * countdown falls, fade and scale are passed on; when it runs out, the sound plays, the screen
 * reveals the customer and the countdown restarts. The second plug-in finishes on its first
 * update.
 */
#include "game/progression/endoflevel/SpritePlugInRevealCustomers.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "sound/audio/AudioList.h"
#include "game/shop/level/LevelOptions.h"
#include "game/progression/endoflevel/EndOfLevelWindow.h"

#include <algorithm>

namespace {

CFloatProperty* NewRevealFloat(const char* displayName, int32_t memberOffset, int32_t valueSize, float defaultValue,
                               int32_t kind = kPropertyListed)
{
    return new CFloatProperty(displayName, nullptr, memberOffset, valueSize, kind, defaultValue, nullptr, 0.0f, 0.0f,
                              1.0f);
}

void RegisterRevealCustomers(CClassInfo* classInfo)
{
    using C = CSpritePlugInRevealCustomers;
    classInfo->AddProperty(NewRevealFloat("Seconds Between Reveals", TATTERLY_MEMBER(C, m_SecondsBetweenReveals), 1.0f));
    classInfo->AddProperty(CAudioList::NewAudioChoice("Reveal Audio", TATTERLY_MEMBER(C, m_RevealAudio)));
    classInfo->AddProperty(NewRevealFloat("Initial Reveal Scale", TATTERLY_MEMBER(C, m_InitialRevealScale), 5.0f));
    classInfo->AddProperty(NewRevealFloat("Debug/Seconds Until Next Reveal",
                                          TATTERLY_MEMBER(C, m_SecondsUntilNextReveal), -1.0f, kPropertyHidden));
}

void RegisterRevealOptionalGoals(CClassInfo* classInfo)
{
    using C = CSpritePlugInRevealOptionalGoals;
    classInfo->SetCategory("Level End");
    classInfo->AddProperty(NewRevealFloat("Seconds Between Reveals", TATTERLY_MEMBER(C, m_SecondsBetweenReveals), 1.0f));
    classInfo->AddProperty(CAudioList::NewAudioChoice("Reveal Audio", TATTERLY_MEMBER(C, m_RevealAudio)));
    classInfo->AddProperty(NewRevealFloat("Debug/Seconds Until Next Reveal",
                                          TATTERLY_MEMBER(C, m_SecondsUntilNextReveal), -1.0f, kPropertyHidden));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CSpritePlugInRevealCustomers, CSpritePlugIn, 1.0f, &RegisterRevealCustomers)
TATTERLY_IMPLEMENT_CLASS(CSpritePlugInRevealOptionalGoals, CSpritePlugIn, 1.0f, &RegisterRevealOptionalGoals)

void CSpritePlugInRevealCustomers::Update(CPlugInUpdateInfo& info)
{
    CEndOfLevelWindow* const screen = GetEndOfLevelWindow();
    const CLevelOptions* const level = CLevelOptions::GetCurrent();
    // No current level counts as no customers, so the step ends at once instead of holding up the
    // script.
    const int32_t customers = level ? level->m_CustomersServedOrLost.GetCount() : 0;
    if (!screen || screen->GetRevealedCount() >= customers) {
        info.m_Done = true;
        return;
    }
    if (m_SecondsUntilNextReveal == -1.0f)
        m_SecondsUntilNextReveal = m_SecondsBetweenReveals;
    // A countdown that is not above 0 waits: no reveal comes of it.
    if (m_SecondsUntilNextReveal <= 0.0f)
        return;
    const float between = m_SecondsBetweenReveals;
    const float fade =
        between > 0.0f ? std::clamp((between - m_SecondsUntilNextReveal) / between, 0.0f, 1.0f) : 1.0f;
    // With 1 second between reveals and an initial scale of 5, 0.25 seconds left gives fade 0.75
    // and scale 4 * 0.25 + 1 = 2. Progress is set before the time is taken off, so the first
    // update shows fade 0 at the full initial scale.
    screen->SetRevealProgress(fade, (m_InitialRevealScale - 1.0f) * (1.0f - fade) + 1.0f);
    m_SecondsUntilNextReveal -= info.m_Dt;
    if (m_SecondsUntilNextReveal > 0.0f)
        return;
    GetAudioList()->Play(m_RevealAudio);
    screen->RevealNext(m_InitialRevealScale);
    // Time past zero is dropped, so one update reveals at most one customer. After the last one
    // the countdown stays run out, and the next update ends at the count check above.
    if (screen->GetRevealedCount() < customers)
        m_SecondsUntilNextReveal = between;
}

void CSpritePlugInRevealOptionalGoals::Update(CPlugInUpdateInfo& info)
{
    info.m_Done = true;
}
