/*
 * Reads a character from generated text and checks the wish lists and item picks it makes.
 * ReadCharacter writes the file, reopens the character library and returns the entry, using the
 * items, item types and styles of the item shelf fixture. Tests that involve chance reseed the
 * logic random generator in a loop, so each run is repeatable while many outcomes are covered.
 * Some expectations hold for each seed, and others, such as which hats turn up, only over the
 * whole set.
 */
#include "game/shop/goods/Character.h"

#include "core/math/Random.h"

#include "ItemShelf.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>

namespace {

class CharacterTest : public ItemShelfTest {
protected:
    // Reads a character of the given items with the use frequency lines given.
    CCharacter& ReadCharacter(std::initializer_list<const char*> items, const std::string& frequencies = "")
    {
        // The item count has to agree with the number of Item lines that follow, as both belong to
        // the same array block.
        std::string lines = "Items List=Array\r\n{\r\nItem Count=" + std::to_string(items.size());
        for (const char* item : items)
            lines += std::string("\r\nItem=") + item;
        lines += "\r\n}";
        // Without frequencies the whole block is left out, which leaves the item types at their
        // default frequency of 1.
        if (!frequencies.empty())
            lines += "\r\nUse Frequency List=Array\r\n{\r\n" + frequencies + "\r\n}";
        WriteObject("Hero.Character.txt", "CCharacter", {"Is Female=1", lines});
        GetCharacterArray()->Open(nullptr, "Resources", 0);
        // The reference points into the library, so it is good only until the library is emptied
        // or opened again.
        return *GetCharacterArray()->GetAt(GetCharacterArray()->Find("Hero", -1));
    }
    ~CharacterTest() override
    {
        GetCharacterArray()->ClearEntries();
        GetCharacterArray()->Open(nullptr, "Resources", 0);
    }
};

} // namespace

TEST_F(CharacterTest, ReadsItsUseFrequenciesUnderTheItemTypesNames)
{
    const CCharacter& hero = ReadCharacter({"Crown", "Boots"}, "Shoes=0.25");
    EXPECT_TRUE(hero.m_IsFemale);
    // The list has an entry for each of the three item types although the file names only Shoes;
    // Hat and Coat get 1.
    ASSERT_EQ(hero.m_UseFrequencyByItemType.GetCount(), 3) << "one frequency per item type";
    EXPECT_FLOAT_EQ(hero.m_UseFrequencyByItemType[Type("Shoes")], 0.25f);
    EXPECT_FLOAT_EQ(hero.m_UseFrequencyByItemType[Type("Hat")], 1.0f);
    EXPECT_FLOAT_EQ(hero.m_UseFrequencyByItemType[Type("Coat")], 1.0f);
}

TEST_F(CharacterTest, AWishHoldsOneItemPerTypeWithoutConflictsOrWhatTheStyleExcludes)
{
    const CCharacter& hero = ReadCharacter({"Crown", "Helmet", "Cape", "Sandals", "Boots"});
    std::set<int32_t> hats;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        GetLogicRandom().Seed(seed);
        COutfit wish;
        hero.BuildWishList(wish, Style("Bride"));
        std::set<int32_t> types;
        for (int32_t i = 0; i < wish.GetCount(); ++i) {
            const int32_t item = wish.GetAt(i);
            // The insert reports false when the type is already in the set, which is how a second
            // item of the same type is caught.
            EXPECT_TRUE(types.insert(GetItemArray()->GetAt(item)->m_ItemType).second) << "seed " << seed;
            // Checking from i + 1 compares each item only with those after it, so it is not
            // compared with itself.
            EXPECT_FALSE(wish.ConflictsFrom(item, i + 1)) << "seed " << seed;
            EXPECT_NE(item, Item("Sandals")) << "the style excludes it";
            if (GetItemArray()->GetAt(item)->m_ItemType == Type("Hat"))
                hats.insert(item);
        }
        EXPECT_TRUE(wish.HasItemForStationType(0)) << "the Boots stay with a frequency of 1";
        const bool crown = wish.GetItemForStationType(2) == Item("Crown");
        const bool cape = wish.HasItemForStationType(1);
        EXPECT_FALSE(crown && cape) << "seed " << seed;
        // Crown and Cape exclude each other. If Crown stays, Cape goes; if Helmet is the hat, Cape
        // may stay as well. In no case may both the hat and the cape be lost.
        EXPECT_TRUE(wish.HasItemForStationType(2) || cape) << "a conflict takes one of the two; seed " << seed;
    }
    EXPECT_EQ(hats.size(), 2u) << "the shuffle lets either hat be the one that stays";
}

TEST_F(CharacterTest, AUseFrequencyOfZeroKeepsAnItemTypeOffEveryWish)
{
    const CCharacter& hero = ReadCharacter({"Helmet", "Cape", "Boots"}, "Coat=0");
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        GetLogicRandom().Seed(seed);
        COutfit wish;
        hero.BuildWishList(wish, 0);
        EXPECT_FALSE(wish.HasItemForStationType(1)) << "seed " << seed;
        // The two items left are Helmet and Boots.
        EXPECT_EQ(wish.GetCount(), 2) << "seed " << seed;
    }
}

TEST_F(CharacterTest, FindsAndPicksItsItemsForAStationType)
{
    const CCharacter& hero = ReadCharacter({"Boots", "Helmet", "Cape", "Crown"});
    // The plain lookup gives the first match in the character's own order, so Helmet comes before
    // Crown. PickItemForStationType chooses by chance and reaches both.
    EXPECT_EQ(hero.GetItemForStationType(2), Item("Helmet"));
    EXPECT_EQ(hero.GetItemForStationType(3), -1);
    EXPECT_EQ(hero.PickItemForStationType(3), -1);
    std::set<int32_t> picked;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        GetLogicRandom().Seed(seed);
        picked.insert(hero.PickItemForStationType(2));
    }
    EXPECT_EQ(picked, (std::set<int32_t>{Item("Helmet"), Item("Crown")}));
}

TEST_F(CharacterTest, WritesAndReadsBackTheSameCostume)
{
    CCharacter& hero = ReadCharacter({"Crown", "Boots"}, "Shoes=0.25\r\nHat=0");
    uint32_t size = 0;
    const std::unique_ptr<uint8_t[]> text = hero.WriteToMemory(size);
    const std::string path = m_Folder.Write("Copy.txt", std::string(reinterpret_cast<const char*>(text.get()), size));
    CCharacter copy;
    ASSERT_TRUE(copy.LoadFromFile(path.c_str(), 0));
    EXPECT_TRUE(copy.IsEqual(hero));
    // Zero differs from the default of 1, so this shows that the value itself was written and read
    // back.
    EXPECT_FLOAT_EQ(copy.m_UseFrequencyByItemType[Type("Hat")], 0.0f);
}
