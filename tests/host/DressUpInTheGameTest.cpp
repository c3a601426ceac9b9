// The dress-up screen in the running game: the main menu's mannequins wear what the profile keeps for them; Dress Up
// chooses the first, a press another; the wardrobe shows the tab's items for the mannequin's sex; an item pressed is
// put on or taken off and kept in the profile, one not found yet is refused; the mood, look, other-side and
// full-costume buttons change the mannequin and keep it; Esc ends dressing up.
#include "core/input/TypedKey.h"
#include "graphics/frames/frame/Rect.h"
#include "ui/controls/JListBox.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/playfield/PlayfieldLayer.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/customers/CustomerStyleSheetArray.h"
#include "game/shop/goods/Item.h"
#include "game/shop/goods/Outfit.h"
#include "game/progression/dressup/DressUpSubject.h"
#include "game/progression/dressup/Mannequin.h"
#include "game/progression/menus/ChangePlayerWindow.h"
#include "game/progression/messages/IllegalMoveDisplay.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/Stats.h"

#include "ChangePlayerSteps.h"
#include "FirstLevelSteps.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// A press in the middle of what the sprite draws, or at its position for a button without a picture.
void PressSprite(const char* name, int dx = 0, int dy = 0)
{
    CSprite& sprite = FloorSprite(name);
    CRect bounds;
    sprite.GetBounds(bounds);
    const CFPoint at = sprite.GetPosition();
    g_StepClick = {static_cast<int32_t>(std::lround(at.m_X)) + (bounds.m_Left + bounds.m_Right) / 2 + dx,
                   static_cast<int32_t>(std::lround(at.m_Y)) + (bounds.m_Top + bounds.m_Bottom) / 2 + dy};
    QueuePress(g_StepClick);
}

bool IsLayerShown(const char* name)
{
    const CPlayfieldLayer* const layer = GetCurrentPlayfield()->FindLayer(name);
    return layer && layer->IsVisible();
}

bool Wears(const CMannequin& mannequin, const char* item)
{
    const int32_t index = GetItemArray()->Find(item, -1);
    for (int32_t i = 0; i < mannequin.m_OutfitWearing->GetCount(); ++i)
        if (mannequin.m_OutfitWearing->GetAt(i) == index)
            return true;
    return false;
}

bool KeptForSecond(const char* item)
{
    const CPropertyArray<int32_t>& kept = *CStats::Get().GetCurrentPlayer()->GetMannequinItems(2);
    const int32_t index = GetItemArray()->Find(item, -1);
    for (int32_t i = 0; i < kept.GetCount(); ++i)
        if (kept[i] == index)
            return true;
    return false;
}

// Whether the record of the named player keeps the item on the mannequin of that number.
bool KeptFor(const char* player, int32_t mannequin, const char* item)
{
    const CStats& stats = CStats::Get();
    const int32_t index = GetItemArray()->Find(item, -1);
    for (int32_t p = 0; p < stats.GetPlayerCount(); ++p)
        if (const CPlayerStats* const profile = stats.GetPlayer(p); profile && profile->m_Name.Compare(player) == 0) {
            const CPropertyArray<int32_t>& kept = *profile->GetMannequinItems(mannequin);
            for (int32_t i = 0; i < kept.GetCount(); ++i)
                if (kept[i] == index)
                    return true;
            return false;
        }
    Finish(std::string("there is no player ") + player + "\n");
}

// A press on the row of the open change-player window's list that reads the text, or names that player.
void PressPlayerRow(const char* text)
{
    auto* const window = dynamic_cast<CChangePlayerWindow*>(StepFront());
    StepExpect(window != nullptr, "Change Player opened no change-player window");
    g_StepClick = PlayerRowCentre(*window, text);
    QueuePress(g_StepClick);
}

// Names the player in the open profile dialog and saves it.
std::vector<CScenario::CStep> NameThePlayer(const char* name)
{
    return {
        [name] {
            auto* const dialog = dynamic_cast<CPlayerProfileDialog*>(StepFront());
            StepExpect(dialog != nullptr, "no dialog asks for the player's name");
            QueueTypedText(name);
        },
        [] { StepPress("Save"); },
        StepRelease,
        [] {},
    };
}

