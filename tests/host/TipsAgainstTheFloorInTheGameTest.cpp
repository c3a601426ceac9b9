// Every day's words against its floor, in the running game: the tip a day opens with and the hints its script shows
// name only what that day's shop floor holds for a player who bought nothing (each day begun as the town map begins
// it, with what the store gives for nothing from the third day on), as many of each as they say, and what they say
// opens or comes in that day was not on the floor the day before.
#include "game/framework/Game.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/playfield/PlayfieldLayer.h"
#include "game/framework/plugins/SpritePlugInProxy.h"
#include "game/framework/services/GameScreensService.h"
#include "game/framework/services/LevelFlowService.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/returns/ReturnsGame.h"
#include "game/shop/stations/Station.h"
#include "game/shop/stations/StationType.h"
#include "game/progression/hud/TipsOptions.h"
#include "game/progression/levels/CurrentLevelIndex.h"
#include "game/progression/levels/LevelSet.h"
#include "game/progression/state/GameState.h"
#include "game/progression/tutorials/ShowTutorialPopUpSpritePlugIn.h"
#include "game/progression/tutorials/Tutorial.h"

#include "GameScenario.h"
#include "PlaySteps.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// What the words may name, as a player reads them, and what stands for it on the floor: a station of the type, the
// sprite of that scripting name, or the washing machine's returns bin.
struct SThing {
    const char* m_Words;
    const char* m_Plural;
    const char* m_OnTheFloor;
};
const SThing kThings[] = {
    {"fitting room", "fitting rooms", "Fitting Room"},
    {"hair chair", "hair chairs", "Hair Chair"},
    {"make-up table", "make-up tables", "Make-Up Table"},
    {"measuring mirror", "measuring mirrors", "Measuring Mirror"},
    {"sewing table", "sewing tables", "Sewing Table"},
    {"cash register", "cash registers", "Cash Register"},
    {"washing machine", "washing machines", "Washing Machine"},
    {"music box", "music boxes", "Music Box"},
    {"gramophone", "gramophones", "Gramophone"},
    {"cookie plate", "cookie plates", "Cookie Plate"},
};

// The words that say a thing is new on the day's floor.
const char* const kNewToday[] = {"opens", "open today", "comes in", "come in", "comes free"};

const std::map<std::string, int> kNumbers = {{"a", 1}, {"one", 1}, {"two", 2}, {"three", 3}, {"second", 2}};

using CFloor = std::map<std::string, int>;

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// What the floor in play holds for the player: its stations by type, its pacifiers and other sprites by scripting
// name, the washing machine; each that shows and stays (a station not bought leaves the floor in its first update).
CFloor WhatTheFloorHolds()
{
    CFloor floor;
    CPlayfield* const playfield = GetCurrentPlayfield();
    for (int32_t layer = 0; playfield && layer < playfield->GetLayerCount(); ++layer) {
        const CSpriteList& sprites = playfield->GetLayer(layer)->GetSprites();
        for (int32_t i = 0; i < sprites.GetCount(); ++i) {
            const CSprite* const sprite = sprites.At(i);
            if (!sprite || !sprite->HasFlags(SpriteVisible) || sprite->HasFlags(SpriteDeleted))
                continue;
            if (const auto* const station = dynamic_cast<const CStation*>(sprite->GetAI())) {
                if (const CStationType* const type = station->GetStationType())
                    ++floor[type->m_Name.GetText()];
            } else if (dynamic_cast<const CReturnsGame*>(sprite->GetAI())) {
                ++floor["Washing Machine"];
            } else {
                ++floor[sprite->GetScriptingName().GetText()];
            }
        }
    }
    return floor;
}

// The tutorials the script shows, and those they lead on to.
void CollectTutorials(const CSpritePlugIn* plugIn, std::set<int32_t>& tutorials)
{
    if (const auto* const show = dynamic_cast<const CShowTutorialPopUpSpritePlugIn*>(plugIn))
        tutorials.insert(show->m_Tutorial);
    if (const auto* const proxy = dynamic_cast<const CSpritePlugInProxy*>(plugIn))
        for (int32_t i = 0; i < proxy->GetChildCount(); ++i)
            CollectTutorials(proxy->GetChild(i), tutorials);
}

std::vector<std::string> WordsOfTheDay(int32_t level)
{
    std::vector<std::string> words;
    words.push_back(GetTipsOptions().GetTip(level).GetText());
    std::set<int32_t> tutorials;
    CollectTutorials(CLevelOptions::GetCurrent()->m_TutorialPlugIn, tutorials);
    for (std::set<int32_t> more = tutorials; !more.empty();) {
        std::set<int32_t> next;
        for (const int32_t index : more)
            if (const CTutorial* const tutorial = index > 0 ? GetTutorialArray()->GetAt(index) : nullptr)
                for (const int32_t after : {tutorial->m_NextTutorialAfterSuccess, tutorial->m_TutorialAfterFailure})
                    if (after > 0 && tutorials.insert(after).second)
                        next.insert(after);
        more = next;
    }
    for (const int32_t index : tutorials)
        if (index > 0)
            words.push_back(GetTutorialArray()->GetAt(index)->m_Text.GetTranslated().GetText());
    return words;
}

