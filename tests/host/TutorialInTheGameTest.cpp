// Tutorials in the running game: the first day's tutorial pops up over the shop floor in its layout when the day
// begins, is kept in the player's history, and leads the player on one pop-up at a time as she does what each asks:
// picking a customer up, dropping her on her station, calling the shopkeeper to serve her, paying at the register;
// and the bubble over her shows what the hints say it shows: a bell while she waits to be served at her station, a
// coin while she waits to pay at the register.
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/playfield/PlayfieldLayer.h"
#include "game/framework/sprites/DraggedSprite.h"
#include "game/framework/sprites/Sprite.h"
#include "game/framework/sprites/SpriteList.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/customers/CustomerOptions.h"
#include "game/shop/stations/Station.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/state/GameState.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/tutorials/Tutorial.h"
#include "game/progression/tutorials/TutorialHistory.h"
#include "game/progression/tutorials/TutorialPopUpSpriteAI.h"
#include "game/progression/tutorials/TutorialWording.h"
#include "game/shop/customers/CustomerStyleSheet.h"
#include "game/progression/worldmap/WorldMapWindow.h"

#include "FirstLevelSteps.h"

#include <cctype>
#include <cstdlib>
#include <cmath>
#include <sstream>
#include <string>

namespace {

CCustomer* g_TutorialCustomer = nullptr;

CTutorialPopUpSpriteAI* FindPopUp()
{
    CPlayfield* const playfield = GetCurrentPlayfield();
    CPlayfieldLayer* const effects = playfield ? playfield->FindLayer("Effects") : nullptr;
    if (!effects)
        return nullptr;
    for (int32_t i = 0; i < effects->GetSprites().GetCount(); ++i) {
        CSprite* const sprite = effects->GetSprites().At(i);
        if (auto* const popUp = sprite ? dynamic_cast<CTutorialPopUpSpriteAI*>(sprite->GetAI()) : nullptr;
            popUp && !sprite->HasFlags(SpriteDeleted))
            return popUp;
    }
    return nullptr;
}

// A customer seated in a waiting chair who has chosen the station to go to.
CCustomer* FindSeatedCustomer()
{
    CPlayfield* const playfield = GetCurrentPlayfield();
    CPlayfieldLayer* const customers = playfield ? playfield->FindLayer("Customers") : nullptr;
    for (int32_t i = 0; customers && i < customers->GetSprites().GetCount(); ++i) {
        CSprite* const sprite = customers->GetSprites().At(i);
        auto* const customer = sprite ? dynamic_cast<CCustomer*>(sprite->GetAI()) : nullptr;
        if (customer && customer->m_CustomerState == CCustomer::kWantToGoToStation && !customer->m_MoverPlugIn &&
            customer->GetStation() && customer->GetSecondsInState() > 0.0f &&
            CStation::FindFreeOfType(customer->m_WantsToGoToStation, nullptr))
            return customer;
    }
    return nullptr;
}

CJWindow::CPoint PointAt(const CFPoint& point)
{
    return {static_cast<int32_t>(std::lround(point.m_X)), static_cast<int32_t>(std::lround(point.m_Y))};
}

// The first word of the text that speaks of a customer of the other sex ("her" in a text for a man), or "".
std::string PronounOfTheOtherSex(const std::string& text, bool female)
{
    static const char* const forHer[] = {"she", "her", "hers", "herself"};
    static const char* const forHim[] = {"he", "him", "his", "himself"};
    std::string lower;
    for (const char c : text)
        lower += std::isalpha(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c)) : ' ';
    std::istringstream words(lower);
    for (std::string word; words >> word;)
        for (const char* const pronoun : female ? forHim : forHer)
            if (word == pronoun)
                return word;
    return "";
}

// What the bubble over the customer shows, read off the display: whether it holds the steel blue of the bell (a
// customer waiting to be served where she stands) and the gold of the coin (one who wants to pay).
struct SBubble {
    bool m_Bell = false;
    bool m_Coin = false;
};

bool Near(uint32_t colour, uint32_t wanted)
{
    for (int shift = 0; shift <= 16; shift += 8)
        if (std::abs(static_cast<int>(colour >> shift & 0xFFu) - static_cast<int>(wanted >> shift & 0xFFu)) > 12)
            return false;
    return true;
}

