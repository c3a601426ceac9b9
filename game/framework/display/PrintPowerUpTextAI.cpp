/*
 * Shows a short text that rises from a point, fades and is gone. SpawnPowerUpText builds the
 * sprite and its AI, Update counts the time down and keeps the text clear of other things, and
 * drawing works out height and opacity from the time left. The rise is thus never added to the
 * sprite's position, which changes only through placement. A running count of spawned texts,
 * shared by all, makes older texts run out sooner when newer ones appear.
 */
#include "game/framework/display/PrintPowerUpTextAI.h"

#include "core/math/MathTables.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "object/properties/UintProperty.h"
#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/proxies/GetBoundsProxyFrame.h"
#include "graphics/frames/sequences/Sequence.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "text/fonts/Font.h"
#include "text/fonts/FontList.h"
#include "game/framework/display/FloatingMessagePlacement.h"
#include "game/framework/display/PowerUpTextDisplayOptions.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/sprites/Sprite.h"

#include <algorithm>
#include <cmath>

namespace {

// Goes up by one with each spawned text and is not lowered when one goes, so its difference from a
// text's own number tells how many were spawned since.
uint32_t g_PowerUpTextCount = 0;

void RegisterPrintPowerUpTextAI(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CJStringProperty("Power Up Name", TATTERLY_MEMBER(CPrintPowerUpTextAI, m_PowerUpName),
                                                kPropertyListed, "default", nullptr, 1));
    classInfo->AddProperty(new CFloatProperty("Num Seconds Left",
                                              TATTERLY_MEMBER(CPrintPowerUpTextAI, m_NumSecondsLeft), kPropertyListed,
                                              0.0f, nullptr, 0.0f, 0.0f, 1.0f));
    classInfo->AddProperty(new CUintProperty("Creation", TATTERLY_MEMBER(CPrintPowerUpTextAI, m_Creation),
                                             kPropertyListed, 0, nullptr, 0, 0));
}

// Sets the shared transparent blit's opacity for one drawing and puts it back to full afterwards.
class CBlitTransOpacityScope {
public:
    explicit CBlitTransOpacityScope(float opacity) { GetBlitTrans().SetOpacity(opacity); }
    ~CBlitTransOpacityScope() { GetBlitTrans().SetOpacity(1.0f); }
    // A copy would put the opacity back at its own end, while the first scope was still in use.
    CBlitTransOpacityScope(const CBlitTransOpacityScope&) = delete;
    CBlitTransOpacityScope& operator=(const CBlitTransOpacityScope&) = delete;
};

} // namespace

TATTERLY_IMPLEMENT_CLASS(CPrintPowerUpTextAI, CSpriteAI, 1.0f, &RegisterPrintPowerUpTextAI)

CPrintPowerUpTextAI::CPrintPowerUpTextAI()
{
    ConstructMembers();
    m_PowerUpName = "default";
}

uint32_t GetPowerUpTextCount()
{
    return g_PowerUpTextCount;
}

void CPrintPowerUpTextAI::OnAttach(CSprite* sprite)
{
    const CPowerUpTextDisplayOptions& options = CPowerUpTextDisplayOptions::Get();
    // The full time is set even without a sprite, and replaces whatever was left before.
    m_NumSecondsLeft = options.m_DisplayTime;
    if (!sprite)
        return;
    const CFPoint position = sprite->GetPosition();
    // Screen y grows downwards, so the smaller value is the higher place: with a line of 600, a
    // text at 650 starts at 600.
    sprite->SetPosition(std::nearbyint(position.m_X),
                        std::min(std::nearbyint(position.m_Y), static_cast<float>(options.m_MaxHeightToDrawAt)));
}

void CPrintPowerUpTextAI::Update(const CSpriteAIUpdateRecord& record)
{
    const CPowerUpTextDisplayOptions& options = CPowerUpTextDisplayOptions::Get();
    // As floats: a text read from a file may carry a creation count above this run's.
    const float newer = static_cast<float>(g_PowerUpTextCount) - static_cast<float>(m_Creation);
    // With an increase of 1 and two newer texts, a step of 0.1 takes 0.3 seconds off. As the
    // height follows the time left, the text also rises three times as fast.
    m_NumSecondsLeft -= record.m_Dt * (1.0f + options.m_SpeedIncreasePerMultipleItems * newer);
    if (!record.m_Sprite)
        return;
    if (m_NumSecondsLeft < 0.0f)
        record.m_Sprite->MarkDeleted();
    else
        KeepFloatingMessageClear(*record.m_Sprite, *this);
}