using DressUpInTheGame = GameScenarioTest;

} // namespace

TEST_F(DressUpInTheGame, TheWardrobeDressesTheChosenMannequinWithFoundItemsAndKeepsItInTheProfile)
{
    EXPECT_EXIT(
        Play({
            [] {
                // Each mannequin wears what the profile keeps for its number, and no wardrobe shows.
                const CPlayerStats& player = *CStats::Get().GetCurrentPlayer();
                StepExpect(Mannequin("M1").m_OutfitWearing->GetCount() == player.GetMannequinItems(1)->GetCount() &&
                               Wears(Mannequin("M2"), "Female_Hula"),
                           "the mannequins do not wear the profile's clothes");
                StepExpect(!GetDressUpSubject() && !IsLayerShown("Tabs") && !IsLayerShown("M Torso"),
                           "the wardrobe shows before dressing up");
                StepPress("Dress Up");
            },
            StepRelease,
            [] {},
            [] {
                StepExpect(GetDressUpSubject() == &Mannequin("M1"), "Dress Up did not choose the first mannequin");
                StepExpect(StepChild("Done Dressing")->IsVisible() && !StepChild("Play")->IsVisible(),
                           "dressing up does not show its own buttons in place of the menu's");
                StepExpect(IsLayerShown("Tabs") && IsLayerShown("M Torso") && !IsLayerShown("F Torso"),
                           "the first mannequin's costumes are not the wardrobe shown");
                SaveScreenshot("dress-up");
                PressSprite("M2");
            },
            StepRelease,
            [] {},
            [] {
                StepExpect(GetDressUpSubject() == &Mannequin("M2") && IsLayerShown("F Torso") &&
                               !IsLayerShown("M Torso"),
                           "a press on the second mannequin did not choose it and its wardrobe");
                PressSprite("Wardrobe Female_TShirtJeans");
            },
            StepRelease,
            [] {},
            [] {
                // The jeans take the place of the hula costume, on the mannequin and in the profile.
                StepExpect(Wears(Mannequin("M2"), "Female_TShirtJeans") && !Wears(Mannequin("M2"), "Female_Hula") &&
                               KeptForSecond("Female_TShirtJeans") && !KeptForSecond("Female_Hula"),
                           "the pressed costume was not put on in place of the other");
                PressSprite("Wardrobe Female_TShirtJeans");
            },
            StepRelease,
            [] {},
            [] {
                StepExpect(!Wears(Mannequin("M2"), "Female_TShirtJeans") && !KeptForSecond("Female_TShirtJeans"),
                           "a second press did not take the costume off");
                PressSprite("Wardrobe Princess Gown");
            },
            StepRelease,
            [] {},
            [] {
                StepExpect(!Wears(Mannequin("M2"), "Princess Gown") && GetIllegalMoveDisplay().IsShown(),
                           "an item not found yet was put on, or not refused with its message");
                g_StepClick = {380, 445};
                QueuePress(g_StepClick);
            },
            StepRelease,
            [] {},
            [] {
                StepExpect(Mannequin("M2").m_Mood == 1 && CStats::Get().GetCurrentPlayer()->GetMannequinMood(2) == 1,
                           "the mood button did not turn the mood and keep it");
                PressSprite("Hair");
            },
            StepRelease,
            [] {},
            [] {
                StepExpect(IsLayerShown("F Hair") && !IsLayerShown("F Torso"), "the Hair tab did not show the hair");
                SaveScreenshot("dress-up-hair");
                g_StepClick = {560, 450};
                QueuePress(g_StepClick);
            },
            StepRelease,
            [] {},
            [] {
                // The next look of the same sex: from the female mannequin to Matilda.
                const int32_t matilda = GetCustomerStyleSheetArray()->Find("Matilda", -1);
                StepExpect(Mannequin("M2").m_CustomerStyleSheet == matilda &&
                               CStats::Get().GetCurrentPlayer()->GetMannequinCustomer(2) == matilda,
                           "the look button did not give the next look of the same sex and keep it");
                g_StepClick = {430, 486};
                QueuePress(g_StepClick);
            },
            StepRelease,
            [] {},
            [] {
                StepExpect(IsDressUpSwapped() && IsLayerShown("M Hair") && !IsLayerShown("F Hair"),
                           "the other-side button did not show the other sex's wardrobe");
                g_StepClick = {560, 486};
                QueuePress(g_StepClick);
            },
            StepRelease,
            [] {},
            [] {
                StepExpect(Wears(Mannequin("M2"), "Princess Gown") && KeptForSecond("Princess Gown"),
                           "the full-costume button did not dress the mannequin as the princess");
                QueueTyped(TypedEscape);
            },
            [] {},
            [] {
                StepExpect(!GetDressUpSubject() && !IsLayerShown("Tabs") && StepChild("Play")->IsVisible(),
                           "Esc did not end dressing up");
                Finish("");
            },
        }),
        testing::ExitedWithCode(0), "all held");
}

