/*
 * Draws the gameplay figures, the level's tip and the Menu button over the floor, and takes the
 * mouse messages that land on the button or the figures. Drawing and measuring share DrawLayouts,
 * so the reported panels follow the same conditions as the picture. Update stores the hover state
 * and the tip's running time, which the next draw reads. An open store stops drawing, measuring
 * and message handling, but not Update.
 */
#include "game/progression/hud/HUD.h"

#include "core/input/MouseState.h"
#include "object/classes/ClassInfo.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/FrameSettings.h"
#include "graphics/frames/proxies/GetBoundsProxyFrame.h"
#include "graphics/frames/proxies/OffsetClippedProxyFrame.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/TextSubstitutionList.h"
#include "ui/JWindow.h"
#include "shell/GameBase.h"
#include "game/framework/Game.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/services/GameScreensService.h"
#include "game/framework/sprites/MouseMessages.h"
#include "game/framework/sprites/SpriteList.h"
#include "game/shop/level/LevelOptions.h"
#include "game/progression/hud/TipsOptions.h"
#include "game/progression/levels/CurrentLevelIndex.h"
#include "game/progression/menus/MenuScreen.h"
#include "game/progression/rules/Rules.h"
#include "game/progression/state/GameState.h"
#include "game/progression/tutorials/TutorialPopUpSpriteAI.h"

