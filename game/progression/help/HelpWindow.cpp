#include "game/progression/help/HelpWindow.h"

#include "core/system/FatalReport.h"
#include "object/commands/ObjectFunctionCommand.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/TextSubstitutionList.h"
#include "ui/controls/JButton.h"
#include "game/framework/Game.h"
#include "game/progression/help/HelpWindowOptions.h"
#include "game/progression/music/MusicPlayer.h"

namespace {

using CHelpCommand = CObjectFunctionCommand<CHelpWindow>;

} // namespace

CHelpWindow::CHelpWindow(CJWindow* parent) : CMenuScreen(parent, CJString())
{
    if (GetHelpWindowOptions().m_PageFrameOverlays.GetCount() == 0)
        ExitWithFatalError("Fatal Error", "\"Help Window Options\" has no pages.");
    if (CGame* const game = GetGame())
        game->PushHidePlayfield();
    GetMusicPlayer().OnMainMenu();
    BuildButtons();
}

CHelpWindow::~CHelpWindow()
{
    if (CGame* const game = GetGame())
        game->PopHidePlayfield();
}

int32_t CHelpWindow::GetPageCount() const
{
    return GetHelpWindowOptions().m_PageFrameOverlays.GetCount();
}

void CHelpWindow::BuildButtons()
{
    while (CJWindow* const child = GetFrontChild())
        child->Close();
    m_Next = nullptr;
    m_Prev = nullptr;
    CFrameOverlayOptions& structure = GetLayoutAt(GetHelpWindowOptions().m_StructureFrameOverlay);
    const CTextSubstitutionList none;
    CJButton& done = AddLayoutButton(structure, "Continue", new CHelpCommand(this, &CHelpWindow::RequestClose), &none);
    const int32_t count = GetPageCount();
    if (count > 1) {
        if (m_Page < count - 1)
            m_Next = AddOptionalLayoutButton(structure, "Next", new CHelpCommand(this, &CHelpWindow::NextPage), &none);
        if (m_Page > 0)
            m_Prev = AddOptionalLayoutButton(structure, "Prev", new CHelpCommand(this, &CHelpWindow::PrevPage), &none);
    }
    BringChildToFront(&done);
    SetDefaultButton(&done);
    SetCancelButton(&done);
}

void CHelpWindow::NextPage()
{
    if (m_Page < GetPageCount() - 1) {
        ++m_Page;
        BuildButtons();
    }
}

void CHelpWindow::PrevPage()
{
    if (m_Page > 0) {
        --m_Page;
        BuildButtons();
    }
}

void CHelpWindow::Draw(CFrameInterface* frame)
{
    const CHelpWindowOptions& options = GetHelpWindowOptions();
    CTextSubstitutionList substitutions;
    const int32_t count = GetPageCount();
    substitutions.AddBool("%s[HasPrevButton]", m_Prev != nullptr);
    substitutions.AddBool("%s[HasNextButton]", m_Next != nullptr);
    substitutions.AddInt("%s[PageNumber]", m_Page + 1);
    substitutions.AddInt("%s[NumPages]", count);
    substitutions.AddBool("%s[ShowPageNumbers]", count > 1);
    // The coin, reward and hearts figures come from the returns game, the micro-games and the cash register; their
    // tokens stay as written until those are part of the game.
    DrawLayout(frame, GetLayoutAt(options.m_StructureFrameOverlay), substitutions);
    GetLayoutAt(options.m_PageFrameOverlays[m_Page]).DrawAt(*frame, &substitutions, false, nullptr);
    DrawChildren(frame, 0);
    DrawChildren(frame, 1);
}