// The sentences of a text, split at its full stops, colons and semicolons.
std::vector<std::string> Sentences(const std::string& text)
{
    std::vector<std::string> sentences(1);
    for (const char c : text) {
        if (c == '.' || c == ':' || c == ';' || c == '!' || c == '?')
            sentences.emplace_back();
        else
            sentences.back() += c;
    }
    return sentences;
}

// How many of the thing the sentence speaks of where it names it (1 without a number before it); 0 where it does
// not name it.
int NamedCount(const std::string& sentence, const SThing& thing)
{
    for (const char* const name : {thing.m_Plural, thing.m_Words}) {
        const size_t at = sentence.find(name);
        if (at == std::string::npos)
            continue;
        // The word before the name.
        size_t end = at;
        while (end > 0 && sentence[end - 1] == ' ')
            --end;
        size_t begin = end;
        while (begin > 0 && std::isalpha(static_cast<unsigned char>(sentence[begin - 1])))
            --begin;
        const auto number = kNumbers.find(sentence.substr(begin, end - begin));
        return number != kNumbers.end() ? number->second : 1;
    }
    return 0;
}

std::string CheckTheDaysWords(int32_t level, const CFloor& floor, const CFloor& dayBefore)
{
    std::string faults;
    const std::string day = GetLevelSet().GetLevelName(level).GetText();
    for (const std::string& text : WordsOfTheDay(level))
        for (const std::string& sentence : Sentences(Lower(text))) {
            const bool newToday = std::any_of(std::begin(kNewToday), std::end(kNewToday), [&](const char* words) {
                return sentence.find(words) != std::string::npos;
            });
            for (const SThing& thing : kThings) {
                const int named = NamedCount(sentence, thing);
                if (named == 0)
                    continue;
                const auto held = floor.find(thing.m_OnTheFloor);
                const int onTheFloor = held == floor.end() ? 0 : held->second;
                const auto before = dayBefore.find(thing.m_OnTheFloor);
                const int theDayBefore = before == dayBefore.end() ? 0 : before->second;
                if (onTheFloor < named)
                    faults += day + " speaks of " + std::to_string(named) + " " + thing.m_Words + " where its floor has " +
                              std::to_string(onTheFloor) + ": \"" + text + "\"\n";
                else if (newToday && theDayBefore >= named)
                    faults += day + " says the " + thing.m_Words + " is new where the day before had it: \"" + text +
                              "\"\n";
            }
        }
    return faults;
}

// Begins the day as the town map does for a player who bought nothing: the first two at once, each later one with
// what comes free that day, which the store that opens before it grants.
void BeginTheDay(int32_t level)
{
    GetLevelFlowService().Get().SetCurrentLevelIndex(level);
    GetGame()->ChooseStartingGameState(false);
    if (level >= 2)
        CGameState::Get().GrantFreeUpgrades();
    GetGame()->BeginLevel();
}

} // namespace

TEST_F(StartGameWithContent, EveryDaysTipAndHintsNameOnlyWhatItsFloorHolds)
{
    EXPECT_EXIT(Play([] {
                    RunSteps({
                        Once([] { GetGameScreensService().Get().Close(EGameWindow::MainMenu); }),
                        // Each day in turn, to the last of the campaign: begun, played a few frames so that what
                        // the player did not buy leaves the floor, then read against its words.
                        [] {
                            static int32_t s_Level = 0;
                            static int s_Passes = 0;
                            static CFloor s_DayBefore;
                            static std::string s_Faults;
                            if (s_Passes++ == 0) {
                                BeginTheDay(s_Level);
                                return false;
                            }
                            if (s_Passes < 4)
                                return false;
                            if (GetCurrentLevelIndex() != s_Level || !CLevelOptions::GetCurrent())
                                FailGame("day " + std::to_string(s_Level + 1) + " did not begin");
                            const CFloor floor = WhatTheFloorHolds();
                            s_Faults += CheckTheDaysWords(s_Level, floor, s_DayBefore);
                            s_DayBefore = floor;
                            s_Passes = 0;
                            if (!GetLevelSet().GetLevel(s_Level++)->m_IsLastStandardLevel)
                                return false;
                            if (!s_Faults.empty())
                                FailGame(s_Faults);
                            return true;
                        },
                        Once([] { Say("every day's words name what its floor holds"); }),
                    });
                }),
                testing::ExitedWithCode(0), "every day's words name what its floor holds\n(.|\n)*the play is over");
}
