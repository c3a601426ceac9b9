#include "game/shop/goods/Character.h"
#include "game/shop/goods/Item.h"
#include "game/shop/goods/ItemType.h"
#include "game/shop/periods/Period.h"
#include "game/shop/tiles/TileStyleSheet.h"
#include "game/shop/workers/WorkerStyleSheet.h"

#include "game/GoodsLibraryChecks.h"

#include <gtest/gtest.h>

namespace {

const SContentLibrary kLibraries[] = {
    {"Item", "Item.txt", "CItem", [] { return static_cast<CObjectFileLibrary*>(GetItemArray()); }},
    {"Item Type", "ItemType.txt", "CItemType", [] { return static_cast<CObjectFileLibrary*>(GetItemTypeArray()); }},
    {"Character", "Character.txt", "CCharacter", [] { return static_cast<CObjectFileLibrary*>(GetCharacterArray()); }},
    {"WorkerStyleSheet", "WorkerStyleSheet.txt", "CWorkerStyleSheet",
     [] { return static_cast<CObjectFileLibrary*>(GetWorkerStyleSheetArray()); }},
    {"TileStyleSheet", "TileStyleSheet.txt", "CTileStyleSheet",
     [] { return static_cast<CObjectFileLibrary*>(GetTileStyleSheetArray()); }},
    {"Period", "Period.txt", "CPeriod", [] { return static_cast<CObjectFileLibrary*>(GetPeriodArray()); }},
};

} // namespace

TEST(ItemLibraries, EachListsItsKindUnderResourcesOnFirstUseAndReadsItsClass)
{
    for (const SContentLibrary& library : kLibraries)
        EXPECT_EXIT(CheckFirstUseAndExit(library), testing::ExitedWithCode(0), "") << library.displayName;
}

TEST(ItemLibrariesDeathTest, EachRefusesAFileOfAnotherClass)
{
    for (const SContentLibrary& library : kLibraries)
        EXPECT_EXIT(ReadEntryOfAnotherClass(library), testing::ExitedWithCode(255),
                    "File contains invalid class type of CStringWrappedInAnObject")
            << library.displayName;
}
