/*
 * Describes one level and carries its state while it is played. Registration lists the members as
 * named properties with defaults, and those names and categories also drive behaviour here, from
 * resetting a run to growing a list. A level is played as a clone: HoldLevelClone calls
 * ResetRunningValues and then ClonePlayfield on it before it becomes current. During play the shop
 * asks it for hearts, line limits and items, scripts and messages flip its flags, and the text
 * methods turn its figures into tokens.
 */
#include "game/shop/level/LevelOptions.h"

#include "core/localisation/LocalizableText.h"
#include "core/math/Random.h"
#include "core/memory/OwnedPointer.h"
#include "core/messages/Message.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/ClassInfoList.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/Formula.h"
#include "object/properties/IntProperty.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PObjectProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "object/properties/UintProperty.h"
#include "graphics/frames/screen/ScreenFrame.h"
#include "text/fonts/Font.h"
#include "text/fonts/FontList.h"
#include "text/overlays/TextSubstitutionList.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/playfield/PlayfieldLibrary.h"
#include "game/framework/plugins/SpritePlugIn.h"
#include "game/framework/services/MusicService.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/backgrounds/BackgroundStyleSheet.h"
#include "game/shop/customers/CustomerOptions.h"
#include "game/shop/customers/CustomerStyleSheetArray.h"
#include "game/shop/goods/Character.h"
#include "game/shop/goods/Item.h"
#include "game/shop/level/CurrentLevel.h"
#include "game/shop/level/LevelPlayStats.h"
#include "game/shop/level/LevelRun.h"
#include "game/shop/microgames/MicroGame.h"
#include "game/shop/periods/Period.h"
#include "game/shop/services/AdviceService.h"
#include "game/shop/services/LevelSetService.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/state/GameState.h"
#include "game/progression/story/StoryChapter.h"

#include <cmath>
#include <cstdint>