SBubble BubbleOver(const CCustomer& customer)
{
    const float* const offset = GetCustomerOptions()->m_WantToGoToOffset;
    const int x = static_cast<int>(std::lround(customer.GetOwner()->GetPosition().m_X + offset[0]));
    const int y = static_cast<int>(std::lround(customer.GetOwner()->GetPosition().m_Y + offset[1]));
    SBubble bubble;
    for (int dy = -14; dy <= 14; ++dy)
        for (int dx = -14; dx <= 14; ++dx) {
            const uint32_t shown = ShownPixel(x + dx, y + dy);
            bubble.m_Bell = bubble.m_Bell || Near(shown, 0x5880B0);
            bubble.m_Coin = bubble.m_Coin || Near(shown, 0xE8C040);
        }
    return bubble;
}

using TutorialInTheGame = GameScenarioTest;

} // namespace

// The popped-up tutorial's name in the "Tutorial" library, or "" when none shows.
std::string PopUpName()
{
    const CTutorialPopUpSpriteAI* const popUp = FindPopUp();
    return popUp ? GetTutorialArray()->GetItemName(popUp->m_Tutorial) : "";
}

// Runs the game while the customer waits for her service or is served, up to a minute of play, and a moment more
// for the lesson's script to take its next step.
void RunUntilTheCustomerWantsToGoOn()
{
    for (int i = 0; i < 3600 && (g_TutorialCustomer->m_CustomerState == CCustomer::kWantService ||
                                 g_TutorialCustomer->m_CustomerState == CCustomer::kIsBeingServiced);
         ++i)
        GetGame()->Update(1.0f / 60.0f);
    for (int i = 0; i < 10; ++i)
        GetGame()->Update(1.0f / 60.0f);
}

