/*
 * Runs a paged help screen from two layouts: a structure layout with the buttons and page
 * numbering, and the layout of the current page drawn over it. Construction hides the playfield
 * and the destructor takes that back. Changing the page rebuilds all the buttons, which leaves
 * m_Next and m_Prev null where there is no page in that direction; Draw then reports through
 * tokens which of the two exist.
 */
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
#include "game/progression/rules/Rules.h"
#include "game/shop/stations/CashRegisterStationType.h"
#include "game/shop/tiles/CoinPowerUpTile.h"
#include "game/shop/tiles/GridGameOptions.h"
#include "game/shop/tiles/TileStyleSheet.h"

#include <cmath>

namespace {

using CHelpCommand = CObjectFunctionCommand<CHelpWindow>;

int32_t Rounded(float value)
{
    // Rounds to the nearest whole number, halves away from zero: 2.5 gives 3, where a plain cast
    // would cut it to 2.
    return static_cast<int32_t>(std::lround(value));
}

// A coin's worth is offered only where the tile style of that name exists and is a coin; otherwise the page text
// keeps the token as written.
void AddCoinValue(CTextSubstitutionList& substitutions, const char* token, const char* styleName)
{
    CObjectArrayTemplate<CTileStyleSheet>& styles = *GetTileStyleSheetArray();
    const int32_t index = styles.Find(styleName, -1);
    // Index 0 is refused along with the -1 of a failed search, so the first style in the array
    // never supplies a value.
    if (index <= 0 || index >= static_cast<int32_t>(styles.GetCount()))
        return;
    if (const auto* const coin = dynamic_cast<const CCoinPowerUpTile*>(styles.GetAt(index)))
        substitutions.AddInt(token, Rounded(coin->m_Value));
}

} // namespace

CHelpWindow::CHelpWindow(CJWindow* parent) : CMenuScreen(parent, CJString())
{
    // Draw reads the page at m_Page, which starts at 0, so the list needs at least one entry.
    if (GetHelpWindowOptions().m_PageFrameOverlays.GetCount() == 0)
        ExitWithFatalError("Fatal Error", "\"Help Window Options\" has no pages.");
    // Paired with the pop in the destructor; a push without its pop would leave the hide in force
    // after the window is gone.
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
    // The loop relies on Close taking the child out of the window at once, so that the next call
    // returns a different one.
    while (CJWindow* const child = GetFrontChild())
        child->Close();
    m_Next = nullptr;
    m_Prev = nullptr;
    CFrameOverlayOptions& structure = GetLayoutAt(GetHelpWindowOptions().m_StructureFrameOverlay);
    const CTextSubstitutionList none;
    CJButton& done = AddLayoutButton(structure, "Continue", new CHelpCommand(this, &CHelpWindow::RequestClose), &none);
    const int32_t count = GetPageCount();
    // With three pages, page 0 gets Next, page 1 gets both and page 2 gets Prev; a single page
    // gets neither.
    if (count > 1) {
        if (m_Page < count - 1)
            m_Next = AddOptionalLayoutButton(structure, "Next", new CHelpCommand(this, &CHelpWindow::NextPage), &none);
        if (m_Page > 0)
            m_Prev = AddOptionalLayoutButton(structure, "Prev", new CHelpCommand(this, &CHelpWindow::PrevPage), &none);
    }
    // Next and Prev are added after this button, so it is raised again once they exist.
    BringChildToFront(&done);
    SetDefaultButton(&done);
    SetCancelButton(&done);
}

void CHelpWindow::NextPage()
{
    // The method is public, so the bound is checked here too: m_Page must stay a valid index for
    // Draw.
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

void CHelpWindow::AddFigures(CTextSubstitutionList& substitutions)
{
    AddCoinValue(substitutions, "%s[CoinValue]", "PowerUp Coin");
    AddCoinValue(substitutions, "%s[SuperCoinValue]", "PowerUp Coin_Super");
    // Without a cash register type the token is not added to the list.
    if (const CCashRegisterStationType* const till = GetCashRegisterStationType())
        substitutions.AddInt("%s[RequiredHearts]", Rounded(till->m_MinHeartForBonusItem));
    const CGridGameOptions& grid = *GetGridGameOptions();
    substitutions.AddInt("%s[SilverValue]", Rounded(grid.m_FirstRewardValue));
    substitutions.AddInt("%s[GoldValue]", Rounded(grid.m_SecondRewardValue));
    substitutions.AddInt("%s[SpendablePercent]", GetSpendableProfitPercent());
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
    AddFigures(substitutions);
    DrawLayout(frame, GetLayoutAt(options.m_StructureFrameOverlay), substitutions);
    // The order matters: the page goes over the structure, and the buttons come last so that
    // neither layout covers them.
    GetLayoutAt(options.m_PageFrameOverlays[m_Page]).DrawAt(*frame, &substitutions, false, nullptr);
    DrawChildren(frame, 0);
    DrawChildren(frame, 1);
}
