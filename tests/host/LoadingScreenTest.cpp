// The loading screen in the running game: started as a player starts it, the game draws its loading screen with the
// main menu's mannequins while the libraries open, dressing each item by item from the player's mannequins, and lets
// it go once the main menu shows.
#include "graphics/frames/sequences/DefaultFrameList.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/goods/Outfit.h"
#include "game/progression/loading/LoadingScreen.h"
#include "game/progression/menus/MainMenuWindow.h"
#include "ui/ScreenWindow.h"

#include "GameScenario.h"

#include "support/ZipWriter.h"

#include <array>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// What the probes saw of each card while the game loaded.
struct CCardSeen {
    int32_t fewestWorn = 1000;
    int32_t mostWorn = -1;
    int32_t items = 0;
    bool shownBeforeItsQuarter = false;
    bool notACustomer = false;
};
std::array<CCardSeen, CLoadingScreen::kCardCount> g_Seen;

// Looks at the cards at each pass of the pump during loading, moving the test clock past the redraw interval each
// time, until the loading is over.
void WatchTheCards()
{
    const CLoadingScreen& loading = GetLoadingScreen();
    for (int32_t i = 0; i < CLoadingScreen::kCardCount; ++i) {
        const CSprite* const card = loading.GetCard(i);
        if (!card)
            continue;
        const auto* const customer = dynamic_cast<const CCustomer*>(card->GetAI());
        CCardSeen& seen = g_Seen[static_cast<size_t>(i)];
        if (!customer) {
            seen.notACustomer = true;
            continue;
        }
        const int32_t worn = customer->m_OutfitWearing->GetCount();
        seen.items = worn + customer->m_OutfitWanted->GetCount();
        seen.fewestWorn = std::min(seen.fewestWorn, worn);
        seen.mostWorn = std::max(seen.mostWorn, worn);
        if (card->HasFlags(SpriteVisible) && loading.GetFraction() < static_cast<float>(i) * 0.25f)
            seen.shownBeforeItsQuarter = true;
    }
    static bool s_Shot = false;
    if (!s_Shot && loading.GetFraction() > 0.9f && g_Seen[3].mostWorn > 0) {
        s_Shot = true;
        SaveScreenshot("loading");
    }
    if (GetMainMenuWindow())
        return;
    QueueClockStep(static_cast<uint32_t>(CLoadingScreen::kRedrawIntervalMs));
    platform::QueueHeadlessMessage(MakeMessage(platform::MessageKind::EndOfPass));
    platform::QueueHeadlessProbe(&WatchTheCards);
}

using LoadingScreenInTheGame = GameScenarioTest;

} // namespace

TEST_F(LoadingScreenInTheGame, ShowsWhileTheGameStartsWithTheMannequinsDressedItemByItemAndIsGoneOnceTheMenuShows)
{
    // Content with a packed part is a shipped game's, which loads every sequence behind the loading screen.
    const std::filesystem::path resources = m_Folder.Path() / "Data" / "Resources";
    std::ifstream credits(resources / "Credits.Object.txt", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(credits)), std::istreambuf_iterator<char>());
    std::ofstream(resources.parent_path() / "Resources.zip", std::ios::binary)
        << MakeZip({ZipMember("Credits.Object.txt", text)});
    EXPECT_EXIT(
        {
            platform::QueueHeadlessProbe(&WatchTheCards);
            Play({
                [] {
                    const CLoadingScreen& loading = GetLoadingScreen();
                    std::string failures;
                    if (loading.GetDrawCount() < 2)
                        failures += "the loading screen did not redraw as loading went on\n";
                    if (loading.GetCardsMade() != CLoadingScreen::kCardCount)
                        failures += "the loading screen did not take the four mannequins\n";
                    const auto sequences = static_cast<int32_t>(GetSequenceList().GetCount());
                    if (sequences == 0 || loading.GetTotal() != 2 * sequences)
                        failures += "the total does not count every sequence twice\n";
                    for (int32_t i = 0; i < CLoadingScreen::kCardCount; ++i) {
                        const CCardSeen& seen = g_Seen[static_cast<size_t>(i)];
                        const std::string card = "card " + std::to_string(i);
                        if (loading.GetCard(i))
                            failures += card + " outlived the loading\n";
                        if (seen.notACustomer)
                            failures += card + " is not a customer\n";
                        if (seen.items == 0)
                            failures += card + " wanted none of its mannequin's items\n";
                        if (seen.shownBeforeItsQuarter)
                            failures += card + " showed before its quarter of the loading\n";
                    }
                    // The first card starts bare and puts on its items one by one.
                    const CCardSeen& first = g_Seen[0];
                    if (first.fewestWorn != 0 || first.mostWorn < 2)
                        failures += "the first card was not dressed item by item: it wore " +
                                    std::to_string(first.fewestWorn) + " to " + std::to_string(first.mostWorn) +
                                    " of " + std::to_string(first.items) + "\n";
                    if (!dynamic_cast<CMainMenuWindow*>(CScreenWindow::Get()->GetFrontChild()))
                        failures += "the main menu does not follow the loading screen\n";
                    Finish(failures);
                },
            });
        },
        testing::ExitedWithCode(0), "all held");
}
