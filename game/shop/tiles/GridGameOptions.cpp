/*
 * Describes the tuning values of the falling-tiles game to the property system and hands out the
 * one object that holds them. Two small helpers build the property kinds that recur, and the
 * registration function, passed to the class macro, ties each property to a member. Board, tiles
 * and power-up deck fetch the object through GetGridGameOptions whenever they need a value, so
 * they keep no copies that could go stale.
 */
#include "game/shop/tiles/GridGameOptions.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PointProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "object/properties/UintProperty.h"
#include "game/framework/ContentChoice.h"
#include "game/framework/GeneralObject.h"
#include "game/progression/tutorials/Tutorial.h"
#include "game/shop/tiles/TileStyleSheet.h"

namespace {

// The member macro at the call sites supplies both the offset and the size, which is why the calls
// seem to pass one argument too few.
CFloatProperty* NewGridFloat(const char* name, const char* units, int32_t offset, int32_t size, float value)
{
    return new CFloatProperty(name, units, offset, size, kPropertyListed, value, nullptr, 0.0f, 0.0f, 1.0f);
}

// Builds a list property in two layers: an inner choice that describes a single element, and an
// outer array property that locates the member and applies the choice to its entries.
CPropertyArrayProperty* NewTileStyleList(const char* name, int32_t offset, int32_t size, const char* member,
                                         const char* element)
{
    // The offset is 0 because the choice is applied to an element itself, not to a member of the
    // options object.
    auto* const choice = new CListProperty(element, 0, static_cast<int32_t>(sizeof(int32_t)),
                                           GetTileStyleSheetArray(), kPropertyListed, nullptr, nullptr);
    // Lets an entry be left without a style; such a 0 in the power-up list is still dealt and
    // counts as paying nothing.
    choice->SetZeroMeansNone(true);
    return new CPropertyArrayProperty(name, offset, size, member, true, choice, kPropertyListed);
}

// The defaults given here repeat the member initialisers in the class, so a changed default has to
// be changed in both places.
void RegisterGridGameOptions(CClassInfo* classInfo)
{
    using G = CGridGameOptions;
    classInfo->AddProperty(new CPointProperty("Tile Size", TATTERLY_MEMBER(G, m_TileSize), kPropertyListed, 50, 50,
                                              nullptr));
    classInfo->AddProperty(NewGridFloat("Fall Tiles Per Second", nullptr, TATTERLY_MEMBER(G, m_FallTilesPerSecond),
                                        10.0f));
    // CTile::Update multiplies this by the tile width and the step time: 2 with 50-pixel tiles and
    // a dt of 0.02 adds 2 pixels per step to the speed.
    classInfo->AddProperty(NewGridFloat("Acceleration", nullptr, TATTERLY_MEMBER(G, m_Acceleration), 2.0f));
    // The share of the landing speed that is turned back into a hop: 0.1 makes a landing at 10
    // pixels per step leave at 1.
    classInfo->AddProperty(NewGridFloat("Bounce", nullptr, TATTERLY_MEMBER(G, m_Bounce), 0.1f));
    // Tile widths per second that a landing must exceed to hop; slower tiles stop dead.
    classInfo->AddProperty(NewGridFloat("Bounce Threshold", nullptr, TATTERLY_MEMBER(G, m_BounceThreshold), 4.0f));
    classInfo->AddProperty(
        NewTileStyleList("Normal Tiles List", TATTERLY_MEMBER(G, m_NormalTiles), "m_NormalTiles", "Normal Tiles"));
    classInfo->AddProperty(NewTileStyleList("PowerUp Tiles List", TATTERLY_MEMBER(G, m_PowerUpTiles),
                                            "m_PowerUpTiles", "PowerUp Tiles"));
    classInfo->AddProperty(new CUintProperty("Items In Bin At Start", "Items", TATTERLY_MEMBER(G, m_ItemsInBinAtStart),
                                             kPropertyListed, 35, nullptr, 0, 0));
    classInfo->AddProperty(NewGridFloat("Rewards Check/First Reward Value", nullptr,
                                        TATTERLY_MEMBER(G, m_FirstRewardValue), 60.0f));
    classInfo->AddProperty(NewGridFloat("Rewards Check/Second Reward Value", nullptr,
                                        TATTERLY_MEMBER(G, m_SecondRewardValue), 150.0f));
    classInfo->AddProperty(NewGridFloat("Rewards Check/Score Balloon Duration", "seconds",
                                        TATTERLY_MEMBER(G, m_ScoreBalloonDuration), 1.0f));
    classInfo->AddProperty(NewLayoutChoice("Rewards Check/Score Balloon FOO", TATTERLY_MEMBER(G, m_ScoreBalloonFoo)));
    classInfo->AddProperty(NewLayoutChoice("Rewards Check/Foo", TATTERLY_MEMBER(G, m_RewardCheckFoo)));
    classInfo->AddProperty(NewSequenceChoice("Rewards Check/Processing Line", TATTERLY_MEMBER(G, m_ProcessingLine)));
    classInfo->AddProperty(
        NewSequenceChoice("Rewards Check/First Reward Line", TATTERLY_MEMBER(G, m_FirstRewardLine)));
    classInfo->AddProperty(NewSequenceChoice("Rewards Check/First Reward Line Playing",
                                             TATTERLY_MEMBER(G, m_FirstRewardLinePlaying)));
    classInfo->AddProperty(
        NewSequenceChoice("Rewards Check/Second Reward Line", TATTERLY_MEMBER(G, m_SecondRewardLine)));
    classInfo->AddProperty(new CUintProperty("Rewards Check/Line X Offset", TATTERLY_MEMBER(G, m_LineXOffset),
                                             kPropertyListed, 12, nullptr, 0, 0));
    // With no tutorial chosen, the bin-full check gives up before it looks at the player's count.
    classInfo->AddProperty(NewChoiceOfNone("Bin Full Tutorial", TATTERLY_MEMBER(G, m_BinFullTutorial),
                                           GetTutorialArray()));
    // Compared with a count kept in the player's stats, so 4 means four showings per player, not
    // per level. At 0 the tutorial does not show.
    classInfo->AddProperty(new CUintProperty("Num Times To Show Bin Full Tutorial",
                                             TATTERLY_MEMBER(G, m_NumTimesToShowBinFullTutorial), kPropertyListed, 4,
                                             nullptr, 0, 0));
    classInfo->AddProperty(NewGridFloat("Bin Full Tutorial Delay", "seconds",
                                        TATTERLY_MEMBER(G, m_BinFullTutorialDelay), 6.0f));
    classInfo->AddProperty(NewChoiceOfNone("Too Few To Wash Tutorial", TATTERLY_MEMBER(G, m_TooFewToWashTutorial),
                                           GetTutorialArray()));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CGridGameOptions, CObject, 1.0f, &RegisterGridGameOptions)

CGridGameOptions* GetGridGameOptions()
{
    // Static so that the index can carry over from one call to the next; -1 stands for not looked
    // up yet. The function returns the address of a reference, so callers use the result without a
    // null check.
    static int32_t s_Index = -1;
    return &FindGeneralObject<CGridGameOptions>("Grid Game Options", s_Index);
}
