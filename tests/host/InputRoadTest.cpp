// The road of the player's mouse in the running game, event by event: StartGame on the headless back ends, a level
// begun, and listening sprites on the shop floor, on a running micro-game's playfield and in the hand (the dragged
// sprite). For each case of a table the queued input is played and what each listener heard is compared: M a move,
// D a press, U a release.
#include "ui/JWindow.h"
#include "ui/controls/JButton.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/sprites/MouseMessages.h"

#include "MicroGamePlay.h"

#include <map>

namespace {

enum class EListener { kFloor, kMicroGame, kHand };

// What each listener heard in the current case.
std::map<EListener, std::string>& Heard()
{
    static std::map<EListener, std::string> heard;
    return heard;
}

// A sprite that writes down the mouse messages it hears; the hand's may keep them from going further.
class CListenerAI final : public CSpriteAI {
public:
    CListenerAI(EListener role, bool takes) : m_Role(role), m_Takes(takes) {}
    CClassInfo* GetClassInfo() const override { return CSpriteAI::SGetClassInfo(); }
    void Update(const CSpriteAIUpdateRecord&) override {}

    void OnMessage(CMessage& message) override
    {
        const int32_t type = message.GetType();
        const char kind = type == CMouseDownMessage::GetTypeId()    ? 'D'
                          : type == CMouseUpMessage::GetTypeId()    ? 'U'
                          : type == CMouseMovedMessage::GetTypeId() ? 'M'
                                                                    : 0;
        if (!kind)
            return;
        Heard()[m_Role] += kind;
        if (m_Takes)
            message.SetHandled();
    }

private:
    EListener m_Role;
    bool m_Takes;
};

CSprite* NewListener(EListener role, bool takes = false)
{
    auto* const sprite = new CSprite;
    sprite->AddAI(new CListenerAI(role, takes));
    sprite->SetPosition(-500.0f, -500.0f);
    return sprite;
}

// The sprites listening in the current case, taken away after it.
std::vector<CSprite*>& PlacedListeners()
{
    static std::vector<CSprite*> placed;
    return placed;
}

void ListenOn(CPlayfield& playfield, EListener role)
{
    CSprite* const sprite = NewListener(role);
    playfield.AddSpriteToLayer(sprite, "UI");
    PlacedListeners().push_back(sprite);
}

void QueueAt(platform::MessageKind kind, int x, int y, int button, uint32_t held)
{
    platform::Message message;
    message.kind = kind;
    message.x = x;
    message.y = y;
    message.button = button;
    message.buttons = held;
    platform::QueueHeadlessMessage(message);
}

void QueueLeftClick(int x, int y)
{
    QueueGameClick(static_cast<float>(x), static_cast<float>(y));
}

CJWindow* MainMenuButton(const char* caption)
{
    CJWindow* const menu = GetGameScreensService().Get().FindWindow(EGameWindow::MainMenu);
    for (CJWindow* child = menu ? menu->GetFrontChild() : nullptr; child; child = child->GetNextSibling())
        if (child->GetText().Compare(caption) == 0)
            return child;
    FailGame(std::string("the main menu has no ") + caption);
}


constexpr int kRightButtonIndex = 1;

CJWindow::CPoint MiddleOf(const CJWindow& window)
{
    const CRect& rect = window.GetScreenRect();
    return CJWindow::CPoint{(rect.m_Left + rect.m_Right) / 2, (rect.m_Top + rect.m_Bottom) / 2};
}

// A bare point of the shop floor, where no sprite of the floor, the HUD or the main menu's controls lies; a little
// further right for each case, so that each case's first move is a move.
int g_CaseNumber = 0;

int BareX()
{
    return 560 + 6 * g_CaseNumber;
}

constexpr int kBareY = 740;

struct CInputCase {
    const char* m_What;
    // Puts the listeners in place (the floor's is placed for every case) and queues the input.
    std::function<void()> m_Play;
    const char* m_Floor;
    const char* m_MicroGame;
    const char* m_Hand;
    // What else must hold once the input is played; empty when it holds.
    std::function<std::string()> m_Also;
};

// In the hand: a listener that takes what it hears or lets it pass on.
void HoldListener(bool takes)
{
    static std::unique_ptr<CSprite> s_Hand;
    s_Hand.reset(NewListener(EListener::kHand, takes));
    SetDraggedSprite(s_Hand.get(), 0.0f, 0.0f);
}

// The hair game at a chair of its own, started once, with a listener on its playfield for each case.
void ListenToRunningGame()
{
    static CServing s;
    if (!GetActiveMicroGame()) {
        s = SeatPatron("Hair Chair", "Witch");
        StartStationGame(s);
    }
    ListenOn(*GetActiveMicroGame()->GetPlayfield(), EListener::kMicroGame);
}

std::vector<CInputCase> Cases()
{
    const auto none = [] { return std::string(); };
    return {
        {"a move and a left click on the floor", [] { QueueLeftClick(BareX(), kBareY); }, "MDU", "", "", none},
        {"a right click on the floor", [] {
             QueueAt(platform::MessageKind::MouseMove, BareX(), kBareY, 0, 0);
             QueueAt(platform::MessageKind::ButtonDown, BareX(), kBareY, kRightButtonIndex, platform::kButtonRight);
             QueueAt(platform::MessageKind::ButtonUp, BareX(), kBareY, kRightButtonIndex, 0);
         }, "MU", "", "", none},
        // The second press of a double click still presses the button: one press, and nothing for the double click
        // itself or the wheel.
        {"a double click and the wheel on the floor", [] {
             QueueAt(platform::MessageKind::ButtonDoubleClick, BareX(), kBareY, 0, platform::kButtonLeft);
             platform::Message wheel;
             wheel.kind = platform::MessageKind::Wheel;
             wheel.x = BareX();
             wheel.y = kBareY;
             wheel.wheelDelta = 120;
             platform::QueueHeadlessMessage(wheel);
             QueueAt(platform::MessageKind::ButtonUp, BareX(), kBareY, 0, 0);
         }, "MDU", "", "", none},
        {"a press on a button of the main menu, released on its bare area", [] {
             GetGameScreensService().Get().OpenMainMenu();
             const CJWindow::CPoint at = MiddleOf(*MainMenuButton("Options"));
             QueueAt(platform::MessageKind::MouseMove, at.m_X, at.m_Y, 0, 0);
             QueueAt(platform::MessageKind::ButtonDown, at.m_X, at.m_Y, 0, platform::kButtonLeft);
             QueueAt(platform::MessageKind::MouseMove, BareX(), kBareY, 0, platform::kButtonLeft);
             QueueAt(platform::MessageKind::ButtonUp, BareX(), kBareY, 0, 0);
         }, "MU", "", "", [] {
             // The button had the press: it shows pressed while the pointer is over it with the button held.
             return GetGameScreensService().Get().IsOpen(EGameWindow::MainMenu)
                        ? std::string()
                        : std::string("the main menu closed");
         }},
        {"a click on the bare area of the main menu", [] { QueueLeftClick(BareX(), kBareY); }, "MDU", "", "", [] {
             // The menu stands on a floor of its own: the day begins again after it.
             BeginSecondDayWithoutArrivals();
             return std::string();
         }},
        {"a click while the pause menu is open", [] {
             GetGameScreensService().Get().OpenPauseMenu();
             QueueLeftClick(BareX(), kBareY);
         }, "", "", "", [] {
             GetGameScreensService().Get().Close(EGameWindow::PauseMenu);
             return std::string();
         }},
        {"a click with a sprite in the hand that takes it", [] {
             HoldListener(true);
             QueueLeftClick(BareX(), kBareY);
         }, "", "", "MDU", [] {
             return GetDraggedSprite() ? std::string("the release did not end the drag") : std::string();
         }},
        {"a click with a sprite in the hand that lets it pass", [] {
             HoldListener(false);
             QueueLeftClick(BareX(), kBareY);
         }, "MDU", "", "MDU", none},
        {"a right press while carrying, with the shopkeeper sent to a station", [] {
             HoldListener(false);
             const int32_t chair = EntryNamed(*GetStationTypeArray(), "Hair Chair");
             FindPlayerCharacter()->QueueStation(CStation::FindByType(chair));
             QueueAt(platform::MessageKind::MouseMove, BareX(), kBareY, 0, 0);
             QueueAt(platform::MessageKind::ButtonDown, BareX(), kBareY, kRightButtonIndex, platform::kButtonRight);
             QueueAt(platform::MessageKind::ButtonUp, BareX(), kBareY, kRightButtonIndex, 0);
         }, "MU", "", "M", [] {
             if (GetDraggedSprite())
                 return std::string("the right press did not end the drag");
             return FindPlayerCharacter()->GetQueue().empty() ? std::string()
                                                              : std::string("the shopkeeper's work was not cancelled");
         }},
        {"a click in the left strip while a micro-game runs", [] {
             ListenToRunningGame();
             QueueLeftClick(100, 300);
         }, "D", "MU", "", none},
        {"a click in the top strip while a micro-game runs", [] {
             ListenToRunningGame();
             QueueLeftClick(600, 30);
         }, "D", "MU", "", none},
        {"a click on the micro-game's playfield", [] {
             ListenToRunningGame();
             QueueLeftClick(300, 300);
         }, "", "MDU", "", [] {
             return CLevelOptions::GetCurrent()->GetPlayStats().m_MicroGameClicks == 1
                        ? std::string()
                        : std::string("the micro-game's click is not counted once");
         }},
    };
}

} // namespace