namespace {

// Null until RegisterLevelOptions has run. ReadCustomProperties and GetMaxCustomersInLine resize
// the list through it without a test, so registration must come before either of them.
const CPropertyArrayProperty* g_MaxInLineProperty = nullptr;

CProperty* NewFloat(const char* name, const char* units, int32_t offset, int32_t size, float value,
                    int32_t kind = kPropertyListed)
{
    return new CFloatProperty(name, units, offset, size, kind, value, nullptr, 0.0f, 0.0f, 1.0f);
}

CProperty* NewInt(const char* name, const char* units, int32_t offset, int32_t size, int32_t value,
                  int32_t kind = kPropertyListed)
{
    return new CIntProperty(name, units, offset, size, kind, value, nullptr, 0, 0);
}

CProperty* NewFlag(const char* name, int32_t offset, int32_t size, int32_t kind = kPropertyListed)
{
    return new CBoolProperty(name, offset, size, kind, false, nullptr);
}

// An array of library choices; `element` names each entry in the editor.
CPropertyArrayProperty* NewChoiceList(const char* name, int32_t offset, int32_t size, const char* member,
                                      const char* element, CVirtualArray* library, int32_t kind = kPropertyListed)
{
    // The element property describes a single library index, so its offset is 0, counted from the
    // start of each element and not from the level.
    return new CPropertyArrayProperty(
        name, offset, size, member, true,
        new CListProperty(element, 0, static_cast<int32_t>(sizeof(int32_t)), library, kind, nullptr, nullptr), kind);
}

CPObjectProperty* NewOwned(const char* name, int32_t offset, int32_t size, CClassInfo* requiredClass,
                           int32_t kind)
{
    return new CPObjectProperty(name, offset, size, requiredClass, kind, nullptr, nullptr);
}

// The part of a name before the slash is its category. ResetRunningValues puts every property of
// the "Debug" category back to its default, so moving a property into or out of that category
// changes what a restart clears. A run-time counter registered elsewhere would carry its old value
// into the next play.
void RegisterLevelOptions(CClassInfo* classInfo)
{
    using L = CLevelOptions;
    classInfo->AddProperty(
        new CJStringProperty("Display Name", TATTERLY_MEMBER(L, m_DisplayName), kPropertyListed, "", nullptr, 1));
    classInfo->AddProperty(
        new CListProperty("Period", TATTERLY_MEMBER(L, m_Period), GetPeriodArray(), kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(
        new CJStringProperty("Comment", TATTERLY_MEMBER(L, m_Comment), kPropertyListed, "", nullptr, 1));
    classInfo->AddProperty(
        new CUintProperty("Customers", TATTERLY_MEMBER(L, m_Customers), kPropertyListed, 12, nullptr, 0, 0));
    classInfo->AddProperty(NewFloat("Average Stations Per Customer", nullptr,
                                    TATTERLY_MEMBER(L, m_AverageStationsPerCustomer), 2.5f));
    // Built directly because it needs 0 and 1 where NewFloat passes 0 and 0, and a formula set
    // before it is added.
    auto* const rushed = new CFloatProperty("Rushed Customers", "%", TATTERLY_MEMBER(L, m_RushedCustomerShare),
                                            kPropertyListed, 0.0f, nullptr, 0.0f, 1.0f, 1.0f);
    rushed->SetFormula(GetPercentFormula());
    classInfo->AddProperty(rushed);
    classInfo->AddProperty(NewFloat("Initial Hearts Min", "hearts", TATTERLY_MEMBER(L, m_InitialHeartsMin), 3.0f));
    classInfo->AddProperty(NewFloat("Initial Hearts Max", "hearts", TATTERLY_MEMBER(L, m_InitialHeartsMax), 3.0f));
    classInfo->AddProperty(NewFloat("Goals/Required Revenue", "$", TATTERLY_MEMBER(L, m_RequiredRevenue), 500.0f));
    classInfo->AddProperty(NewFloat("Goals/Expert Goal", "$", TATTERLY_MEMBER(L, m_ExpertGoal), 99990.0f));
    classInfo->AddProperty(NewFloat("Goals/Master Goal", "$", TATTERLY_MEMBER(L, m_MasterGoal), 99999.0f));
    classInfo->AddProperty(
        NewFloat("Seconds Between Returns", "Seconds", TATTERLY_MEMBER(L, m_SecondsBetweenReturns), 3.0f));
    classInfo->AddProperty(NewInt("Items Per Return Clump", "items", TATTERLY_MEMBER(L, m_ItemsPerReturnClump), 4));
    classInfo->AddProperty(NewFloat("End Of Level Return Time Multiplier", "x",
                                    TATTERLY_MEMBER(L, m_EndOfLevelReturnTimeMultiplier), 1.0f));
    classInfo->AddProperty(NewFloat("Min Seconds Between Customer Spawns", nullptr,
                                    TATTERLY_MEMBER(L, m_MinSecondsBetweenCustomerSpawns), 5.0f));
    classInfo->AddProperty(NewFloat("Max Seconds Between Customer Spawns", nullptr,
                                    TATTERLY_MEMBER(L, m_MaxSecondsBetweenCustomerSpawns), 25.0f));
    classInfo->AddProperty(NewFloat("Waiting Station Open Customer Delay", "seconds",
                                    TATTERLY_MEMBER(L, m_WaitingStationOpenCustomerDelay), 1.0f));
    classInfo->AddProperty(NewChoiceList("Random Customers/Customer Whitelist",
                                         TATTERLY_MEMBER(L, m_CustomerStylesWhitelist), "m_CustomerStylesWhitelist",
                                         "Random Customers/Whitelisted Customer", GetCustomerStyleSheetArray()));
    classInfo->AddProperty(NewChoiceList("Random Customers/Customer Blacklist",
                                         TATTERLY_MEMBER(L, m_CustomerStylesBlacklist), "m_CustomerStylesBlacklist",
                                         "Random Customers/Blacklisted Customer", GetCustomerStyleSheetArray()));
    classInfo->AddProperty(NewChoiceList(
        "Customer Script/Scripted Customer List", TATTERLY_MEMBER(L, m_ForcedOrderedCustomerStylesScript),
        "m_ForcedOrderedCustomerStylesScript", "Customer Script/Scripted Customer", GetCustomerStyleSheetArray()));
    classInfo->AddProperty(NewFloat("Simultaneous Customers/Customer Interval Duration", "Seconds",
                                    TATTERLY_MEMBER(L, m_CustomerIntervalDuration), 60.0f));
    auto* const maxInLine = new CPropertyArrayProperty(
        "Simultaneous Customers/Max In Line List", TATTERLY_MEMBER(L, m_MaxSimultaneousCustomersInLineInterval),
        "m_MaxSimultaneousCustomersInLineInterval", true,
        NewInt("Simultaneous Customers/Max In Line", "customers", 0, static_cast<int32_t>(sizeof(int32_t)), 0),
        kPropertyListed);
    // Kept because the list is later resized through its property, not through the array itself.
    g_MaxInLineProperty = maxInLine;
    classInfo->AddProperty(maxInLine);
    classInfo->AddProperty(new CListProperty("Background", TATTERLY_MEMBER(L, m_Background),
                                             GetBackgroundStyleSheetArray(), kPropertyListed, nullptr, nullptr));
    CPObjectProperty* const tutorial = NewOwned("Tutorial/Tutorial Plug In", TATTERLY_MEMBER(L, m_TutorialPlugIn),
                                                CSpritePlugIn::SGetClassInfo(), kPropertyListed);
    // Most levels have no tutorial, and their files say nothing of it.
    tutorial->SetSkipWhenDefault(true);
    tutorial->SetWriteWhenEmpty(false);
    classInfo->AddProperty(tutorial);
    classInfo->AddProperty(NewFlag("Tutorial/Is Tutorial Level", TATTERLY_MEMBER(L, m_IsTutorialLevel)));
    classInfo->AddProperty(NewFlag("Tutorial/Is Last Tutorial Level", TATTERLY_MEMBER(L, m_IsLastTutorialLevel)));
    classInfo->AddProperty(NewOwned("Tutorial/Forced Game State", TATTERLY_MEMBER(L, m_ForcedGameState),
                                    CGameState::SGetClassInfo(), kPropertyListed));
    // These flags are the ones that the switch steps and HandleControlMessage write. They are not
    // in the "Debug" category, so a level can begin with a feature turned off and
    // ResetRunningValues leaves that choice alone.
    classInfo->AddProperty(NewFlag("Tutorial/Customer Spawning Disabled For Tutorial",
                                   TATTERLY_MEMBER(L, m_CustomerSpawningDisabled)));
    classInfo->AddProperty(NewFlag("Tutorial/Customer Dragging Disabled For Tutorial",
                                   TATTERLY_MEMBER(L, m_CustomerDraggingDisabled)));
    classInfo->AddProperty(NewFlag("Tutorial/Customer Heart Rate Disabled For Tutorial",
                                   TATTERLY_MEMBER(L, m_CustomerHeartRateDisabled)));
    classInfo->AddProperty(NewFlag("Tutorial/Pacifier Pickup Disabled For Tutorial",
                                   TATTERLY_MEMBER(L, m_PacifierPickupDisabled)));
    classInfo->AddProperty(
        NewFlag("Tutorial/PC Queuing Disabled For Tutorial", TATTERLY_MEMBER(L, m_PCQueuingDisabled)));
    classInfo->AddProperty(NewFlag("Tutorial/Return Bin Full Disabled For Tutorial",
                                   TATTERLY_MEMBER(L, m_ReturnBinFullDisabled)));

    classInfo->AddProperty(
        NewFloat("Debug/Seconds Played", "seconds", TATTERLY_MEMBER(L, m_SecondsPlayed), 0.0f, kPropertyHidden));
    classInfo->AddProperty(
        NewInt("Debug/Customers Spawned", nullptr, TATTERLY_MEMBER(L, m_CustomersSpawned), 0, kPropertyHidden));
    classInfo->AddProperty(NewFlag("Debug/Player Interaction Started", TATTERLY_MEMBER(L, m_PlayerInteractionStarted),
                                   kPropertyHidden));
    classInfo->AddProperty(NewFlag("Debug/Player Interaction Complete",
                                   TATTERLY_MEMBER(L, m_PlayerInteractionComplete), kPropertyHidden));
    classInfo->AddProperty(new CPropertyArrayProperty(
        "Debug/Rushed Customers List", TATTERLY_MEMBER(L, m_RushedCustomers), "m_RushedCustomers", true,
        NewFlag("Is Rushed", 0, static_cast<int32_t>(sizeof(bool)), kPropertyHidden), kPropertyHidden));
    classInfo->AddProperty(new CUintProperty("Debug/Total Costume Stations To Visit",
                                             TATTERLY_MEMBER(L, m_TotalCostumeStationsToVisit), kPropertyHidden, 0,
                                             nullptr, 0, 0));
    classInfo->AddProperty(NewFloat("Debug/Seconds Until End Of Level Screen Shows", nullptr,
                                    TATTERLY_MEMBER(L, m_SecondsUntilEndOfLevelScreenShows), -1.0f, kPropertyHidden));
    // KeepCustomerServedOrLost looks this property up by its name without the category. Renaming
    // it here alone would make that lookup fail, and finished customers would no longer be kept.
    classInfo->AddProperty(new CPropertyArrayProperty(
        "Debug/Customers Served Or Lost", TATTERLY_MEMBER(L, m_CustomersServedOrLost), "m_CustomersServedOrLost",
        true,
        NewOwned("Customer", 0, static_cast<int32_t>(sizeof(CSprite*)), CSprite::SGetClassInfo(), kPropertyHidden),
        kPropertyHidden));
    classInfo->AddProperty(
        NewInt("Debug/Num Customers Lost", nullptr, TATTERLY_MEMBER(L, m_NumCustomersLost), 0, kPropertyHidden));
    classInfo->AddProperty(NewChoiceList("Debug/Discovered Items This Level",
                                         TATTERLY_MEMBER(L, m_DiscoveredItemsThisLevel), "m_DiscoveredItemsThisLevel",
                                         "Discovered Item", GetItemArray(), kPropertyHidden));
    classInfo->AddProperty(NewFloat("Debug/Seconds Until Next Customer Spawns", nullptr,
                                    TATTERLY_MEMBER(L, m_SecondsUntilNextCustomerSpawns), -1.0f, kPropertyHidden));
    classInfo->AddProperty(NewFloat("Debug/Seconds Since Waiting Station Opened", nullptr,
                                    TATTERLY_MEMBER(L, m_SecondsSinceWaitingStationOpened), 99.0f, kPropertyHidden));
    classInfo->AddProperty(NewFloat("Debug/Seconds Until Checkout Audio Can Play", nullptr,
                                    TATTERLY_MEMBER(L, m_SecondsUntilCheckoutAudioCanPlay), 0.0f, kPropertyHidden));
    // Has no "Debug/" in front, so ResetRunningValues lets the statistics go by a line of its own.
    // The same holds for the revenue to count up and the active micro-game below.
    classInfo->AddProperty(
        NewOwned("", TATTERLY_MEMBER(L, m_PlayStats), CLevelPlayStats::SGetClassInfo(), kPropertyHidden));
    classInfo->AddProperty(NewFlag("Is Last Standard Level", TATTERLY_MEMBER(L, m_IsLastStandardLevel)));
    classInfo->AddProperty(NewFloat("", nullptr, TATTERLY_MEMBER(L, m_RevenueToCountUp), 0.0f, kPropertyHidden));
    classInfo->AddProperty(NewChoiceList("Characters/Character List", TATTERLY_MEMBER(L, m_Characters),
                                         "m_Characters", "Characters/Character", GetCharacterArray()));
    classInfo->AddProperty(new CListProperty("Location Playfield", TATTERLY_MEMBER(L, m_LocationPlayfield),
                                             GetPlayfieldLibrary(), kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(NewOwned("Playfield Clone", TATTERLY_MEMBER(L, m_PlayfieldClone),
                                    CPlayfield::SGetClassInfo(), kPropertyHidden));
    classInfo->AddProperty(NewOwned("Active Micro Game", TATTERLY_MEMBER(L, m_ActiveMicroGame),
                                    CMicroGame::SGetClassInfo(), kPropertyHidden));
    classInfo->AddProperty(new CListProperty("End of Level Story Chapter",
                                             TATTERLY_MEMBER(L, m_EndOfLevelStoryChapter), GetStoryChapterArray(),
                                             kPropertyListed, nullptr, nullptr));
}

// The nearest whole number, halves to the even neighbour; NaN gives 0 and the 32-bit range bounds the rest.
int32_t NearestInt(float value)
{
    // Converting NaN to an integer is undefined in C++, so it is caught before the range tests,
    // which NaN would pass through.
    if (std::isnan(value))
        return 0;
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    const float rounded = std::nearbyint(value);
    // The bound is 2147483648 because a float cannot hold 2147483647 exactly. Anything from there
    // up would overflow the cast below, which is undefined.
    if (rounded >= 2147483648.0f)
        return INT32_MAX;
    if (rounded <= -2147483648.0f)
        return INT32_MIN;
    return static_cast<int32_t>(rounded);
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CLevelOptions, CObject, 1.0f, &RegisterLevelOptions)

CLevelOptions::CLevelOptions()
{
    // The members are constructed before the defaults are written into them through the
    // properties.
    ConstructMembers();
    ResetToDefaults();
}

CLevelOptions::~CLevelOptions()
{
    DestroyMembers();
}

// Accepts a single number under a name that is not registered and turns it into a list with one
// entry. GetMaxCustomersInLine then uses that entry for the whole level: a value of 4 gives the
// list {4} and a limit of 4 at every moment. Other names go to the base class.
void CLevelOptions::ReadCustomProperties(const CJString& name, const CJString& value, CObjectStream& stream)
{
    if (name.CompareNoCase("Max Simultaneous Customers In Line") != 0) {
        CObject::ReadCustomProperties(name, value, stream);
        return;
    }
    // Going through 0 drops whatever entries the list had, so exactly one remains to be filled.
    g_MaxInLineProperty->SetCount(this, 0);
    g_MaxInLineProperty->SetCount(this, 1);
    m_MaxSimultaneousCustomersInLineInterval[0] = CStringIntConverter::Parse(value.GetText());
}

// Answers the held running clone or, when none is held, the level set's own entry. Writing through
// the result outside a running level therefore changes that entry. It may be null.
CLevelOptions* CLevelOptions::GetCurrent()
{
    return GetCurrentLevel();
}

// Three sources in order: the override, then the editor's choice, then the level's own playfield.
CPlayfield* CLevelOptions::GetPlayfield() const
{
    if (CPlayfield* const override = GetPlayfieldOverride())
        return override;
    // -1 means that the editor has chosen nothing. Other values are checked against the library
    // before use.
    const int32_t chosen = GetEditorPlayfieldIndex();
    if (chosen == -1)
        return GetOwnPlayfield();
    CObjectArrayTemplate<CPlayfield>* const library = GetPlayfieldLibrary();
    // A stale choice past the end of the library reads as no playfield rather than as the first one.
    if (chosen < 0 || static_cast<uint32_t>(chosen) >= library->GetCount())
        return nullptr;
    return library->GetAt(chosen);
}

// Before ClonePlayfield has run this hands out the library's own playfield, which is shared, so
// changes made to it then would reach beyond this level.
CPlayfield* CLevelOptions::GetOwnPlayfield() const
{
    if (m_PlayfieldClone)
        return m_PlayfieldClone;
    return GetPlayfieldLibrary()->GetAt(m_LocationPlayfield);
}

// Gives the level a private copy of its location, so that play does not alter the library's
// playfield. Pointers to an earlier clone are no longer valid after this call. The answer is null
// when the library has nothing at the level's index.
CPlayfield* CLevelOptions::ClonePlayfield()
{
    // The old clone goes first and leaves the member null, which is what stays if there is no
    // location to copy.
    ReplaceOwned(m_PlayfieldClone);
    if (const CPlayfield* const location = GetPlayfieldLibrary()->GetAt(m_LocationPlayfield))
        m_PlayfieldClone = static_cast<CPlayfield*>(location->Clone());
    return m_PlayfieldClone;
}

// Looks at the library's playfield and not at the running clone, so the answer can be had before
// the level is played and does not change with what happens on the floor.
bool CLevelOptions::HasReturnsStation() const
{
    // The returns station's AI class is looked up by name, so a game built without it simply has none.
    const CClassInfo* const returnsGame = GetClassInfoList().Find("CReturnsGame");
    const CPlayfield* const location = GetPlayfieldLibrary()->GetAt(m_LocationPlayfield);
    const CPlayfieldLayer* const lot = location ? location->FindLayer("Lot") : nullptr;
    if (!returnsGame || !lot)
        return false;
    const CSpriteList& sprites = lot->GetSprites();
    for (int32_t i = 0; i < sprites.GetCount(); ++i)
        if (const CSprite* const sprite = sprites.At(i); sprite && sprite->FindAIOfClass(returnsGame))
            return true;
    return false;
}

// The level takes ownership of the game. Null ends the running one without a successor.
void CLevelOptions::SetActiveMicroGame(CMicroGame* game)
{
    // The new game is in place before the old one goes, so nothing asking for the running game meets a deleted one.
    ReplaceOwned(m_ActiveMicroGame, game);
}

CPlayfield* CLevelOptions::GetMicroGamePlayfield() const
{
    return m_ActiveMicroGame ? m_ActiveMicroGame->GetPlayfield() : nullptr;
}

// Makes a fresh start out of a clone. A restart clones the level that is being played, so without
// this the new run would begin with the old one's seconds, counters and lists. Goals, customer
// settings and tutorial flags are kept.
void CLevelOptions::ResetRunningValues()
{
    const CClassInfo* const classInfo = GetClassInfo();
    for (int32_t i = 0; i < classInfo->GetPropertyCount(); ++i) {
        const CProperty* const property = classInfo->GetProperty(i);
        // The comparison ignores case, and a property in any other category is passed over.
        if (CJString(property->GetCategory()).CompareNoCase("Debug") == 0)
            property->Reset(this);
    }
    // What follows lies outside the "Debug" category and has to be cleared by hand. GetPlayStats
    // makes new statistics when they are next asked for.
    ReplaceOwned(m_PlayStats);
    m_RevenueToCountUp = 0.0f;
    SetActiveMicroGame(nullptr);
    // A new object replaces the old run, so a reference from GetRun must not be kept across a
    // reset.
    m_Run = std::make_unique<CLevelRun>();
}

// Creates the run on first use, so a level that was never reset has one too.
CLevelRun& CLevelOptions::GetRun()
{
    if (!m_Run)
        m_Run = std::make_unique<CLevelRun>();
    return *m_Run;
}

// Draws a number of hearts in steps of one half, both ends included. With a minimum of 3 and a
// maximum of 4.5 the bounds become 6 and 9 half hearts, the span is 4, the draw is 0 to 3, and the
// result is 3, 3.5, 4 or 4.5. Equal bounds always give that one value.
float CLevelOptions::GetRandomInitialHearts() const
{
    // Sorting the two bounds lets a level list them in either order.
    const float lo = std::fmin(m_InitialHeartsMin, m_InitialHeartsMax);
    const float hi = std::fmax(m_InitialHeartsMin, m_InitialHeartsMax);
    // Kept in 64 bits because the span of two extreme 32-bit bounds can reach 4294967296, which
    // fits neither a signed nor an unsigned 32-bit integer.
    const int64_t a = NearestInt(lo * 2.0f);
    const int64_t b = NearestInt(hi * 2.0f);
    // A span beyond what the generator can draw from only comes from absurd data; it then draws nothing.
    const int64_t span = b - a + 1;
    const uint32_t r = span <= UINT32_MAX ? GetLogicRandom().Next(static_cast<uint32_t>(span)) : 0;
    return static_cast<float>(a + r) * 0.5f;
}

// The limit changes with the time played, one list entry per interval, and the last entry holds
// for the rest of the level. With intervals of 60 seconds and the list {2, 3, 4}, 59 seconds gives
// entry 0 and a limit of 2, 130 seconds gives entry 2 and a limit of 4, and 300 seconds would be
// entry 5 and stays at 4.
int32_t CLevelOptions::GetMaxCustomersInLine()
{
    CPropertyArray<int32_t>& limits = m_MaxSimultaneousCustomersInLineInterval;
    // An empty list is given one entry of 3, and that entry stays in the level. This is why the
    // method is not const, and it makes the accesses to entry 0 and to the last entry below valid.
    if (limits.GetCount() == 0) {
        g_MaxInLineProperty->SetCount(this, 1);
        limits[0] = 3;
    }
    const int32_t last = limits.GetCount() - 1;
    // Written as a negation so that NaN is caught along with zero and negative durations, none of
    // which can be divided by sensibly.
    if (!(m_CustomerIntervalDuration > 0.0f))
        return limits[0];
    const float interval = std::trunc(m_SecondsPlayed / m_CustomerIntervalDuration);
    // Compared as a float first, so that a long game or odd data never makes an index out of range.
    if (!(interval >= 0.0f))
        return limits[0];
    if (interval >= static_cast<float>(last))
        return limits[last];
    return limits[static_cast<int32_t>(interval)];
}

// Draws characters from the level's list until one has the wanted sex. A character listed twice is
// twice as likely to be drawn. An empty list gives 0.
int32_t CLevelOptions::PickCharacter(bool female) const
{
    const int32_t count = m_Characters.GetCount();
    if (count == 0)
        return 0;
    int32_t drawn = 0;
    // The limit ends the search when no listed character matches. The last one drawn is then the
    // answer although its sex is wrong, so callers cannot rely on a match.
    for (int32_t attempt = 0; attempt < 50; ++attempt) {
        drawn = m_Characters[static_cast<int32_t>(GetLogicRandom().Next(static_cast<uint32_t>(count)))];
        // An index with no character behind it counts as a miss, but it can still be the last one
        // drawn, so callers must test what they look up.
        const CCharacter* const character = GetCharacterArray()->GetAt(drawn);
        if (character && character->m_IsFemale == female)
            break;
    }
    return drawn;
}

// Each attempt draws a character anew, since the one drawn may own nothing for the station type.
// Every attempt can take up to 50 draws from the logic generator, so the number of draws used
// varies from call to call and shifts what the generator gives afterwards.
int32_t CLevelOptions::PickItemForStationType(int32_t stationType, bool female) const
{
    for (int32_t attempt = 0; attempt < 100; ++attempt) {
        const CCharacter* const character = GetCharacterArray()->GetAt(PickCharacter(female));
        const int32_t item = character ? character->PickItemForStationType(stationType) : -1;
        if (item != -1)
            return item;
    }
    // After 100 attempts without an item the answer is 0, not -1, so a caller cannot test for
    // failure here.
    return 0;
}

// Marks this level as finished by the player, then tells the current level and the current
// playfield, and stops the music. The flag is set first, so a receiver that looks at this level
// already finds it complete.
void CLevelOptions::CompletePlayerInteraction()
{
    m_PlayerInteractionComplete = true;
    CMessage message("PlayerInteractionComplete");
    if (CLevelOptions* const level = GetCurrent())
        level->HandleControlMessage(message);
    if (CPlayfield* const playfield = GetCurrentPlayfield())
        playfield->BroadcastMessage(message);
    GetMusicService().Get().StopSong();
}

// Turns a text message into a flag of this level. A message of another type is ignored. These are
// the same flags that the switch steps write, so whichever comes last decides.
void CLevelOptions::HandleControlMessage(const CMessage& message)
{
    struct Control {
        const char* type;
        bool CLevelOptions::*flag;
        bool disabled;
    };
    // The last column is the value stored in a flag that means "disabled", so the enabling
    // messages store false. Pacifier pickup has an enabling message only.
    static constexpr Control kControls[] = {
        {"Enable Customers", &CLevelOptions::m_CustomerSpawningDisabled, false},
        {"Disable Customers", &CLevelOptions::m_CustomerSpawningDisabled, true},
        {"Enable Heart Rate", &CLevelOptions::m_CustomerHeartRateDisabled, false},
        {"Disable Heart Rate", &CLevelOptions::m_CustomerHeartRateDisabled, true},
        {"Enable Pacifier", &CLevelOptions::m_PacifierPickupDisabled, false},
    };
    for (const Control& control : kControls)
        if (message.IsType(control.type)) {
            this->*control.flag = control.disabled;
            return;
        }
}

// The figures start at zero and the result of the call is not tested, so the four tokens are added
// in any case and read 0 where nothing was filled in.
void CLevelOptions::AddPlayerSubstitutions(CTextSubstitutionList& list) const
{
    CLevelPlayerFigures player;
    GetLevelSetService().Get().GetPlayerFigures(*this, player);
    list.AddInt("Previously Completed", player.m_TimesCompleted);
    list.AddInt("Previously Failed", player.m_TimesFailed);
    list.AddInt("Build Player Created With", player.m_BuildNumberCreatedWith);
    list.AddInt("First Time Player", player.m_IsFirstTimePlaying ? 1 : 0);
}

// Adds the tokens for the level's texts: player, level, frame rates, screen, statistics and
// advice. It is not const because GetPlayStats may have to create the statistics first.
void CLevelOptions::AddTextSubstitutions(CTextSubstitutionList& list)
{
    CLevelPlayerFigures player;
    GetLevelSetService().Get().GetPlayerFigures(*this, player);
    list.AddString("Difficulty", GetDifficultyName(static_cast<uint32_t>(player.m_Difficulty)), 0);
    list.AddString("Level Name", m_DisplayName, 0);
    list.AddInt("Seconds", NearestInt(m_SecondsPlayed));
    const CLevelPlayStats& stats = GetPlayStats();
    // A level left before its first unpaused update has measured no frame: its rates read 0.
    const float frames = static_cast<float>(stats.m_FrameCount);
    // Each rate is a mean, the sum of the rates measured divided by the number of frames: a sum of
    // 3000 over 50 frames reads 60.
    list.AddFloat("P_FPS", stats.m_FrameCount > 0 ? stats.m_PresentRateSum / frames : 0.0f, 0);
    list.AddFloat("A_FPS", stats.m_FrameCount > 0 ? stats.m_AverageRateSum / frames : 0.0f, 0);
    list.AddInt("FullScreen", GetScreenFrame().IsFullScreen() ? 1 : 0);
    const C3DViewSettings& view = Get3DViewSettings();
    list.AddInt("Screen Width", static_cast<int32_t>(view.m_DisplayWidth));
    list.AddInt("Screen Height", static_cast<int32_t>(view.m_DisplayHeight));
    // Both sizes are converted before the division, since whole numbers would lose the fraction:
    // 1280 by 1024 would read 1 instead of 1.25. A height of 0 gives 0 and not a division by zero.
    const float aspect = view.m_DisplayHeight != 0
                             ? static_cast<float>(view.m_DisplayWidth) / static_cast<float>(view.m_DisplayHeight)
                             : 0.0f;
    list.AddFloat("Screen AspectRatio", aspect, 3);
    list.AddFromObject(stats, "", "");
    list.AddString("Advice", GetAdviceService().Get().GetNextAdviceText(), 0);
}

// Draws the seconds played and, beneath them, the present limit of customers in line, which shows
// how the limit follows the time.
void CLevelOptions::DrawSpawnLimitingText(CFrameInterface& frame)
{
    const int32_t fontIndex = GetCustomerOptions()->m_LevelTimeFont;
    // Index 0 and negative indices count as no font, and nothing is drawn then.
    CFont* const font = fontIndex > 0 ? GetFontList().GetAt(fontIndex) : nullptr;
    if (!font)
        return;
    font->DrawNumber(frame, 10, 10, NearestInt(m_SecondsPlayed));
    // One font size lower than the first number: with a size of 20 it stands at 30.
    font->DrawNumber(frame, 10, 10 + font->GetSize(), GetMaxCustomersInLine());
}

// Appends the customer to the end of the list, so the list keeps the order in which customers
// finish. Its length also serves as the level's count of customers served or lost. A null sprite
// adds no entry.
void CLevelOptions::KeepCustomerServedOrLost(CSprite* sprite)
{
    // The array grows through its registered property, found by name. The cast gives null if the
    // name is missing or belongs to another kind of property, and the customer is then not kept.
    const auto* const list =
        dynamic_cast<const CPropertyArrayProperty*>(GetClassInfo()->FindProperty("Customers Served Or Lost"));
    const int32_t count = m_CustomersServedOrLost.GetCount();
    if (!sprite || !list)
        return;
    list->SetCount(this, count + 1);
    // Writes only if the list really grew, because otherwise the index would lie past its end.
    if (m_CustomersServedOrLost.GetCount() > count)
        m_CustomersServedOrLost[count] = sprite;
}

// Makes the statistics on first use. ResetRunningValues lets them go, so fetch the reference again
// after a reset and do not store it.
CLevelPlayStats& CLevelOptions::GetPlayStats()
{
    if (!m_PlayStats)
        m_PlayStats = new CLevelPlayStats;
    return *m_PlayStats;
}
