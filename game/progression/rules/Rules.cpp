/*
 * Describes the global tuning object to the property system, each value under a fixed name with
 * its default, and answers the lookups that need more than reading a field. RegisterRules is
 * handed to the class macro and calls the group functions in turn. One of them leaves the movein
 * bonus list's property in a file-level pointer, which GetMoveinBonusByHearts later needs to grow
 * an empty list, so registration must come before that call. Other code reaches the one object
 * through GetRules, which finds it by name among the general objects.
 */
#include "game/progression/rules/Rules.h"

#include "core/math/MathTables.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/Formula.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PObjectProperty.h"
#include "object/properties/PointProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "object/properties/UintProperty.h"
#include "graphics/frames/sequences/FrameList.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "text/overlays/FrameOverlayPositionMarker.h"
#include "sound/FileList.h"
#include "sound/audio/AudioList.h"
#include "game/framework/ContentChoice.h"
#include "game/framework/GeneralObject.h"
#include "game/progression/state/GameState.h"
#include "game/progression/tutorials/Tutorial.h"

#include <algorithm>
#include <cmath>

namespace {

// Set by RegisterMoney and null until then. It is kept because the array is resized through its
// property, with the owning object as argument, and not on the array itself.
const CPropertyArrayProperty* g_MoveinBonusProperty = nullptr;

// A layout of the layout library, by default the one of that name.
CListProperty* NewLayout(const char* displayName, int32_t memberOffset, int32_t valueSize, const char* defaultName)
{
    // The default is a layout's name and not its number, so reordering the layout library does not
    // change which layout is meant. TATTERLY_MEMBER fills both the offset and the size parameter.
    return new CListProperty(displayName, memberOffset, valueSize, &GetFrameOverlayOptionsList(), kPropertyListed,
                             defaultName, nullptr);
}

// For floats that need no other settings than these; `units` is null where a value has none. The
// caller may still adjust the returned property before adding it, as RegisterMoney does with the
// percent formula. The defaults given here repeat the member initialisers of the class, so change
// both together.
CFloatProperty* NewFloat(const char* displayName, const char* units, int32_t memberOffset, int32_t valueSize,
                         float defaultValue)
{
    return new CFloatProperty(displayName, units, memberOffset, valueSize, kPropertyListed, defaultValue, nullptr,
                              0.0f, 0.0f, 1.0f);
}

// Takes no default name, unlike NewLayout: what an unset sound becomes is left to the audio
// library's own choice property.
CListProperty* NewAudio(const char* displayName, int32_t memberOffset, int32_t valueSize)
{
    return CAudioList::NewAudioChoice(displayName, memberOffset, valueSize);
}

// For members that are arrays of two int32_t, so the value size covers both numbers.
CPointProperty* NewPoint(const char* displayName, int32_t memberOffset, int32_t valueSize, int32_t x, int32_t y)
{
    return new CPointProperty(displayName, memberOffset, valueSize, kPropertyListed, x, y, nullptr);
}

// The display names are the names used in rules files. Renaming one here would cut the values
// already stored under the old name off from their field.
void RegisterScreens(CClassInfo* classInfo)
{
    classInfo->AddProperty(
        NewLayout("Main Menu Overlay", TATTERLY_MEMBER(CRules, m_MainMenuOverlay), "Main Menu Overlay"));
    // The property's name ends in 1 but the layout's does not; each has to match its own data.
    classInfo->AddProperty(
        NewLayout("Gameplay Overlay 1", TATTERLY_MEMBER(CRules, m_GameplayOverlay1), "Gameplay Overlay"));
    classInfo->AddProperty(NewLayout("Gameplay Overlay Menu Button",
                                     TATTERLY_MEMBER(CRules, m_GameplayOverlayMenuButton),
                                     "Gameplay Overlay Menu Button"));
    classInfo->AddProperty(NewLayout("Shopping Overlay", TATTERLY_MEMBER(CRules, m_ShoppingOverlay), "Shopping Overlay"));
    // The same words stand in a different order in the property's name and in the layout's, so
    // neither string can be derived from the other.
    classInfo->AddProperty(NewLayout("Shopping Hover Positioning Overlay",
                                     TATTERLY_MEMBER(CRules, m_ShoppingHoverPositioningOverlay),
                                     "Shopping Overlay Hover Positioning"));
    classInfo->AddProperty(NewLayout("Shopping New Upgrade Overlay",
                                     TATTERLY_MEMBER(CRules, m_ShoppingNewUpgradeOverlay),
                                     "Shopping New Upgrade Overlay"));
    classInfo->AddProperty(NewLayout("Shopping Old Upgrade Overlay",
                                     TATTERLY_MEMBER(CRules, m_ShoppingOldUpgradeOverlay),
                                     "Shopping Old Upgrade Overlay"));
    classInfo->AddProperty(NewLayout("Shopping Unaffordable Upgrade Overlay",
                                     TATTERLY_MEMBER(CRules, m_ShoppingUnaffordableUpgradeOverlay),
                                     "Shopping Unaffordable Upgrade Overlay"));
    classInfo->AddProperty(NewLayout("Shopping Move Assistant Overlay",
                                     TATTERLY_MEMBER(CRules, m_ShoppingMoveAssistantOverlay),
                                     "Shopping Move Assistant Overlay"));
    // The property's name is spelled so in every rules file; its layout is not.
    classInfo->AddProperty(NewLayout("Shopping Recommeded Overlay",
                                     TATTERLY_MEMBER(CRules, m_ShoppingRecommendedOverlay),
                                     "Shopping Recommended Overlay"));
    // Built directly because NewLayout is tied to the layout library, while this index belongs to
    // the tutorial library.
    auto* const tutorial = new CListProperty("Shopping Tutorial", TATTERLY_MEMBER(CRules, m_ShoppingTutorial),
                                             GetTutorialArray(), kPropertyListed, "Shopping Tutorial", nullptr);
    // Makes index 0 stand for no tutorial, so a shop without one can be told apart from a choice
    // of a real entry.
    tutorial->SetZeroMeansNone(true);
    classInfo->AddProperty(tutorial);
    classInfo->AddProperty(NewFloat("Return Rewards Finished Delay", "seconds",
                                    TATTERLY_MEMBER(CRules, m_ReturnRewardsFinishedDelay), 2.0f));
    classInfo->AddProperty(
        NewLayout("End Of Level Overlay", TATTERLY_MEMBER(CRules, m_EndOfLevelOverlay), "End Of Level Overlay"));
    // The index that GetLevelSelectLayout resolves. Its default layout has a shorter name than the
    // property.
    classInfo->AddProperty(NewLayout("Level Select Menu Frame Overlay",
                                     TATTERLY_MEMBER(CRules, m_LevelSelectMenuFrameOverlay), "Level Select Overlay"));
    classInfo->AddProperty(
        NewLayout("Options Menu Overlay", TATTERLY_MEMBER(CRules, m_OptionsMenuOverlay), "Options Menu Overlay"));
    classInfo->AddProperty(NewLayout("Options Menu From Pause Overlay",
                                     TATTERLY_MEMBER(CRules, m_OptionsMenuFromPauseOverlay),
                                     "Options Menu From Pause Overlay"));
    // An index into the library returned by GetGameStateArray. It has no setting for none, unlike
    // the tutorial, and by default means the state named "Initial".
    classInfo->AddProperty(new CListProperty("Initial Game State", TATTERLY_MEMBER(CRules, m_InitialGameState),
                                             GetGameStateArray(), kPropertyListed, "Initial", nullptr));
}

// The fields hold fractions while their unit is percent, and the percent formula bridges the two:
// a stored 0.1 stands for 10%.
void RegisterMoney(CClassInfo* classInfo)
{
    // Describes one element of the list and not a member of CRules, hence the offset 0 and the
    // size of a single float.
    auto* const bonus = new CFloatProperty("Movein Bonus By Hearts", "%", 0, static_cast<int32_t>(sizeof(float)),
                                           kPropertyListed, 0.0f, nullptr, 0.0f, 0.0f, 1.0f);
    bonus->SetFormula(GetPercentFormula());
    // The member is given twice, by offset and by its name as text, so renaming the field means
    // changing both.
    auto* const bonuses =
        new CPropertyArrayProperty("Movein Bonus By Hearts List", TATTERLY_MEMBER(CRules, m_MoveinBonusByHearts),
                                   "m_MoveinBonusByHearts", true, bonus, kPropertyListed);
    // Without this the bonus lookup would have no property to grow an empty list with.
    g_MoveinBonusProperty = bonuses;
    classInfo->AddProperty(bonuses);
    auto* const profit = NewFloat("Spendable Profit", "%", TATTERLY_MEMBER(CRules, m_SpendableProfit), 0.1f);
    // Set after construction, as NewFloat has no parameter for a formula.
    profit->SetFormula(GetPercentFormula());
    profit->SetDescription("Specified what percentage of the resale value of each house ends up being spendable "
                           "money in the store between levels");
    classInfo->AddProperty(profit);
    classInfo->AddProperty(NewFloat("Revenue Count Up", "Second", TATTERLY_MEMBER(CRules, m_RevenueCountUp), 2.6f));
}

// The three goal sounds belong with the goal sequences and positions added in
// RegisterMusicAndEffects; a further kind of goal would need an entry in both places.
void RegisterSounds(CClassInfo* classInfo)
{
    classInfo->AddProperty(NewAudio("Sounds/Goal Achieved Audio", TATTERLY_MEMBER(CRules, m_GoalAchievedAudio)));
    classInfo->AddProperty(
        NewAudio("Sounds/Expert Goal Achieved Audio", TATTERLY_MEMBER(CRules, m_ExpertGoalAchievedAudio)));
    classInfo->AddProperty(
        NewAudio("Sounds/Master Goal Achieved Audio", TATTERLY_MEMBER(CRules, m_MasterGoalAchievedAudio)));
    classInfo->AddProperty(NewAudio("Sounds/Level Finished Audio", TATTERLY_MEMBER(CRules, m_LevelFinishedAudio)));
    classInfo->AddProperty(NewAudio("Sounds/Level Failed Audio", TATTERLY_MEMBER(CRules, m_LevelFailedAudio)));
    classInfo->AddProperty(NewAudio("Sounds/Page Turn Audio", TATTERLY_MEMBER(CRules, m_PageTurnAudio)));
    classInfo->AddProperty(
        NewAudio("Sounds/Upgrade Purchased Audio", TATTERLY_MEMBER(CRules, m_UpgradePurchasedAudio)));
    classInfo->AddProperty(NewAudio("Sounds/Upgrade Sold Audio", TATTERLY_MEMBER(CRules, m_UpgradeSoldAudio)));
    classInfo->AddProperty(
        NewAudio("Sounds/Assistant Retrained Audio", TATTERLY_MEMBER(CRules, m_AssistantRetrainedAudio)));
    classInfo->AddProperty(
        NewAudio("Sounds/Item Not Discovered Audio", TATTERLY_MEMBER(CRules, m_ItemNotDiscoveredAudio)));
}

// The part before the slash belongs to the property's name, so it has to stay the same for
// existing rules files as much as the rest does.
void RegisterLevelSelect(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CBoolProperty("Level Select/Reset Level Select Positions On Startup",
                                             TATTERLY_MEMBER(CRules, m_ResetLevelSelectPositionsOnStartup),
                                             kPropertyListed, false, nullptr));
    // The field is a pointer to an object of the marker class. No class is given for a default
    // object, unlike the game state's purchase records, which fits a marker that is null when none
    // is set.
    classInfo->AddProperty(new CPObjectProperty("Level Select/Position Marker To Clone",
                                                TATTERLY_MEMBER(CRules, m_PositionMarkerToClone),
                                                CFrameOverlayPositionMarker::SGetClassInfo(), kPropertyListed, nullptr,
                                                nullptr));
    classInfo->AddProperty(new CUintProperty("Level Select/Period Radius", TATTERLY_MEMBER(CRules, m_PeriodRadius),
                                             kPropertyListed, 100, nullptr, 0, 0));
    // At the default of 18 degrees, five levels further on is a quarter turn (5 * 18 = 90) and
    // twenty make a full circle. The unit is not shown with the property, so it is easy to take
    // for radians.
    classInfo->AddProperty(
        NewFloat("Level Select/Angle Between Levels", nullptr, TATTERLY_MEMBER(CRules, m_AngleBetweenLevels), 18.0f));
    // No default name and zero meaning none go together: until a frame is chosen the index stays 0
    // and no frame is meant.
    auto* const selectedFrame = new CListProperty("Level Select/Level Selected Frame Index",
                                                  TATTERLY_MEMBER(CRules, m_LevelSelectedFrameIndex),
                                                  &GetUserInterfaceTextures(), kPropertyListed, nullptr, nullptr);
    selectedFrame->SetZeroMeansNone(true);
    classInfo->AddProperty(selectedFrame);
    // Ten pixels of offset each way by default, the same pair as the member's initialiser.
    classInfo->AddProperty(NewPoint("Level Select/Level Selected Frame Offset",
                                    TATTERLY_MEMBER(CRules, m_LevelSelectedFrameOffset), 10, 10));
    classInfo->AddProperty(NewFloat("Level Select/Seconds To Move Highlight", nullptr,
                                    TATTERLY_MEMBER(CRules, m_SecondsToMoveHighlight), 1.0f));
    classInfo->AddProperty(
        NewAudio("Level Select/Move Highlight Audio", TATTERLY_MEMBER(CRules, m_MoveHighlightAudio)));
    classInfo->AddProperty(NewSequenceChoice("Level Select/Unlocking Level Button Sequence",
                                             TATTERLY_MEMBER(CRules, m_UnlockingLevelButtonSequence)));
    classInfo->AddProperty(NewFloat("Level Select/Seconds To Spawn Unlock Effect", nullptr,
                                    TATTERLY_MEMBER(CRules, m_SecondsToSpawnUnlockEffect), 0.5f));
    classInfo->AddProperty(NewAudio("Level Select/Unlock Effect Audio", TATTERLY_MEMBER(CRules, m_UnlockEffectAudio)));
    classInfo->AddProperty(NewSequenceChoice("Level Select/First Return Reward Sequence",
                                             TATTERLY_MEMBER(CRules, m_FirstReturnRewardSequence)));
    classInfo->AddProperty(NewSequenceChoice("Level Select/Second Return Reward Sequence",
                                             TATTERLY_MEMBER(CRules, m_SecondReturnRewardSequence)));
    classInfo->AddProperty(NewFloat("Level Select/Additional Button Info Delay", "seconds",
                                    TATTERLY_MEMBER(CRules, m_AdditionalButtonInfoDelay), 1.0f));
    classInfo->AddProperty(NewFloat("Level Select/Seconds For New Town To Show", nullptr,
                                    TATTERLY_MEMBER(CRules, m_SecondsForNewTownToShow), 2.0f));
    classInfo->AddProperty(NewFloat("Level Select/Flash New Town Duration", nullptr,
                                    TATTERLY_MEMBER(CRules, m_FlashNewTownDuration), 1.0f));
    classInfo->AddProperty(
        NewAudio("Level Select/Flash New Town Audio", TATTERLY_MEMBER(CRules, m_FlashNewTownAudio)));
    classInfo->AddProperty(NewAudio("Level Select/Finished Flashing New Town Audio",
                                    TATTERLY_MEMBER(CRules, m_FinishedFlashingNewTownAudio)));
}