TEST_F(StartGameWithContent, TakesEachMouseEventToTheWindowSpriteOrGameTheRoadLeadsItTo)
{
    EXPECT_EXIT(Play([] {
                    static const std::vector<CInputCase> s_Cases = Cases();
                    std::vector<CStep> steps{Once(BeginSecondDayWithoutArrivals)};
                    for (const CInputCase& c : s_Cases) {
                        steps.push_back(Once([&c] {
                            ++g_CaseNumber;
                            Heard().clear();
                            c.m_Play();
                            ListenOn(*GetCurrentPlayfield(), EListener::kFloor);
                        }));
                        steps.push_back(Settle(4));
                        steps.push_back(Once([&c] {
                            std::string failure;
                            const struct {
                                EListener role;
                                const char* name;
                                const char* expected;
                            } listeners[] = {{EListener::kFloor, "floor", c.m_Floor},
                                             {EListener::kMicroGame, "micro-game", c.m_MicroGame},
                                             {EListener::kHand, "hand", c.m_Hand}};
                            for (const auto& listener : listeners)
                                if (Heard()[listener.role] != listener.expected)
                                    failure += std::string(" the ") + listener.name + " heard \"" +
                                               Heard()[listener.role] + "\", not \"" + listener.expected + "\";";
                            // The listeners go before anything else is checked: a check may begin the day again.
                            for (CSprite* const listener : PlacedListeners())
                                listener->MarkDeleted();
                            PlacedListeners().clear();
                            failure += c.m_Also();
                            if (!failure.empty())
                                FailGame(std::string(c.m_What) + ":" + failure);
                            std::fprintf(stderr, "%s: as it should\n", c.m_What);
                        }));
                    }
                    RunSteps(std::move(steps));
                }),
                testing::ExitedWithCode(0),
                "a click on the micro-game's playfield: as it should\n(.|\n)*the play is over");
}