float CPrintPowerUpTextAI::GetOpacity() const
{
    const CPowerUpTextDisplayOptions& options = CPowerUpTextDisplayOptions::Get();
    // The time over which it fades; a text that remains opaque all its life (or has no life) does not fade.
    const float fading = options.m_DisplayTime * (1.0f - options.m_RemainOpaque / 100.0f);
    // Keeps the division below from meeting zero. With 2 seconds and 75 percent the fade lasts 0.5
    // seconds: a text with 0.25 left is at half opacity, and one with more than 0.5 left is held
    // at full by the clamp.
    if (!(fading > 0.0f))
        return 1.0f;
    return std::clamp(m_NumSecondsLeft / fading, 0.0f, 1.0f);
}

void CPrintPowerUpTextAI::DrawHook(CSprite* sprite, CFrameInterface& target)
{
    if (sprite)
        DrawText(*sprite, target);
}

// Used both for the screen and, in GetCover, for measuring, so what a text is said to cover
// follows what it draws.
void CPrintPowerUpTextAI::DrawText(const CSprite& sprite, CFrameInterface& target) const
{
    const CPowerUpTextDisplayOptions& options = CPowerUpTextDisplayOptions::Get();
    if (GetFontList().GetCount() == 0)
        return;
    CFont* const font = GetFontList().GetAt(options.m_FontToPrintWith);
    if (!font)
        return;
    const CFPoint position = sprite.GetPosition();
    // The line is applied on each drawing too, since the sprite's position can be set again after
    // OnAttach.
    const float baseline =
        static_cast<float>(std::min(options.m_MaxHeightToDrawAt, TruncateToInt(position.m_Y)));
    // From a line at 300, with speed 10, a display time of 2 and 1.5 seconds left, the text has
    // risen 5 pixels; a font of size 20 then puts its top at 275.
    const float y = baseline - options.m_Speed * (options.m_DisplayTime - m_NumSecondsLeft) -
                    static_cast<float>(font->GetSize());
    // Must stay a named variable: a temporary would end with its own statement and restore full
    // opacity before the text was drawn.
    const CBlitTransOpacityScope opacity(GetOpacity());
    font->DrawText(target, RoundFloatToInt(position.m_X), TruncateToInt(y), m_PowerUpName, JustifyCenter);
}

CRect CPrintPowerUpTextAI::GetCover(const CSprite& sprite) const
{
    CGetBoundsProxyFrame measure;
    DrawText(sprite, measure);
    CRect cover = measure.GetBounds();
    // A text that draws nothing covers nothing; it leaves before the rise could give it a height.
    if (cover.IsEmpty())
        return cover;
    // It rises at its speed (sinks, at a speed below 0) until its time runs out; newer texts only shorten that time.
    const float rise = CPowerUpTextDisplayOptions::Get().m_Speed * std::max(m_NumSecondsLeft, 0.0f);
    // With 1.5 seconds left at speed 10 the top goes up by 15 pixels. Parts of a pixel are rounded
    // outwards, so the cover is not too small.
    if (rise > 0.0f)
        cover.m_Top -= static_cast<int32_t>(std::ceil(rise));
    else
        cover.m_Bottom += static_cast<int32_t>(std::ceil(-rise));
    return cover;
}

float CPrintPowerUpTextAI::GetSecondsShown() const
{
    // Read from the countdown, not from real time, so newer texts make an older one count as shown
    // even longer. That helps it keep its place against them.
    return CPowerUpTextDisplayOptions::Get().m_DisplayTime - m_NumSecondsLeft;
}

float CPrintPowerUpTextAI::GetLowestPosition() const
{
    // Has to match the limit used in DrawText, below which moving the sprite no longer moves the
    // text.
    return static_cast<float>(CPowerUpTextDisplayOptions::Get().m_MaxHeightToDrawAt);
}

CSprite* SpawnPowerUpText(const CFPoint& point, const CJString& text)
{
    CPlayfield* const playfield = GetCurrentPlayfield();
    // Leaves before the count is raised, so a text that could not be shown does not hurry the
    // others.
    if (!playfield)
        return nullptr;
    auto* const sprite = new CSprite;
    auto* const ai = new CPrintPowerUpTextAI;
    ai->m_PowerUpName = text;
    // Raised first and then stored, so the newest text finds no newer ones and runs at the plain
    // rate.
    ai->m_Creation = ++g_PowerUpTextCount;
    sprite->AddAI(ai);
    sprite->SetPosition(point.m_X, point.m_Y);
    sprite->SetSequence(0);
    if (GetSequenceList().GetCount() > 0)
        if (CSequence* const first = GetSequenceList().GetAt(0))
            sprite->SetImageBlitType(&GetBlitTypeFromIndex(*first));
    playfield->AddSpriteToLayer(sprite, "Effects");
    // Comes after the sprite joins its layer, because placement does nothing for a sprite it finds
    // on no layer. Doing it here clears the text before its first update.
    KeepFloatingMessageClear(*sprite, *ai);
    return sprite;
}
