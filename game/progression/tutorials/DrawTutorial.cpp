/*
 * Draws one tutorial in a single pass: first its two arrows, then the pop-up layout with the
 * message filled in. DrawTutorial gathers the display options, the level's period and the wording,
 * and hands each arrow's point, angle and sprite name to DrawArrow. An arrow that is not set, or
 * has no frame to draw, is skipped without affecting the rest, whereas a missing layout is a fatal
 * error.
 */
#include "game/progression/tutorials/DrawTutorial.h"

#include "core/strings/JString.h"
#include "core/system/FatalReport.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/frame/FrameInterface.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "text/overlays/TextSubstitutionList.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/level/LevelOptions.h"
#include "game/progression/tutorials/Tutorial.h"
#include "game/progression/tutorials/TutorialDisplayOptions.h"
#include "game/progression/tutorials/TutorialWording.h"

#include <cstdint>

namespace {

void DrawArrow(CFrameInterface& frame, const CTutorialDisplayOptions& options, const float point[2], float angle,
               const CJString& spriteName)
{
    if (!CTutorial::HasArrow(point, spriteName))
        return;
    // The point serves as a screen position or as an offset. With point (10, -20) and a named
    // sprite at (300, 200) the arrow is drawn at (310, 180); if the playfield or the sprite is not
    // found, it is drawn at (10, -20).
    float x = point[0];
    float y = point[1];
    if (spriteName.IsNotEmpty()) {
        if (const CPlayfield* const playfield = GetCurrentPlayfield()) {
            if (const CSprite* const sprite = playfield->FindSpriteByName(spriteName.GetEightBitForm().GetText())) {
                x += sprite->GetPosition().m_X;
                y += sprite->GetPosition().m_Y;
            }
        }
    }
    CSequence* const sequence = GetSequenceList().GetAt(options.m_ArrowSequence);
    CFrame* const arrow = sequence ? sequence->GetFrameAtTime(1.0f) : nullptr;
    // Covers both a missing sequence and a sequence that gives no frame, so the blit below always
    // has an image.
    if (!arrow)
        return;
    CColor white;
    white.Set(255, 255, 255, 255);
    CBlitXParams blit(arrow, x, y, angle, 1.0f, 1.0f, white, 0, 0.0f, 0.0f, true);
    frame.Render(blit);
}

} // namespace

void DrawTutorial(CTutorial& tutorial, CFrameInterface& frame, float seconds)
{
    CTutorialDisplayOptions& options = CTutorialDisplayOptions::Get();

    const CLevelOptions* const level = CLevelOptions::GetCurrent();
    const int32_t period = level ? level->m_Period : 0;
    CTextSubstitutionList substitutions;
    // The period counts from 0 and the text from 1: period 2 reads as 3. Without a current level
    // the text reads 1, the same as for the first period.
    substitutions.AddInt("%s[Decade]", period + 1);
    substitutions.AddString("%s[Message]", GetTutorialMessage(tutorial), 0);

    DrawArrow(frame, options, tutorial.m_ArrowPoint, tutorial.m_ArrowAngle, tutorial.m_ArrowSpriteName);
    DrawArrow(frame, options, tutorial.m_Arrow2Point, tutorial.m_Arrow2Angle, tutorial.m_Arrow2SpriteName);

    // Index 0 stands for no layout of its own, so a tutorial cannot choose the list's first layout
    // by itself; it gets that one only if the shared options name it.
    const int32_t layoutIndex = tutorial.m_PopUpLayout > 0 ? tutorial.m_PopUpLayout : options.m_FrameOverlayOptions;
    CFrameOverlayOptions* const layout = GetFrameOverlayOptionsList().GetAt(layoutIndex);
    if (!layout)
        ExitWithFatalError("Fatal Error", CJString("The tutorial pop-up has no layout: the \"Frame Overlay Options\" "
                                                   "list is empty."));
    // The parameters point at the frame and at the local substitution list, so they are valid only
    // during this call.
    CFrameOverlayDrawParams params;
    params.m_pTarget = &frame;
    params.m_pSubstitutions = &substitutions;
    params.m_Time = seconds;
    layout->Draw(params);
}
