/*
 * Exercises the list of items a customer wears or wants: ordering, conflicts, moves between two
 * lists, queries, loading from text and the recording of discoveries. Items, types and styles are
 * looked up by name through the shared fixture, and results are compared as names so that a
 * failure is readable. The later tests also need surroundings: a playfield with stations, a
 * current level and a player profile. These are put in place through scopes and the level holder
 * before the outfit is asked anything.
 */
#include "game/shop/goods/Outfit.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PropertyArrayProperty.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/services/DebugWordsService.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/level/CurrentLevel.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/stations/Station.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/Stats.h"

#include "FloorTestDoubles.h"
#include "ItemShelf.h"

#include "game/ProcessStatsScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using OutfitTest = ItemShelfTest;

// A station of the type standing on the shop floor, as a designer places one.
void StandStation(CPlayfield& floor, int32_t stationType)
{
    // Both objects are handed on, the station to its sprite and the sprite to the floor's "Lot"
    // layer, and nothing in the tests deletes them.
    auto* const sprite = new CSprite;
    auto* const station = new CStation;
    station->m_StationType = stationType;
    sprite->AddAI(station);
    floor.AddSpriteToLayer(sprite, "Lot");
}

// Copies the stored items into a vector, in order, so that a profile's or level's list can be
// turned into names and compared like an outfit's contents.
std::vector<int32_t> ListOf(const CPropertyArray<int32_t>& items)
{
    return std::vector<int32_t>(items.m_Items, items.m_Items + items.GetCount());
}

} // namespace

TEST_F(OutfitTest, ListOperationsKeepTheOrderOfWhatStays)
{
    // Each case runs on a fresh outfit and compares the complete list, so a wrong order fails as
    // much as a wrong item. Of two conflicting items the later one stays, whichever of them
    // declares the exclusion: Crown, Cape leaves Cape, while Cape, Boots, Crown leaves Boots,
    // Crown. Duplicate types follow the same rule: in Crown, Cape, Helmet, Vest, Boots the Helmet
    // outlasts the Crown and the Vest the Cape.
    struct Case {
        const char* what;
        std::vector<int32_t> before;
        std::function<void(COutfit&)> operation;
        std::vector<int32_t> after;
    } const cases[] = {
        {"sort by key, the type's when the item has none", Items({"Crown", "Cape", "Helmet", "Boots", "Vest"}),
         [](COutfit& o) { o.Sort(); }, Items({"Boots", "Cape", "Vest", "Helmet", "Crown"})},
        {"a conflict removes the earlier item", Items({"Crown", "Cape"}), [](COutfit& o) { o.RemoveConflicts(); },
         Items({"Cape"})},
        {"a one-sided exclusion still conflicts", Items({"Cape", "Boots", "Crown"}),
         [](COutfit& o) { o.RemoveConflicts(); }, Items({"Boots", "Crown"})},
        {"items that conflict with nothing stay", Items({"Vest", "Sandals", "Helmet"}),
         [](COutfit& o) { o.RemoveConflicts(); }, Items({"Vest", "Sandals", "Helmet"})},
        {"the last item of each type stays", Items({"Crown", "Cape", "Helmet", "Vest", "Boots"}),
         [](COutfit& o) { o.RemoveDuplicateTypes(); }, Items({"Helmet", "Vest", "Boots"})},
        {"put on replaces the hat and sorts", Items({"Crown", "Boots"}), [](COutfit& o) { o.PutOn(Item("Helmet")); },
         Items({"Boots", "Helmet"})},
        {"put on drops the coat the new hat excludes", Items({"Cape", "Boots"}),
         [](COutfit& o) { o.PutOn(Item("Crown")); }, Items({"Boots", "Crown"})},
        {"single item", Items({"Cape", "Boots"}), [](COutfit& o) { o.SetSingleItem(Item("Vest")); }, Items({"Vest"})},
        {"remove by type", Items({"Cape", "Boots", "Vest"}), [](COutfit& o) { o.RemoveItemsOfType(Type("Coat")); },
         Items({"Boots"})},
        {"remove by station type", Items({"Crown", "Boots", "Helmet"}),
         [](COutfit& o) { o.RemoveItemsForStationType(2); }, Items({"Boots"})},
        {"remove a list", Items({"Crown", "Boots", "Cape"}),
         [](COutfit& o) {
             // The list names Cape before Crown although the outfit holds them the other way
             // round, so removal must go by membership and not by matching order.
             COutfit gone;
             gone.Append(Item("Cape"));
             gone.Append(Item("Crown"));
             o.RemoveItemsIn(gone.m_Items);
         },
         Items({"Boots"})},
        {"remove at a position outside the list", Items({"Cape"}), [](COutfit& o) { o.RemoveAt(1); }, Items({"Cape"})},
    };
    for (const Case& c : cases) {
        COutfit outfit;
        Fill(outfit, c.before);
        c.operation(outfit);
        EXPECT_EQ(Names(Contents(outfit)), Names(c.after)) << c.what;
    }
}