TEST_F(TutorialInTheGame, TheFirstDaysTutorialTeachesPickUpDropServiceAndTheRegisterOnePopUpAtATime)
{
    std::vector<CScenario::CStep> steps = IntoTheFirstLevel();
    const std::vector<CScenario::CStep> lesson = {
        [] {},
        [] {
            // The lesson opens once the first customer has walked in to her chair.
            for (int i = 0; i < 120 && PopUpName().empty(); ++i)
                GetGame()->Update(1.0f / 60.0f);
            const CTutorialPopUpSpriteAI* const popUp = FindPopUp();
            StepExpect(PopUpName() == "First Fitting Pick Up", "the first day began without its tutorial");
            const CTutorialHistory* const history =
                CTutorialHistory::ForPlayer(CStats::Get().GetCurrentPlayer());
            StepExpect(history->HasBeenDisplayed(popUp->m_Tutorial), "the tutorial was not kept in the history");
            SaveScreenshot("tutorial-on-the-first-day");
        },
        [] {
            for (int i = 0; i < 3000 && !(g_TutorialCustomer = FindSeatedCustomer()); ++i)
                GetGame()->Update(1.0f / 60.0f);
            StepExpect(g_TutorialCustomer != nullptr, "no customer sat down to choose a station");
            StepExpect(PopUpName() == "First Fitting Pick Up", "the tutorial closed before the player did what it asks");
            // One lesson at a time: she can be picked up now she sits, but the shopkeeper waits to be sent until she
            // stands at her station.
            StepExpect(!CLevelOptions::GetCurrent()->m_CustomerDraggingDisabled &&
                           CLevelOptions::GetCurrent()->m_PCQueuingDisabled,
                       "the first lesson lets the shopkeeper be sent, or the customer not be picked up");
            // The hint speaks of the customer as the player sees her (or him).
            const CCustomerStyleSheet* const style = g_TutorialCustomer->GetStyleSheet();
            const bool female = !style || style->m_IsFemale;
            const std::string shown = GetTutorialMessage(*FindPopUp()->GetTutorial()).GetText();
            StepExpect(PronounOfTheOtherSex(shown, female).empty(),
                       ("the hint speaks of the wrong customer: \"" + shown + "\"").c_str());
            g_StepClick = PointAt(g_TutorialCustomer->GetOwner()->GetPosition());
            QueuePress(g_StepClick);
        },
        [] {},
        [] {
            StepExpect(PopUpName() == "First Fitting Drop", "picking the customer up did not lead on to the drop");
            const CStation* const wanted = CStation::FindFreeOfType(g_TutorialCustomer->m_WantsToGoToStation, nullptr);
            StepExpect(wanted != nullptr, "the customer's station is taken");
            g_StepClick = PointAt(wanted->GetOwner()->GetPosition());
            QueueButton(platform::MessageKind::MouseMove, g_StepClick, platform::kButtonLeft);
            QueueRelease(g_StepClick);
        },
        [] {},
        [] {},
        [] {
            StepExpect(GetDraggedSprite() != g_TutorialCustomer->GetOwner() && g_TutorialCustomer->GetStation() &&
                           g_TutorialCustomer->m_CustomerState == CCustomer::kWantService,
                       "the customer was not dropped on her station");
            StepExpect(PopUpName() == "First Fitting Serve",
                       ("the drop did not lead on to the service but to \"" + PopUpName() + "\"").c_str());
            StepExpect(!CLevelOptions::GetCurrent()->m_PCQueuingDisabled,
                       "the shopkeeper cannot be sent to the customer at her station");
            const SBubble bubble = BubbleOver(*g_TutorialCustomer);
            StepExpect(bubble.m_Bell && !bubble.m_Coin,
                       "the customer waiting at the fitting room does not show the bell the hint speaks of");
            g_StepClick = PointAt(g_TutorialCustomer->GetOwner()->GetPosition());
            QueuePress(g_StepClick);
        },
        StepRelease,
        [] {
            RunUntilTheCustomerWantsToGoOn();
            StepExpect(PopUpName() == "First Fitting Register",
                       ("the fitting led on to \"" + PopUpName() + "\", the customer in state " +
                        std::to_string(g_TutorialCustomer->m_CustomerState) + ", not to the register")
                           .c_str());
            // Dressed, she walks to the free register by herself; a click there calls the shopkeeper to take her money.
            for (int i = 0; i < 600 && g_TutorialCustomer->m_CustomerState != CCustomer::kWantService; ++i)
                GetGame()->Update(1.0f / 60.0f);
            StepExpect(g_TutorialCustomer->m_CustomerState == CCustomer::kWantService,
                       "the customer did not go to the register");
        },
        [] {
            const SBubble bubble = BubbleOver(*g_TutorialCustomer);
            StepExpect(bubble.m_Coin && !bubble.m_Bell,
                       "the customer waiting at the register does not show the coin the hint speaks of");
            g_StepClick = PointAt(g_TutorialCustomer->GetOwner()->GetPosition());
            QueuePress(g_StepClick);
        },
        StepRelease,
        [] {
            for (int i = 0; i < 3600 && PopUpName() != "First Fitting Done"; ++i)
                GetGame()->Update(1.0f / 60.0f);
            StepExpect(PopUpName() == "First Fitting Done" && CGameState::Get().m_Revenue > 0.0f,
                       "paying at the register did not end the lesson");
            Finish("");
        },
    };
    steps.insert(steps.end(), lesson.begin(), lesson.end());
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}

// Every hint the game can show, worded for a woman and for a man, speaks of that customer alone: a hint written for
// one sex ("Click her") would greet a man as a woman.
TEST_F(TutorialInTheGame, EveryHintIsWordedForTheCustomerItSpeaksOf)
{
    std::vector<CScenario::CStep> steps = IntoTheFirstLevel();
    steps.push_back([] {
        CObjectArrayTemplate<CTutorial>* const tutorials = GetTutorialArray();
        StepExpect(tutorials->GetCount() > 1, "the game has no tutorials");
        std::string wrong;
        for (int32_t i = 1; i < static_cast<int32_t>(tutorials->GetCount()); ++i) {
            const CJString text = tutorials->GetAt(i)->m_Text.GetTranslated();
            for (const bool female : {true, false}) {
                const std::string worded = ChooseCustomerWording(text, female).GetText();
                if (const std::string word = PronounOfTheOtherSex(worded, female); !word.empty())
                    wrong += std::string(tutorials->GetItemName(i)) + (female ? " for a woman says \"" : " for a man says \"") +
                             word + "\"; ";
            }
        }
        StepExpect(wrong.empty(), wrong.c_str());
        Finish("");
    });
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}
