/*
 * Lets the player cut a seam from left to right, by clicks or by dragging the scissors. A click
 * starts a timed cut that Update carries forward; a drag moves the cut straight from the mouse
 * messages. Both end in SetCutPosition, which moves the clip edges of the sprites so that the seam
 * gives way to its parted halves. Update also sees when the end is reached and finishes the seam
 * once. The sprites are looked up by name at the first update, and the code copes with missing
 * ones.
 */
#include "game/shop/microgames/AlterationsMicroGameCanvas.h"

#include "core/input/MouseButton.h"
#include "core/input/MouseState.h"
#include "core/messages/Message.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PointProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "graphics/frames/frame/FrameInterface.h"
#include "sound/audio/AudioList.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/services/LevelEditorService.h"
#include "game/framework/sprites/MouseMessages.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/microgames/ClippedSpriteAI.h"
#include "game/shop/microgames/MicroGame.h"

#include <algorithm>

namespace {

void RegisterAlterationsMicroGameCanvas(CClassInfo* classInfo)
{
    using Canvas = CAlterationsMicroGameCanvas;
    classInfo->AddProperty(CAudioList::NewAudioChoice("Cut Audio", TATTERLY_MEMBER(Canvas, m_CutAudio)));
    classInfo->AddProperty(CAudioList::NewAudioChoice("Stitching Audio", TATTERLY_MEMBER(Canvas, m_StitchingAudio)));
    // TATTERLY_MEMBER fills the offset and size columns together, so each row has one entry fewer
    // than the struct has fields.
    const struct {
        const char* name;
        const char* units;
        int32_t offset;
        int32_t size;
        float value;
    } floats[] = {
        {"Scissor Length", "pixels", TATTERLY_MEMBER(Canvas, m_ScissorLength), 50.0f},
        {"Cut Duration", "seconds", TATTERLY_MEMBER(Canvas, m_CutDuration), 0.5f},
        {"First Cut X", nullptr, TATTERLY_MEMBER(Canvas, m_FirstCutX), 200.0f},
        {"Last Cut X", nullptr, TATTERLY_MEMBER(Canvas, m_LastCutX), 824.0f},
        {"Slop Allowed", "pixels", TATTERLY_MEMBER(Canvas, m_SlopAllowed), 4.0f},
        {"Top", nullptr, TATTERLY_MEMBER(Canvas, m_Top), 100.0f},
        {"Bottom", nullptr, TATTERLY_MEMBER(Canvas, m_Bottom), 500.0f},
    };
    for (const auto& f : floats)
        classInfo->AddProperty(
            new CFloatProperty(f.name, f.units, f.offset, f.size, kPropertyListed, f.value, nullptr, 0.0f, 0.0f, 1.0f));
    classInfo->AddProperty(new CPointProperty("Canvas Top Left", TATTERLY_MEMBER(Canvas, m_CanvasTopLeft),
                                              kPropertyListed, 0, 0, nullptr));
    classInfo->AddProperty(new CPointProperty("Canvas Bottom Right", TATTERLY_MEMBER(Canvas, m_CanvasBottomRight),
                                              kPropertyListed, 800, 800, nullptr));
}

// Null without a playfield, without a sprite of that name, or when the sprite has another kind of
// AI; SetCutPosition and FinishSeam skip such an entry.
CClippedSpriteAI* ClippedOn(const CPlayfield* playfield, const char* name)
{
    CSprite* const sprite = playfield ? playfield->FindSpriteByName(name) : nullptr;
    return sprite ? dynamic_cast<CClippedSpriteAI*>(sprite->GetAI()) : nullptr;
}

// A step of at most `most` from the value toward the target.
float StepTowards(float value, float target, float most)
{
    return value < target ? std::min(value + most, target) : std::max(value - most, target);
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CAlterationsMicroGameCanvas, CSpriteAI, 1.0f, &RegisterAlterationsMicroGameCanvas)

void CAlterationsMicroGameCanvas::Init()
{
    m_Initialised = true;
    m_CutStart = 0.0f;
    // Below zero no timed cut is running; from zero up this is the distance in pixels the running
    // cut has covered.
    m_CutProgress = -1.0f;
    const CPlayfield* const playfield = GetCurrentPlayfield();
    m_Seam = ClippedOn(playfield, "SEEM");
    m_Line = ClippedOn(playfield, "LINE");
    m_CutAbove = ClippedOn(playfield, "Cut Above");
    m_CutBelow = ClippedOn(playfield, "Cut Below");
    m_Scissors = playfield ? playfield->FindSpriteByName("Scissors") : nullptr;
    // Must follow the lookups above, since it sets the clip edges of the sprites they found.
    SetCutPosition(m_FirstCutX);
    float x = 0.0f;
    float y = 0.0f;
    GetMouseState().GetPositionF(x, y);
    MoveScissors(x, y);
}

// Clip edges count from the sprite's own position: a cut at 300 on a sprite at 180 puts the edge
// at 120. For the seam and line that is the left edge, for the two halves the right one, so they
// meet at the cut.
void CAlterationsMicroGameCanvas::SetCutPosition(float x)
{
    m_CutPosition = x;
    // The uncut rest of the seam and its guide line stays visible; the parted halves show up to the cut.
    for (CClippedSpriteAI* const clipped : {m_Seam, m_Line})
        if (clipped && clipped->GetOwner())
            clipped->m_ClipTopLeft.m_X = x - clipped->GetOwner()->GetPosition().m_X;
    for (CClippedSpriteAI* const clipped : {m_CutAbove, m_CutBelow})
        if (clipped && clipped->GetOwner())
            clipped->m_ClipBottomRight.m_X = x - clipped->GetOwner()->GetPosition().m_X;
}

void CAlterationsMicroGameCanvas::Update(const CSpriteAIUpdateRecord& record)
{
    if (!m_Initialised)
        Init();
    const float dt = record.m_Dt;
    // In pixels a second: a length of 50 in 0.5 seconds is 100. A duration of zero would divide by
    // zero, so a whole scissor length is then cut in a sixtieth of a second.
    const float speed = m_CutDuration > 0.0f ? m_ScissorLength / m_CutDuration : m_ScissorLength * 60.0f;
    // Each step finished beforehand is worth half a scissor length: from 200 with a length of 50,
    // three steps reach 275. The cut glides there at the usual speed and is left alone once it is
    // further.
    const float preCut = m_FirstCutX + m_ScissorLength * 0.5f * static_cast<float>(m_PreFinishedSteps);
    if (m_CutPosition < preCut)
        SetCutPosition(StepTowards(m_CutPosition, preCut, speed * dt));
    if (m_CutProgress >= 0.0f) {
        m_CutProgress += speed * dt;
        // A cut may start behind the present one. Pressed at 270 with the seam cut to 300 and a
        // length of 50, it runs from 270 to 320 and changes nothing for the first 30 pixels. The
        // test below keeps the seam from closing again.
        const float reached = std::min(m_CutStart + m_CutProgress, m_LastCutX);
        if (reached > m_CutPosition)
            SetCutPosition(reached);
        if (m_CutProgress >= m_ScissorLength)
            m_CutProgress = -1.0f;
    }
    // A drag may reach the end of the seam as well as a click's cut; a click's cut is let run out first.
    if (IsSeamCut() && !IsCutting() && !m_SeamFinished)
        FinishSeam();
    ForwardUpdate(record);
}

// Hides what was left to cut and the scissors, so that only the parted halves stay. m_SeamFinished
// keeps Update from coming here again.
void CAlterationsMicroGameCanvas::FinishSeam()
{
    m_SeamFinished = true;
    for (CClippedSpriteAI* const clipped : {m_Line, m_Seam})
        if (clipped && clipped->GetOwner())
            clipped->GetOwner()->SetVisible(false);
    if (m_Scissors)
        m_Scissors->SetVisible(false);
    PlayGameAudio(m_StitchingAudio);
    BroadcastOnCurrentPlayfield("CutFinished");
}

// Called before the cut moves on, so m_LastSnipAt holds where the cut stood at the sound; a drag
// measures its next snip from there.
void CAlterationsMicroGameCanvas::Snip()
{
    m_LastSnipAt = m_CutPosition;
    PlayGameAudio(m_CutAudio);
    BroadcastOnCurrentPlayfield("Snip");
}

// With the seam cut to 300, a slop of 4 and a length of 50, a press counts from just above 250 up
// to 304. While a timed cut runs, a new one is refused.
bool CAlterationsMicroGameCanvas::StartCut(float x, float y)
{
    if (m_CutProgress >= 0.0f || !(x - m_SlopAllowed <= m_CutPosition && m_CutPosition < x + m_ScissorLength) ||
        !IsInBand(y))
        return false;
    m_CutStart = x;
    m_CutProgress = 0.0f;
    Snip();
    return true;
}

// Outside the canvas rectangle, whose edges count as inside, the scissors stay where they were
// last put.
void CAlterationsMicroGameCanvas::MoveScissors(float x, float y)
{
    if (m_Scissors && static_cast<float>(m_CanvasTopLeft[0]) <= x && x <= static_cast<float>(m_CanvasBottomRight[0]) &&
        static_cast<float>(m_CanvasTopLeft[1]) <= y && y <= static_cast<float>(m_CanvasBottomRight[1]))
        m_Scissors->SetPosition(x, y);
}

void CAlterationsMicroGameCanvas::DragScissors(float x, float y)
{
    // Scissors cut going forward, and their blades reach a scissor length ahead of the cut. Scissors that set out
    // within that reach cut as far as they go, up to it, however far the pointer went in one move (a quick hand moves
    // it in long steps); scissors already further on, or off the seam, cut nothing until they come back.
    const float from = m_DragFromX;
    // Noted even when this move cuts nothing, so that the next move is measured from here.
    m_DragFromX = x;
    const float reach = m_CutPosition + m_ScissorLength;
    if (!m_ButtonHeld || x <= from || !IsInBand(y) || x <= m_CutPosition || from > reach)
        return;
    // With the cut at 300 and a length of 50 the reach is 350. A move from 340 to 500 cuts to 350,
    // and one from 360 cuts nothing. With the seam's end at 824 and a slop of 4, reaching 820 cuts
    // to 824.
    float to = std::min(x, reach);
    // The seam's end is held to the slop a press is allowed: scissors that stop that close to it cut it through,
    // rather than leave a sliver that needs another drag.
    if (to >= m_LastCutX - m_SlopAllowed)
        to = m_LastCutX;
    // The first cut of a drag sounds at once if the press made no cut; after that a snip comes
    // each time the cut has gained a scissor length.
    if (m_SnipDue || m_LastSnipAt + m_ScissorLength <= to) {
        m_SnipDue = false;
        Snip();
    }
    SetCutPosition(to);
}

void CAlterationsMicroGameCanvas::OnMessage(CMessage& message)
{
    // The release is noted wherever it lands and whoever has taken it, so that no drag outlives its button.
    if (message.GetType() == CMouseUpMessage::GetTypeId() &&
        (static_cast<const CMouseUpMessage&>(message).m_ChangedButtons & MouseBitLeft))
        m_ButtonHeld = false;
    // Once the seam is cut, or when another has taken the message, presses and moves do nothing
    // here, but the base class still gets them below.
    if (!IsSeamCut() && !message.IsHandled()) {
        if (message.GetType() == CMouseDownMessage::GetTypeId()) {
            const auto& press = static_cast<const CMouseDownMessage&>(message);
            message.SetHandled();
            m_ButtonHeld = true;
            m_DragFromX = static_cast<float>(press.m_X);
            // A press that starts a timed cut has already made its snip; one that starts none
            // leaves the snip to the drag that may follow.
            m_SnipDue = !StartCut(static_cast<float>(press.m_X), static_cast<float>(press.m_Y));
        } else if (message.GetType() == CMouseMovedMessage::GetTypeId()) {
            const auto& move = static_cast<const CMouseMovedMessage&>(message);
            message.SetHandled();
            MoveScissors(static_cast<float>(move.m_X), static_cast<float>(move.m_Y));
            DragScissors(static_cast<float>(move.m_X), static_cast<float>(move.m_Y));
        }
    }
    CSpriteAI::OnMessage(message);
}

void CAlterationsMicroGameCanvas::Draw(const CSpriteAIDrawRecord& record)
{
    // Guides for placing things in the level editor, not seen in play: the first and last cut, the
    // slop and scissor length around the first cut (196 to 250 with the defaults), and the canvas
    // rectangle.
    if (GetLevelEditorService().Get().IsOpen() && record.m_Target) {
        CColor guide;
        guide.Set(255, 100, 100, 255);
        CFrameInterface& frame = *record.m_Target;
        const auto top = static_cast<int32_t>(m_Top);
        const auto bottom = static_cast<int32_t>(m_Bottom);
        frame.DrawLine(static_cast<int32_t>(m_FirstCutX), top, static_cast<int32_t>(m_FirstCutX), bottom, guide);
        frame.DrawLine(static_cast<int32_t>(m_LastCutX), top, static_cast<int32_t>(m_LastCutX), bottom, guide);
        frame.DrawLine(static_cast<int32_t>(m_FirstCutX - m_SlopAllowed), top,
                       static_cast<int32_t>(m_FirstCutX + m_ScissorLength), top, guide);
        const int32_t left = m_CanvasTopLeft[0];
        const int32_t upper = m_CanvasTopLeft[1];
        const int32_t right = m_CanvasBottomRight[0];
        const int32_t lower = m_CanvasBottomRight[1];
        frame.DrawLine(left, upper, right, upper, guide);
        frame.DrawLine(right, upper, right, lower, guide);
        frame.DrawLine(right, lower, left, lower, guide);
        frame.DrawLine(left, lower, left, upper, guide);
    }
    CSpriteAI::Draw(record);
}