TEST_F(OutfitTest, MovesAStationsItemsToTheEndOfTheOtherOutfitAndSortsIt)
{
    COutfit wanted;
    Fill(wanted, Items({"Vest", "Boots", "Crown", "Cape"}));
    COutfit worn;
    Fill(worn, Items({"Helmet"}));
    // Vest and Cape belong to station type 1. They leave wanted, whose Boots and Crown keep their
    // order, and join the Helmet in worn, which is then sorted to Cape, Vest, Helmet.
    wanted.MoveItemsForStationType(1, worn);
    EXPECT_EQ(Names(Contents(wanted)), Names(Items({"Boots", "Crown"})));
    EXPECT_EQ(Names(Contents(worn)), Names(Items({"Cape", "Vest", "Helmet"})));

    // The same move chosen by item type: the Boots arrive last in worn and the sort brings them to
    // the front.
    wanted.MoveItemsOfType(Type("Shoes"), worn);
    EXPECT_EQ(Names(Contents(wanted)), Names(Items({"Crown"})));
    EXPECT_EQ(Names(Contents(worn)), Names(Items({"Boots", "Cape", "Vest", "Helmet"})));
}

TEST_F(OutfitTest, AnswersWhatItHoldsForAStationAndFromAPosition)
{
    COutfit outfit;
    Fill(outfit, Items({"Boots", "Cape", "Crown", "Vest"}));
    // Cape at 1 and Vest at 3 both serve station type 1, and the earlier one is the answer. A
    // station type with no item gives -1.
    EXPECT_EQ(outfit.GetItemForStationType(1), Item("Cape"));
    EXPECT_EQ(outfit.GetItemForStationType(3), -1);
    EXPECT_TRUE(outfit.HasItemForStationType(2));
    EXPECT_FALSE(outfit.HasItemForStationType(3));
    CArrayPOD<int32_t> coats;
    // The Helmet already in the array must survive, which shows that collecting appends to the
    // caller's array and does not clear it.
    coats.Add(Item("Helmet"));
    outfit.CollectItemsForStationType(1, coats);
    EXPECT_EQ(Names(std::vector<int32_t>(coats.begin(), coats.end())), Names(Items({"Helmet", "Cape", "Vest"})));

    // The start position is included in the search: the Crown at 2 is found from 2 and missed from
    // 3.
    EXPECT_TRUE(outfit.HasItemOfTypeFrom(Type("Hat"), 2));
    EXPECT_FALSE(outfit.HasItemOfTypeFrom(Type("Hat"), 3));
    EXPECT_TRUE(outfit.ConflictsFrom(Item("Crown"), 0)) << "Crown excludes the Cape at 1";
    // From 2 on there are just the Crown itself and the Vest. The Cape it excludes lies before the
    // start and is not looked at.
    EXPECT_FALSE(outfit.ConflictsFrom(Item("Crown"), 2)) << "an item does not conflict with itself";
    EXPECT_TRUE(outfit.ConflictsFrom(Item("Boots"), 0)) << "the Vest at 3 excludes the Boots";

    EXPECT_FALSE(outfit.HasHairBlocker());
    outfit.PutOn(Item("Helmet"));
    EXPECT_TRUE(outfit.HasHairBlocker());
}

TEST_F(OutfitTest, ReadsItsItemsByNameFromTheTextForm)
{
    COutfit outfit;
    // The text form names the items, and loading turns the names into the indices the outfit
    // stores, in the order written.
    const std::string path = m_Folder.Write("Worn.txt", "COutfit\r\n{\r\nItems List=Array\r\n{\r\nItem Count=2\r\n"
                                                        "Item=Sandals\r\nItem=Crown\r\n}\r\n}\r\n");
    ASSERT_TRUE(outfit.LoadFromFile(path.c_str(), 0));
    EXPECT_EQ(Names(Contents(outfit)), Names(Items({"Sandals", "Crown"})));
}

