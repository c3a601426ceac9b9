// The credits in the running game: the options menu opens them in their own themed window on the game's board, where
// the lines of the "Credits" object scroll up with the clock, and Close returns to the options menu.
#include "core/timing/Timing.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Frame.h"
#include "text/fonts/Font.h"
#include "text/overlays/FrameOverlayPositionMarker.h"
#include "ui/themes/JWindowAlphaFrameWindowSkin.h"
#include "ui/themes/SkinThemeList.h"
#include "game/progression/credits/CreditsScroller.h"
#include "game/progression/credits/CreditsData.h"
#include "game/progression/credits/CreditsWindow.h"
#include "game/progression/credits/JCreditsControl.h"
#include "game/progression/menus/OptionsMenuWindow.h"
#include "game/progression/rules/Rules.h"

#include "FirstLevelSteps.h"

namespace {

double g_CreditsStart = 0.0;

using CreditsInTheGame = GameScenarioTest;

} // namespace

TEST_F(CreditsInTheGame, TheOptionsMenuOpensTheScrollingCreditsAndCloseReturnsToIt)
{
    EXPECT_EXIT(Play({
                    [] {
                        // The rules' world-map marker comes from the "Rules" file whole, owned by the rules.
                        const CFrameOverlayPositionMarker* const marker = GetRules().m_PositionMarkerToClone;
                        StepExpect(marker && marker->m_Size.m_X == 50 && marker->m_Size.m_Y == 50,
                                   "the rules lost their position marker to clone");
                        StepPress("Options");
                    },
                    StepRelease,
                    [] {},
                    [] { StepPress("Credits"); },
                    StepRelease,
                    [] {},
                    [] {
                        CCreditsWindow* const credits = GetCreditsWindow();
                        StepExpect(credits && StepFront() == credits, "the credits window is not in front");
                        // The window wears its theme's frame, the game's board, with the gold title on the board
                        // above the scroll, and stands wholly on the screen.
                        CSkinThemeList& themes = *GetSkinThemeList();
                        const int32_t theme = themes.Find("Credits", -1);
                        StepExpect(theme >= 0 && credits->GetTheme() == themes.GetAt(theme) &&
                                       dynamic_cast<CJWindowAlphaFrameWindowSkin*>(credits->GetFrameSkin()),
                                   "the credits window does not wear its theme's frame");
                        const CRect& at = credits->GetScreenRect();
                        StepExpect(credits->GetTopInset() >= 48 &&
                                       credits->GetControl().GetScreenRect().m_Top >= at.m_Top + credits->GetTopInset(),
                                   "the credits' title has no room on its board");
                        StepExpect(at.m_Left >= 0 && at.m_Top >= 0 && at.m_Right <= 1024 && at.m_Bottom <= 768,
                                   "the credits window runs off the screen");
                        const CCreditsScroller& scroller = credits->GetControl().GetScroller();
                        StepExpect(scroller.GetData() && scroller.GetData()->m_Lines.GetCount() == 17,
                                   "the credits window does not show the \"Credits\" lines");
                        // The first line starts one line height below the bottom edge's reach: before now.
                        g_CreditsStart = scroller.GetStartTime();
                        StepExpect(g_CreditsStart < static_cast<double>(GetTimeMs64()),
                                   "the first line does not start at the bottom edge");
                    },
                    [] {},
                    [] {
                        // Still on the first round: the scroll runs on from the same start.
                        StepExpect(GetCreditsWindow()->GetControl().GetScroller().GetStartTime() == g_CreditsStart,
                                   "the credits restarted before their last line left");
                        StepPress("Close");
                    },
                    StepRelease,
                    [] {},
                    [] {
                        StepExpect(!GetCreditsWindow() && dynamic_cast<COptionsMenuWindow*>(StepFront()),
                                   "Close did not return to the options menu");
                        Finish("");
                    },
                }),
                testing::ExitedWithCode(0), "all held");
}

// A credits line hands its "~" to the font with the makers' part ("Design~ The Tatterly team"); the credits' font
// draws it as the divider the line means, a small gold diamond, and the letters in the body text's cream.
TEST_F(CreditsInTheGame, TheCreditsFontDrawsTheTildeAsAGoldDivider)
{
    EXPECT_EXIT(Play({
                    [] { StepPress("Options"); },
                    StepRelease,
                    [] {},
                    [] { StepPress("Credits"); },
                    StepRelease,
                    [] {},
                    [] {
                        CCreditsWindow* const credits = GetCreditsWindow();
                        StepExpect(credits != nullptr, "the credits window did not open");
                        CFont* const font = credits->GetControl().GetFont();
                        // Counts the glyph's pixels in gold (the divider) and in the letters' cream.
                        const auto count = [font](uint32_t code, int& gold, int& cream) {
                            gold = cream = 0;
                            const CFrame* const glyph = font ? font->GetGlyphFrame(code) : nullptr;
                            for (int32_t y = 0; glyph && y < glyph->GetHeight(); ++y)
                                for (int32_t x = 0; x < glyph->GetWidth(); ++x) {
                                    CColor c;
                                    if (!glyph->GetPixelColor(glyph->GetLeft() + x, glyph->GetTop() + y, c) ||
                                        c.m_Alpha < 200)
                                        continue;
                                    if (c.m_Red > 200 && c.m_Green > 160 && c.m_Blue < 110)
                                        ++gold;
                                    else if (c.m_Red > 200 && c.m_Blue > 170)
                                        ++cream;
                                }
                        };
                        int gold = 0;
                        int cream = 0;
                        count('~', gold, cream);
                        StepExpect(gold >= 10 && cream == 0, "the credits' font draws \"~\" as a tilde");
                        count('D', gold, cream);
                        StepExpect(gold == 0 && cream >= 10, "the credits' font draws its letters in another colour");
                        Finish("");
                    },
                }),
                testing::ExitedWithCode(0), "all held");
}
