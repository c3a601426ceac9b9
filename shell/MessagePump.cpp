// The message pump: decodes keyboard and mouse messages into the input singletons and hands every message to the
// window procedure.
#include "shell/MessagePump.h"

#include "core/input/KeyboardState.h"
#include "core/input/MouseButton.h"
#include "core/input/MouseState.h"
#include "core/input/TypedKey.h"
#include "core/services/SystemEvents.h"
#include "core/timing/PerformanceMonitor.h"
#include "shell/Application.h"
#include "shell/GameBase.h"
#include "shell/GameWindow.h"

#include "platform/system/Clock.h"
#include "platform/window/Window.h"

#include <deque>
#include <optional>

namespace {

CPerformanceMonitor g_ProcessSystemEventsMonitor("ProcessSystemEvents", 0, 5.0f);

bool IsControlDown()
{
    return IsKeyDown(platform::scan::LeftControl) || IsKeyDown(platform::scan::RightControl);
}

void DecodeMessage(const platform::Message& message)
{
    CKeyboardState& keyboard = GetKeyboardInput();
    CMouseState& mouse = GetMouseState();

    switch (message.kind) {
    case platform::MessageKind::ContextMenu:
        keyboard.AddTypedCode(TypedContextMenu);
        break;
    case platform::MessageKind::KeyDown:
    case platform::MessageKind::SysKeyDown:
        keyboard.AddTypedCode(TranslateVirtualKey(message.virtualKey));
        keyboard.KeyDown(static_cast<unsigned>(message.scanCode) & 0x1FF);
        break;
    case platform::MessageKind::KeyUp:
    case platform::MessageKind::SysKeyUp:
        keyboard.KeyUp(static_cast<unsigned>(message.scanCode) & 0x1FF);
        break;
    case platform::MessageKind::Char:
        keyboard.AddTypedCode(message.character & 0xFF);
        break;
    case platform::MessageKind::SysChar:
        // Alt+Enter toggles the display mode; its carriage return is not typing.
        if ((message.character & 0xFF) != TypedReturn)
            keyboard.AddTypedCode(message.character & 0xFF);
        break;
    case platform::MessageKind::MouseMove:
        mouse.ReportHeldButtons(static_cast<int32_t>(message.buttons));
        mouse.MoveTo(message.x < 0 ? 0 : message.x, message.y < 0 ? 0 : message.y);
        if (GetApplication().m_Active)
            mouse.HideSystemCursor();
        break;
    case platform::MessageKind::ButtonDown:
        mouse.MoveTo(message.x, message.y);
        mouse.PressButton(MouseButtonBit(message.button));
        break;
    case platform::MessageKind::ButtonUp:
        mouse.MoveTo(message.x, message.y);
        mouse.ReleaseButton(MouseButtonBit(message.button));
        break;
    case platform::MessageKind::ButtonDoubleClick: {
        const int32_t bit = MouseButtonBit(message.button);
        mouse.MoveTo(message.x, message.y);
        mouse.AddDoubleClick(bit);
        mouse.PressButton(bit);
        break;
    }
    case platform::MessageKind::Wheel:
        mouse.AddWheel(static_cast<float>(message.wheelDelta) / 120.0f);
        break;
    default:
        break;
    }
}

class CMessagePump final : public CSystemEventPump {
public:
    void ProcessSystemEvents() override;

private:
    static void Handle(const platform::Message& message)
    {
        DecodeMessage(message);
        GameWindowProc(message);
    }
    bool TypingMustWait();

    std::deque<platform::Message> m_Waiting;

    // When the ring filled, and how many reads it had then.
    struct SFullRing {
        uint32_t m_Since = 0;
        uint32_t m_Reads = 0;
    };
    std::optional<SFullRing> m_FullRing;
};

// Long enough for any frame, short enough that a screen that never reads typing does not hold the other input.
constexpr uint32_t kLongestTypingWaitMs = 500;

} // namespace

CSystemEventPump& GetMessagePump()
{
    static CMessagePump pump;
    return pump;
}

int TranslateVirtualKey(int virtualKey)
{
    switch (virtualKey) {
    // Tab alone types its character; only Ctrl+Tab, which types none, needs the pump.
    case platform::vk::Tab: return IsControlDown() ? TypedTab : 0;
    case platform::vk::PageUp: return TypedPageUp;
    case platform::vk::PageDown: return TypedPageDown;
    case platform::vk::End: return TypedEnd;
    case platform::vk::Home: return TypedHome;
    case platform::vk::Left: return TypedArrowLeft;
    case platform::vk::Up: return TypedArrowUp;
    case platform::vk::Right: return TypedArrowRight;
    case platform::vk::Down: return TypedArrowDown;
    case platform::vk::Insert: return TypedInsert;
    case platform::vk::Delete: return TypedDelete;
    case platform::vk::F1: return TypedF1;
    case platform::vk::F2: return TypedF2;
    case platform::vk::F4: return TypedF4;
    case platform::vk::F5: return TypedF5;
    case platform::vk::F6: return TypedF6;
    case platform::vk::F7: return TypedF7;
    case platform::vk::F8: return TypedF8;
    case platform::vk::F9: return TypedF9;
    case platform::vk::F10: return TypedF10;
    case platform::vk::F11: return TypedF11;
    default: return 0;
    }
}

// Typing that comes faster than the windows read it (keys pressed during a long frame, a burst from an input tool)
// waits for the next passes, with every message after it, instead of pushing the oldest codes out of the ring. A
// ring nobody has read for a while lets the messages go on, the oldest codes giving way as before.
bool CMessagePump::TypingMustWait()
{
    const CKeyboardState& keyboard = GetKeyboardInput();
    if (!keyboard.IsTypedRingFull()) {
        m_FullRing.reset();
        return false;
    }
    const uint32_t now = platform::GetTicks32();
    if (!m_FullRing || m_FullRing->m_Reads != keyboard.GetTypedReads())
        m_FullRing = SFullRing{now, keyboard.GetTypedReads()};
    return now - m_FullRing->m_Since < kLongestTypingWaitMs;
}

void CMessagePump::ProcessSystemEvents()
{
    CApplication& application = GetApplication();
    if (application.m_InsidePump)
        return;
    CPerformanceMonitorScope scope(g_ProcessSystemEventsMonitor);
    application.m_InsidePump = true;

    platform::Window& window = platform::GetWindow();
    if (!application.m_Active || application.m_Minimised) {
        CGameBase* game = GetGameBase();
        if (game && game->RunsInBackground()) {
            platform::SleepMs(1);
        } else {
            platform::SleepMs(100);
            application.m_Minimised = window.IsMinimised();
        }
    }

    while (!m_Waiting.empty() && !TypingMustWait()) {
        const platform::Message message = m_Waiting.front();
        m_Waiting.pop_front();
        Handle(message);
    }
    // The window's queue is emptied on every pass, as before; what comes behind waiting typing waits with it, so the
    // order holds. A quick click's press and release go on in the same pass: the mouse's listeners keep both, in
    // order, for their readers' next update.
    platform::Message message;
    while (window.PeekMessage(message)) {
        if (m_Waiting.empty() && !TypingMustWait())
            Handle(message);
        else
            m_Waiting.push_back(message);
    }
    application.m_InsidePump = false;
}