TEST_F(OutfitTest, LeavesOutWhatTheStyleExcludesAndAsksTheShopFloorAndTheProfileForStationsAndDiscoveries)
{
    const ProcessStatsScope statistics(m_Folder.Path());
    // A profile that has discovered nothing yet, whatever its mannequins wear.
    CPlayerStats& player = *CStats::Get().GetCurrentPlayer();
    // The list is emptied through its property, so the later comparisons of the profile's complete
    // list see just what this test records.
    static_cast<const CPropertyArrayProperty*>(player.GetClassInfo()->FindProperty("Discovered Items"))
        ->SetCount(&player, 0);
    auto* const level = new CLevelOptions;
    GetCurrentLevelHolder().Hold(level);
    CPlayfield floor;
    // Types 0 and 2 stand on the floor but not type 1. Of Boots (0), Cape (1) and Crown (2) just
    // the Boots count, giving 1; once a station of type 1 is added the Cape counts too, giving 2.
    StandStation(floor, 0);
    StandStation(floor, 2);
    // Makes this floor the one the outfit asks. Being declared after the floor, the override ends
    // before the floor is destroyed.
    const CPlayfieldOverrideScope served(&floor);
    CForcedCompletion debugMode;
    const CServiceBinding<CDebugWordsService> debugBinding(GetDebugWordsService(), debugMode);

    COutfit outfit;
    Fill(outfit, Items({"Boots", "Cape", "Crown"}));
    EXPECT_EQ(outfit.CountStationsToVisit(), 1) << "no station of type 1 stands on the floor, type 2 does not count";
    StandStation(floor, 1);
    EXPECT_EQ(outfit.CountStationsToVisit(), 2);
    // The style "!None" excludes nothing and all three items stay, while "Knight" takes out the
    // Boots and the Crown.
    outfit.RemoveExcludedByCustomerStyle(Style("!None"));
    EXPECT_EQ(outfit.GetCount(), 3);
    outfit.RemoveExcludedByCustomerStyle(Style("Knight"));
    EXPECT_EQ(Names(Contents(outfit)), Names(Items({"Cape"})));

    outfit.RecordDiscoveries();
    // The Cape was recorded a moment ago, so this second recording may add just the Vest; a
    // discovery is listed once.
    Fill(outfit, Items({"Vest", "Cape"}));
    outfit.RecordDiscoveries();
    EXPECT_EQ(Names(ListOf(player.m_DiscoveredItems)), Names(Items({"Cape", "Vest"})));
    // With a completion pending, the Helmet reaches the level's own list but not the profile's, so
    // the two lists differ from here on.
    debugMode.m_Pending = true;
    Fill(outfit, Items({"Helmet"}));
    outfit.RecordDiscoveries();
    EXPECT_EQ(Names(ListOf(player.m_DiscoveredItems)), Names(Items({"Cape", "Vest"})))
        << "a forced completion keeps discoveries out of the profile";
    EXPECT_EQ(Names(ListOf(level->m_DiscoveredItemsThisLevel)), Names(Items({"Cape", "Vest", "Helmet"})));
    GetCurrentLevelHolder().Hold(nullptr);
}

TEST_F(OutfitTest, WithoutTheShopFloorsStationsOrALevelNothingIsVisitedAndNothingRecordedForTheLevel)
{
    const ProcessStatsScope statistics(m_Folder.Path());
    CPlayfield emptyFloor;
    const CPlayfieldOverrideScope served(&emptyFloor);
    COutfit again;
    Fill(again, Items({"Boots"}));
    EXPECT_EQ(again.CountStationsToVisit(), 0) << "no station stands on the floor";
    // No level is held here, so there is no level list to write to; the call must still reach the
    // profile and leave the outfit's one item alone.
    again.RecordDiscoveries();
    EXPECT_EQ(again.GetCount(), 1);
    const CPropertyArray<int32_t>& discovered = CStats::Get().GetCurrentPlayer()->m_DiscoveredItems;
    // The profile was not emptied in this test and may hold other discoveries, so the Boots are
    // searched for instead of comparing the complete list.
    EXPECT_NE(std::find(discovered.m_Items, discovered.m_Items + discovered.GetCount(), Items({"Boots"})[0]),
              discovered.m_Items + discovered.GetCount())
        << "the profile still learns of it";
}