namespace {

void RegisterHUD(CClassInfo* classInfo)
{
    // The name derived from the class's would space every capital: "H U D".
    classInfo->SetDisplayName("HUD");
}

bool IsStoreOpen()
{
    return GetGameScreensService().Get().IsOpen(EGameWindow::Store);
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CHUD, CPlayfieldLayer, 1.0f, &RegisterHUD)

CHUD::CHUD()
{
    // The constructor reads the rules and their layout, so both must be available before a HUD is
    // built.
    CTextSubstitutionList none;
    m_MenuButton.reset(
        CMenuScreen::GetLayoutAt(GetRules().m_GameplayOverlayMenuButton).CreateButtonWindow("Menu", &none));
}

CHUD::~CHUD() = default;

bool CHUD::IsOnMenuButton(int32_t x, int32_t y) const
{
    // Without a button window no point counts as on the button, and presses fall through to the
    // Covers test.
    return m_MenuButton && m_MenuButton->GetRect().Contains(x, y);
}

void CHUD::Update(float dt)
{
    int32_t x = 0;
    int32_t y = 0;
    GetMouseState().GetPosition(x, y);
    m_Hovering = IsOnMenuButton(x, y);
    // Time is added only while the tip shows, so a tutorial pop-up or a station game pauses the
    // count instead of using it up. With a limit of 10 and steps of 0.5, the tip still shows at
    // 10.0, the count goes to 10.5, and there it stays with the tip hidden.
    if (IsLevelTipShown())
        m_TipSecondsShown += dt;
}

bool CHUD::IsLevelTipShown() const
{
    const CLevelOptions* const level = CLevelOptions::GetCurrent();
    const CPlayfield* const floor = GetCurrentPlayfield();
    const CTipsOptions& tips = GetTipsOptions();
    // The level is tested first because later terms dereference it. The time test is negated so
    // that a count equal to the limit still shows the tip. A missing floor counts as having no
    // pop-up.
    return level && level->m_SecondsPlayed > 0.0f && !(tips.m_SecondsToShowTips < m_TipSecondsShown) &&
           !level->GetActiveMicroGame() && !tips.GetTip(GetCurrentLevelIndex()).IsEmpty() &&
           !(floor && IsTutorialPopUpShowing(*floor));
}

void CHUD::Draw(CFrameInterface& frame)
{
    DrawLayouts(frame, nullptr);
}

void CHUD::AddPanels(std::vector<CRect>& panels) const
{
    // DrawLayouts needs a frame to point the parameters at, even though with a list given it
    // measures instead of drawing.
    CGetBoundsProxyFrame nowhere;
    DrawLayouts(nowhere, &panels);
}

void CHUD::DrawLayouts(CFrameInterface& frame, std::vector<CRect>* measured) const
{
    // Returning here also leaves the measured list as it was, so an open store adds no HUD panels.
    if (IsStoreOpen())
        return;
    CTextSubstitutionList substitutions;
    CGameState::Get().AddHudSubstitutions(substitutions);
    const CPlayfield* const playfield = GetCurrentPlayfield();
    const CPlayfieldLayer* const crew = playfield ? playfield->FindLayer("Crew") : nullptr;
    // Without a playfield or a "Crew" layer the figure is 0, so the layout still gets a value for
    // it.
    substitutions.AddInt("%s[Crews]", crew ? static_cast<int32_t>(crew->GetSprites().GetCount()) : 0);
    CRect::CPoint mouse{0, 0};
    GetMouseState().GetPosition(mouse.m_X, mouse.m_Y);
    const CRules& rules = GetRules();
    // Every layout below goes through this one choice, so a layout added here is measured as well
    // as drawn. It also sets the target, which the callers therefore leave out.
    const auto draw = [&frame, measured](CFrameOverlayOptions& layout, CFrameOverlayDrawParams& params) {
        params.m_pTarget = &frame;
        if (measured)
            layout.MeasureOverlays(params, *measured);
        else
            layout.Draw(params);
    };
    CFrameOverlayDrawParams figures;
    figures.m_pSubstitutions = &substitutions;
    figures.m_MousePoint = mouse;
    draw(CMenuScreen::GetLayoutAt(rules.m_GameplayOverlay1), figures);
    if (IsLevelTipShown()) {
        const CTipsOptions& tips = GetTipsOptions();
        CTextSubstitutionList tip;
        tip.AddString("%s[Tip]", tips.GetTip(GetCurrentLevelIndex()), 0);
        CFrameOverlayDrawParams params;
        params.m_pSubstitutions = &tip;
        // The layout's time is the seconds the tip has shown, not the level's time, so it stands
        // still while the tip is hidden.
        params.m_Time = m_TipSecondsShown;
        draw(CMenuScreen::GetLayoutAt(tips.m_FrameOverlay), params);
    }
    const CGameBase* const game = GetGameBase();
    if (game && !game->GetWindowState(CGameBase::EWindowQuery::HasWindow)) {
        // The hover flag joins the shared list only after the figures' layout has been handled, so
        // it reaches the button's layout alone.
        substitutions.AddBool("%s[IsHovering]", m_Hovering);
        CFrameOverlayDrawParams menu;
        menu.m_pSubstitutions = &substitutions;
        menu.m_MousePoint = mouse;
        draw(CMenuScreen::GetLayoutAt(rules.m_GameplayOverlayMenuButton), menu);
    }
}

// Draws the gameplay layout into a one-pixel frame, shifted so that the asked point falls on it,
// and looks whether anything arrived. For the point (300, 40) the clip runs from 300 to 301 and
// from 40 to 41, so the rest of the layout is dropped. The tip's layout is not tested.
bool CHUD::Covers(int32_t x, int32_t y) const
{
    CFrame pixel;
    // A pixel that cannot be had reads as uncovered, the answer for a layout with nothing there.
    (void)pixel.Create(1, 1, GetDefaultBitDepth());
    // The result is a comparison with 0, so the pixel has to be cleared before the layout is
    // drawn.
    pixel.Clear();
    // The proxy's point (x, y) is the pixel's only point.
    COffsetClippedProxyFrame moved(&pixel);
    moved.SetOffset(x, y);
    moved.SetClipRect(CRect{x, y, x + 1, y + 1});
    CMenuScreen::GetLayoutAt(GetRules().m_GameplayOverlay1).DrawAt(moved, nullptr, false, nullptr);
    return pixel.GetPixel(0, 0) != 0;
}

void CHUD::OnMessage(CMessage& message)
{
    if (IsStoreOpen())
        return;
    const int32_t type = message.GetType();
    if (type == CMouseDownMessage::GetTypeId() || type == CMouseUpMessage::GetTypeId()) {
        const bool down = type == CMouseDownMessage::GetTypeId();
        // Down and up are separate message types with their own coordinates, so the cast has to
        // match the type tested above.
        const int32_t x = down ? static_cast<CMouseDownMessage&>(message).m_X : static_cast<CMouseUpMessage&>(message).m_X;
        const int32_t y = down ? static_cast<CMouseDownMessage&>(message).m_Y : static_cast<CMouseUpMessage&>(message).m_Y;
        if (IsOnMenuButton(x, y)) {
            if (CGame* const game = GetGame())
                game->OpenInGameMenu();
            // The press is consumed even when there is no game object to open the menu, which
            // keeps it off the floor.
            message.SetHandled();
        } else if (Covers(x, y)) {
            message.SetHandled();
        }
    } else if (type == CMouseMovedMessage::GetTypeId()) {
        const auto& moved = static_cast<CMouseMovedMessage&>(message);
        // The button comes first because it is a plain rectangle test; Covers draws the whole
        // layout and is skipped when the first test succeeds.
        if (IsOnMenuButton(moved.m_X, moved.m_Y) || Covers(moved.m_X, moved.m_Y))
            message.SetHandled();
    }
}