// Each item sits where it is worn: put on the second mannequin on the main menu, a hair and a face piece change her
// head and nothing below it, a costume her body and nothing of her head.
TEST_F(DressUpInTheGame, DrawsEachItemWhereItIsWorn)
{
    struct SCase {
        const char* m_Item;
        bool m_OnHead;
    };
    static const SCase kCases[] = {{"HairBigCurlyBlonde", true}, {"Butterfly_Tatoo", true}, {"Female_Hula", false}};
    static std::vector<uint32_t> s_Without;
    static const auto Picture = [] {
        std::vector<uint32_t> picture(1024u * 768u);
        for (int y = 0; y < 768; ++y)
            for (int x = 0; x < 1024; ++x)
                picture[static_cast<size_t>(y) * 1024 + static_cast<size_t>(x)] = ShownPixel(x, y);
        return picture;
    };
    // The menu's twinkles blink by themselves: hidden, they leave the item the only change to the picture.
    std::vector<CScenario::CStep> steps = {[] { GetCurrentPlayfield()->FindLayer("Effects")->SetVisible(false); }};
    for (const SCase& c : kCases) {
        steps.push_back([c] {
            COutfit& outfit = *Mannequin("M2").m_OutfitWearing;
            const int32_t item = GetItemArray()->Find(c.m_Item, -1);
            for (int32_t i = outfit.GetCount() - 1; i >= 0; --i)
                if (outfit.GetAt(i) == item)
                    outfit.RemoveAt(i);
        });
        steps.push_back([c] {
            s_Without = Picture();
            Mannequin("M2").m_OutfitWearing->PutOn(GetItemArray()->Find(c.m_Item, -1));
        });
        steps.push_back([c] {
            // The differences in the mannequin's own units: her origin is the middle of her chest, her head's
            // middle 52 pixels above it, her chin 32 above it.
            const CFPoint at = FloorSprite("M2").GetPosition();
            const std::vector<uint32_t> with = Picture();
            int changed = 0;
            for (int y = 0; y < 768; ++y)
                for (int x = 0; x < 1024; ++x) {
                    const size_t i = static_cast<size_t>(y) * 1024 + static_cast<size_t>(x);
                    if (with[i] == s_Without[i])
                        continue;
                    ++changed;
                    const float dx = static_cast<float>(x) - at.m_X;
                    const float dy = static_cast<float>(y) - at.m_Y;
                    const bool onHead = dx >= -28.0f && dx <= 28.0f && dy >= -86.0f && dy <= -20.0f;
                    const bool onBody = dx >= -42.0f && dx <= 42.0f && dy >= -42.0f && dy <= 72.0f;
                    if (c.m_OnHead ? !onHead : (!onBody || dy < -40.0f))
                        Finish(std::string(c.m_Item) + " changes the picture at " + std::to_string(static_cast<int>(dx)) +
                               "," + std::to_string(static_cast<int>(dy)) + " from the mannequin's chest\n");
                }
            if (changed < 20)
                Finish(std::string(c.m_Item) + " hardly shows on the mannequin\n");
            std::fprintf(stderr, "%s sits where it is worn\n", c.m_Item);
        });
    }
    steps.push_back([] { Finish(""); });
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0),
                "HairBigCurlyBlonde sits where it is worn\nButterfly_Tatoo sits where it is worn\nFemale_Hula sits where "
                "it is worn\n");
}