// A song given no default name starts as entry 0 of the music list, which is no song; the sandbox
// is the one place here with a song named in advance.
void RegisterMusicAndEffects(CClassInfo* classInfo)
{
    classInfo->AddProperty(NewSongChoice("Music/Intermission Song", TATTERLY_MEMBER(CRules, m_IntermissionSong), nullptr));
    classInfo->AddProperty(
        NewSongChoice("Music/Sandbox Song", TATTERLY_MEMBER(CRules, m_SandboxSong), "Main Theme Sandbox.ogg"));
    classInfo->AddProperty(NewSongChoice("Music/Level Win Song", TATTERLY_MEMBER(CRules, m_LevelWinSong), nullptr));
    classInfo->AddProperty(NewSongChoice("Music/Level Lose Song", TATTERLY_MEMBER(CRules, m_LevelLoseSong), nullptr));
    // Each goal's sequence is followed by its own position, so the three effects can be placed
    // independently of one another.
    classInfo->AddProperty(
        NewSequenceChoice("Goal Achieved Sequence", TATTERLY_MEMBER(CRules, m_GoalAchievedSequence)));
    classInfo->AddProperty(
        NewPoint("Goal Achieved Sequence Pos", TATTERLY_MEMBER(CRules, m_GoalAchievedSequencePos), 0, 0));
    classInfo->AddProperty(
        NewSequenceChoice("Expert Goal Achieved Sequence", TATTERLY_MEMBER(CRules, m_ExpertGoalAchievedSequence)));
    classInfo->AddProperty(NewPoint("Expert Goal Achieved Sequence Pos",
                                    TATTERLY_MEMBER(CRules, m_ExpertGoalAchievedSequencePos), 0, 0));
    classInfo->AddProperty(
        NewSequenceChoice("Master Goal Achieved Sequence", TATTERLY_MEMBER(CRules, m_MasterGoalAchievedSequence)));
    classInfo->AddProperty(NewPoint("Master Goal Achieved Sequence Pos",
                                    TATTERLY_MEMBER(CRules, m_MasterGoalAchievedSequencePos), 0, 0));
    classInfo->AddProperty(
        NewFloat("Poke Pixels To Grow By", "pixels", TATTERLY_MEMBER(CRules, m_PokePixelsToGrowBy), 10.0f));
    // The lower and upper bound are two independent values and registration does not compare them.
    // Whoever tunes one has to keep the minimum at or below the maximum.
    classInfo->AddProperty(
        NewFloat("Min Poke Grow Fraction", nullptr, TATTERLY_MEMBER(CRules, m_MinPokeGrowFraction), 0.001f));
    classInfo->AddProperty(
        NewFloat("Max Poke Grow Fraction", nullptr, TATTERLY_MEMBER(CRules, m_MaxPokeGrowFraction), 0.2f));
    classInfo->AddProperty(NewFloat("Poke Duration", "seconds", TATTERLY_MEMBER(CRules, m_PokeDuration), 1.5f));
    classInfo->AddProperty(NewFloat("Working Animation Seed Exaggeration Exponent", nullptr,
                                    TATTERLY_MEMBER(CRules, m_WorkingAnimationSeedExaggerationExponent), 2.5f));
}

