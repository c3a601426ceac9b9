#pragma once

// Steps that bring a scenario from the main menu to a running first level with a new player named "Bramble" (who
// skips the intro story), and small helpers to press the front window's buttons and report what a step found wrong.
#include "core/input/TypedKey.h"
#include "ui/controls/JEdit.h"
#include "ui/ScreenWindow.h"
#include "game/framework/Game.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/sprites/Sprite.h"
#include "game/framework/playfield/PlayfieldLayer.h"
#include "game/framework/script/ExpressionValue.h"
#include "game/framework/script/variables/LocalVariables.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/level/LevelOptions.h"
#include "game/progression/dressup/Mannequin.h"
#include "game/progression/endoflevel/EndOfLevelWindow.h"
#include "game/progression/state/GameState.h"
#include "game/progression/menus/MainMenuWindow.h"
#include "game/progression/menus/PlayerProfileDialog.h"

#include "CampaignDays.h"
#include "GameScenario.h"

#include <string>
#include <vector>

// Where the last press of a step went; its release goes there too.
inline CJWindow::CPoint g_StepClick;

inline CJWindow* StepFront()
{
    return CScreenWindow::Get()->GetFrontChild();
}

inline CJWindow* StepChild(const char* caption)
{
    for (CJWindow* child = StepFront() ? StepFront()->GetFrontChild() : nullptr; child; child = child->GetNextSibling())
        if (child->GetText().Compare(caption) == 0)
            return child;
    return nullptr;
}

inline void StepPress(const char* caption)
{
    CJWindow* const child = StepChild(caption);
    if (!child)
        Finish(std::string("the front window has no \"") + caption + "\"\n");
    g_StepClick = CentreOf(*child);
    QueuePress(g_StepClick);
}

inline void StepRelease()
{
    QueueRelease(g_StepClick);
}

// Presses the captioned button when a window of the class is in front; the release follows only such a press.
inline bool g_StepPressed = false;
template <class T>
void PressWhenFront(const char* caption)
{
    g_StepPressed = dynamic_cast<T*>(StepFront()) != nullptr;
    if (g_StepPressed)
        StepPress(caption);
}

inline void ReleaseWhenPressed()
{
    if (g_StepPressed)
        StepRelease();
}

inline void StepExpect(bool held, const char* what)
{
    if (held)
        return;
    std::string failure = std::string(what) + "; the front window holds:";
    for (CJWindow* child = StepFront() ? StepFront()->GetFrontChild() : nullptr; child; child = child->GetNextSibling())
        failure += std::string(" \"") + child->GetText().GetText() + "\"";
    Finish(failure + "\n");
}

// The current floor's sprite of that scripting name; a step without it fails.
inline CSprite& FloorSprite(const char* name)
{
    CSprite* const sprite = GetCurrentPlayfield() ? GetCurrentPlayfield()->FindSpriteByName(name) : nullptr;
    if (!sprite)
        Finish(std::string("the floor has no ") + name + "\n");
    return *sprite;
}

// The mannequin of the main menu's floor of that scripting name.
inline CMannequin& Mannequin(const char* name)
{
    auto* const mannequin = dynamic_cast<CMannequin*>(FloorSprite(name).GetAI());
    if (!mannequin)
        Finish(std::string(name) + " is no mannequin\n");
    return *mannequin;
}

// From the main menu a new player is named, in the dialog's play mode given ("Kids Mode") or the one it offers; the
// intro story opens.
inline std::vector<CScenario::CStep> IntoTheIntroStory(const char* mode = nullptr)
{
    std::vector<CScenario::CStep> steps = {
        [] { StepPress("Play"); },
        StepRelease,
        [] {
            auto* const dialog = dynamic_cast<CPlayerProfileDialog*>(StepFront());
            StepExpect(dialog != nullptr, "Play did not ask for the new player's name");
            g_StepClick = CentreOf(*dialog->GetNameEdit());
            QueuePress(g_StepClick);
        },
        StepRelease,
        [] { QueueTypedText("Bramble"); },
    };
    if (mode)
        steps.insert(steps.end(), {[mode] { StepPress(mode); }, StepRelease});
    steps.insert(steps.end(), {[] { StepPress("Save"); }, StepRelease, [] {}});
    return steps;
}

// The same, then the story is skipped and the first level begins.
inline std::vector<CScenario::CStep> IntoTheFirstLevel(const char* mode = nullptr)
{
    std::vector<CScenario::CStep> steps = IntoTheIntroStory(mode);
    steps.insert(steps.end(), {
                                  [] { StepPress("Skip The Story"); },
                                  StepRelease,
                                  [] {},
                                  [] {
                                      StepExpect(!GetMainMenuWindow() && StepFront() == nullptr,
                                                 "the first level did not begin");
                                  },
                              });
    return steps;
}

// The same, then the tutorial is left for the day of that name, begun as the map's button would begin it (the days
// before it played, as far as the play cares), by a player of the play mode given or the dialog's own.
inline std::vector<CScenario::CStep> IntoTheDay(const char* day, const char* mode = nullptr)
{
    std::vector<CScenario::CStep> steps = IntoTheFirstLevel(mode);
    steps.push_back([day] { StepExpect(StartLevelNamed(day), "the level set has no such day"); });
    steps.push_back([] {});
    return steps;
}

// The day in play is left through the pause menu's Close Shop for the main menu (no customer touched yet, so nothing
// is asked).
inline std::vector<CScenario::CStep> BackToTheMainMenu()
{
    return {
        [] { QueueTyped(TypedEscape); },
        [] { StepPress("Close Shop"); },
        StepRelease,
        [] {},
        [] {},
        [] {
            StepExpect(GetMainMenuWindow() && GetMainMenuWindow() == StepFront(), "Close Shop led elsewhere");
        },
    };
}

// Every customer still in the shop leaves it.
inline void SendTheCustomersHome()
{
    if (const CPlayfieldLayer* const customers = GetCurrentPlayfield()->FindLayer("Customers"))
        for (int32_t i = 0; i < customers->GetSprites().GetCount(); ++i)
            if (auto* const customer = dynamic_cast<CCustomer*>(customers->GetSprites().At(i)->GetAI()))
                customer->Leave();
}

// The day in play is won: its customers paid more than its goal and have all come and gone; the end-of-level
// screen follows.
inline std::vector<CScenario::CStep> WinTheDay()
{
    return {
        [] {
            CLevelOptions* const level = CLevelOptions::GetCurrent();
            StepExpect(level != nullptr, "no day is in play");
            CGameState::Get().AddRevenue(level->m_RequiredRevenue + 10.0f);
            level->m_CustomersSpawned = static_cast<int32_t>(level->m_Customers);
            // Those still in the shop (a day's early customer) are sent home, so that the day can close.
            SendTheCustomersHome();
        },
        [] {
            for (int i = 0; i < 3000 && !GetEndOfLevelWindow(); ++i)
                GetGame()->Update(1.0f / 60.0f);
            StepExpect(GetEndOfLevelWindow() != nullptr, "the won day showed no end-of-level screen");
            CExpressionValue gotMaster;
            ReadLocalVariable(&GetEndOfLevelWindow()->GetScriptSprite(), CJString("GotMaster"), gotMaster);
            const bool master = CGameState::Get().m_Revenue >= CLevelOptions::GetCurrent()->m_MasterGoal;
            StepExpect(gotMaster.AsInt() == (master ? 1 : 0), "the end-of-level scripts are not told a master's day");
        },
    };
}