// A change of player dresses the menu's mannequins from the chosen profile, so that what one player put on them
// never reaches another's record through the next change made in dress-up.
TEST_F(DressUpInTheGame, AChangeOfPlayerDressesTheMannequinsFromTheChosenPlayersRecord)
{
    std::vector<CScenario::CStep> steps = {[] { StepPress("Change Player"); }, StepRelease, [] {}};
    // The profile made at start-up has no name; naming it plays on into the tutorial, whose Close Shop comes back.
    steps = Then(steps, NameThePlayer("Anna"));
    steps = Then(steps, {
                            [] { StepPress("Skip The Story"); },
                            StepRelease,
                            [] {},
                            [] { QueueTyped(TypedEscape); },
                            [] { StepPress("Close Shop"); },
                            StepRelease,
                            [] {},
                            [] {},
                            [] {
                                StepExpect(GetMainMenuWindow() == StepFront(), "Close Shop did not lead to the menu");
                                StepPress("Dress Up");
                            },
                            StepRelease,
                            [] { PressSprite("M2"); },
                            StepRelease,
                            [] { PressSprite("Wardrobe Female_TShirtJeans"); },
                            StepRelease,
                            [] {},
                            [] {
                                StepExpect(Wears(Mannequin("M2"), "Female_TShirtJeans") &&
                                               KeptFor("Anna", 2, "Female_TShirtJeans"),
                                           "Anna's jeans were not put on her second mannequin");
                                QueueTyped(TypedEscape);
                            },
                            [] { StepPress("Change Player"); },
                            StepRelease,
                            [] {},
                            // The new-player row, then the new player's name.
                            [] { PressPlayerRow("(New Player)"); },
                            StepRelease,
                            [] {},
                        });
    steps = Then(steps, NameThePlayer("Bruno"));
    steps = Then(steps, {
                            [] {},
                            [] {
                                StepExpect(CStats::Get().GetCurrentPlayer()->m_Name.Compare("Bruno") == 0,
                                           "the new player was not made the current one");
                                StepExpect(!Wears(Mannequin("M2"), "Female_TShirtJeans") &&
                                               Wears(Mannequin("M2"), "Female_Hula"),
                                           "the mannequin still wears the last player's clothes");
                                StepPress("Dress Up");
                            },
                            StepRelease,
                            [] { PressSprite("M2"); },
                            StepRelease,
                            // The mood button keeps the mannequin in the record of the player who now dresses it.
                            [] {
                                g_StepClick = {380, 445};
                                QueuePress(g_StepClick);
                            },
                            StepRelease,
                            [] {},
                            [] {
                                StepExpect(CStats::Get().GetCurrentPlayer()->GetMannequinMood(2) == 1,
                                           "the mood button did not keep Bruno's mannequin");
                                StepExpect(!KeptFor("Bruno", 2, "Female_TShirtJeans") &&
                                               KeptFor("Bruno", 2, "Female_Hula") &&
                                               KeptFor("Anna", 2, "Female_TShirtJeans"),
                                           "Anna's outfit reached Bruno's record, or left hers");
                                QueueTyped(TypedEscape);
                            },
                            // Back to Anna through the list: her mannequin wears her jeans again.
                            [] { StepPress("Change Player"); },
                            StepRelease,
                            [] {},
                            [] { PressPlayerRow("Anna"); },
                            StepRelease,
                            [] { StepPress("Select"); },
                            StepRelease,
                            [] {},
                            [] {},
                            [] {
                                StepExpect(CStats::Get().GetCurrentPlayer()->m_Name.Compare("Anna") == 0,
                                           "Select did not choose Anna");
                                StepExpect(Wears(Mannequin("M2"), "Female_TShirtJeans"),
                                           "Anna's mannequin does not wear her jeans again");
                                SaveScreenshot("mannequins-after-change-of-player");
                                Finish("");
                            },
                        });
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}