// A new field of CRules needs an entry in one of these groups. Without it the field keeps its
// initialiser, whatever a rules file says.
void RegisterRules(CClassInfo* classInfo)
{
    RegisterScreens(classInfo);
    RegisterMoney(classInfo);
    RegisterSounds(classInfo);
    RegisterLevelSelect(classInfo);
    RegisterMusicAndEffects(classInfo);
}

} // namespace

// Ties the class to its base and to RegisterRules, which is how the property pointer above gets
// its value.
TATTERLY_IMPLEMENT_CLASS(CRules, CObject, 1.0f, &RegisterRules)

CRules::CRules()
{
    // The in-class initialisers have already run when the constructor's body starts, so anything
    // set here from the registered properties has the last word.
    ConstructMembers();
}

CRules::~CRules()
{
    // Has to happen in this destructor, while the fields of CRules still exist; by the time the
    // base class's destructor runs they are gone.
    DestroyMembers();
}

float CRules::GetMoveinBonusByHearts(float hearts)
{
    if (m_MoveinBonusByHearts.GetCount() == 0) {
        g_MoveinBonusProperty->SetCount(this, 1);
        // Checked again because the resize goes through the property. If the list is still empty
        // the answer is 0, and nothing below indexes into it.
        if (m_MoveinBonusByHearts.GetCount() == 0)
            return 0.0f;
        m_MoveinBonusByHearts[0] = 0.0f;
    }
    const int32_t count = m_MoveinBonusByHearts.GetCount();
    // Truncation toward zero, clamped first so that no float leaves the integer range.
    const float clamped = std::isnan(hearts) ? 0.0f : std::clamp(hearts, -1.0f, static_cast<float>(count));
    // Truncating takes 2.7 to 2, and also -0.5 to 0, so only values of -1 and below reach the
    // negative case.
    const auto index = static_cast<int32_t>(clamped);
    if (index < 0)
        return m_MoveinBonusByHearts[0];
    // The clamp's upper end is the count and not the last index, so index == count does occur:
    // with three entries, 7 hearts clamp to 3 and must fall back to entry 2.
    return index < count ? m_MoveinBonusByHearts[index] : m_MoveinBonusByHearts[count - 1];
}

CFrameOverlayOptions* CRules::GetLevelSelectLayout() const
{
    CFrameOverlayOptionsList& layouts = GetFrameOverlayOptionsList();
    const int32_t layout = m_LevelSelectMenuFrameOverlay;
    // Rejects a negative index as well as one past the end, for instance when the library holds
    // fewer layouts than the index expects. Index 0 passes, so entry 0 is returned like any other;
    // callers have to expect null.
    if (layout < 0 || static_cast<uint32_t>(layout) >= layouts.GetCount())
        return nullptr;
    return layouts.GetAt(layout);
}

CRules& GetRules()
{
    // Looked up by name on every call, so a reopened library is never asked for a stale index.
    int32_t index = -1;
    return FindGeneralObject<CRules>("Rules", index);
}

int32_t GetSpendableProfitPercent()
{
    // The stored value is a fraction: the default 0.1 comes out as 10. The rounding is
    // ToPercent's.
    return ToPercent(GetRules().m_SpendableProfit);
}
