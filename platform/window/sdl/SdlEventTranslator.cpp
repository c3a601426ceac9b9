/*
 * Turns each SDL event into zero or more Message records appended to the caller's queue. Key
 * events refresh the stored modifiers, which text events then read; motion and button events
 * refresh the pointer position and held buttons, which wheel records draw on. Window events
 * maintain the minimised flag and client size that size records report. As this state is only as
 * new as the last event translated, events have to be passed in the order they arrived.
 */
#include "platform/window/sdl/SdlEventTranslator.h"

#include "platform/window/sdl/SdlKeyTable.h"

#include <SDL_version.h>

#include <cmath>

namespace platform {
namespace {

// SDL numbers the buttons left, middle, right, first and second extra; the shell left, right, middle, extras.
int ButtonIndexFromSdl(uint8_t sdlButton)
{
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    case SDL_BUTTON_X1: return 3;
    case SDL_BUTTON_X2: return 4;
    default: return -1;
    }
}

uint32_t ButtonBitsFromSdlState(uint32_t state)
{
    uint32_t bits = 0;
    if (state & SDL_BUTTON_LMASK) bits |= kButtonLeft;
    if (state & SDL_BUTTON_RMASK) bits |= kButtonRight;
    if (state & SDL_BUTTON_MMASK) bits |= kButtonMiddle;
    if (state & SDL_BUTTON_X1MASK) bits |= kButtonX1;
    if (state & SDL_BUTTON_X2MASK) bits |= kButtonX2;
    return bits;
}

Message MakeMessage(MessageKind kind)
{
    Message message;
    message.kind = kind;
    return message;
}

constexpr int kWheelDeltaPerNotch = 120;

} // namespace

void SdlEventTranslator::Translate(const SDL_Event& event, std::deque<Message>& out)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: TranslateKey(event.key, out); break;
    case SDL_TEXTINPUT: TranslateText(event.text, out); break;
    case SDL_MOUSEMOTION: TranslateMotion(event.motion, out); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: TranslateButton(event.button, out); break;
    case SDL_MOUSEWHEEL: TranslateWheel(event.wheel, out); break;
    case SDL_WINDOWEVENT: TranslateWindowEvent(event.window, out); break;
    default: break;
    }
}

bool SdlEventTranslator::IsAltHeld() const
{
    return (m_Modifiers & KMOD_ALT) != 0;
}

bool SdlEventTranslator::IsControlHeld() const
{
    return (m_Modifiers & KMOD_CTRL) != 0;
}

void SdlEventTranslator::TranslateKey(const SDL_KeyboardEvent& key, std::deque<Message>& out)
{
    // Stored before the early return, so that even a key with no codes updates what IsAltHeld,
    // IsControlHeld and later text events see.
    m_Modifiers = key.keysym.mod;
    const int scanCode = ScanCodeFromSdl(key.keysym.scancode);
    const int virtualKey = VirtualKeyFromSdl(key.keysym.scancode, key.keysym.sym, (m_Modifiers & KMOD_NUM) != 0);
    if (scanCode == 0 && virtualKey == 0)
        return;

    const bool down = key.type == SDL_KEYDOWN;
    const bool system = IsSystemKey(virtualKey, IsAltHeld(), IsControlHeld());
    Message message = MakeMessage(down ? (system ? MessageKind::SysKeyDown : MessageKind::KeyDown)
                                       : (system ? MessageKind::SysKeyUp : MessageKind::KeyUp));
    message.virtualKey = virtualKey;
    message.scanCode = scanCode;
    message.repeat = down && key.repeat != 0;
    out.push_back(message);

    if (down) {
        // Text input leaves out the control codes, so they are typed here, as the keyboard layouts type them.
        const int code = ControlCodeForKey(virtualKey, IsControlHeld(), IsAltHeld());
        // The character directly follows its key-down record: Ctrl+C gives KeyDown, then Char with
        // code 3. Auto-repeated key-downs type it again.
        if (code != 0) {
            Message typed = MakeMessage(system ? MessageKind::SysChar : MessageKind::Char);
            typed.character = code;
            out.push_back(typed);
        }
    } else if (virtualKey == vk::Apps) {
        // The menu key asks for the context menu as it is let go.
        out.push_back(MakeMessage(MessageKind::ContextMenu));
    }
}

void SdlEventTranslator::TranslateText(const SDL_TextInputEvent& text, std::deque<Message>& out) const
{
    const MessageKind kind = (IsAltHeld() && !IsControlHeld()) ? MessageKind::SysChar : MessageKind::Char;
    for (const char byte : TypedBytesFromUtf8(text.text)) {
        Message typed = MakeMessage(kind);
        // The cast keeps bytes from 0x80 up positive; where char is signed, 0xE9 would otherwise
        // be read as -23.
        typed.character = static_cast<unsigned char>(byte);
        out.push_back(typed);
    }
}

void SdlEventTranslator::TranslateMotion(const SDL_MouseMotionEvent& motion, std::deque<Message>& out)
{
    m_MouseX = motion.x;
    m_MouseY = motion.y;
    // A motion event carries the whole button state, so the mask is replaced, not adjusted bit by
    // bit.
    m_Buttons = ButtonBitsFromSdlState(motion.state);
    Message message = MakeMessage(MessageKind::MouseMove);
    message.x = m_MouseX;
    message.y = m_MouseY;
    message.buttons = m_Buttons;
    out.push_back(message);
}

void SdlEventTranslator::TranslateButton(const SDL_MouseButtonEvent& press, std::deque<Message>& out)
{
    const int button = ButtonIndexFromSdl(press.button);
    if (button < 0)
        return;
    // Relies on the kButton* bits following the order of ButtonIndexFromSdl: middle is index 2, so
    // its bit is 4.
    const uint32_t bit = 1u << button;
    const bool down = press.type == SDL_MOUSEBUTTONDOWN;
    // Changed before the record is built, so a press record includes its own button and a release
    // record does not.
    m_Buttons = down ? (m_Buttons | bit) : (m_Buttons & ~bit);
    m_MouseX = press.x;
    m_MouseY = press.y;

    // Every second click of a run is the double click; the one after it starts a new pair, as the system's
    // double-click messages come.
    MessageKind kind = MessageKind::ButtonUp;
    // Four quick clicks give ButtonDown, ButtonDoubleClick, ButtonDown, ButtonDoubleClick.
    if (down)
        kind = (press.clicks >= 2 && press.clicks % 2 == 0) ? MessageKind::ButtonDoubleClick : MessageKind::ButtonDown;
    Message message = MakeMessage(kind);
    message.button = button;
    message.x = m_MouseX;
    message.y = m_MouseY;
    message.buttons = m_Buttons;
    out.push_back(message);
}

void SdlEventTranslator::TranslateWheel(const SDL_MouseWheelEvent& wheel, std::deque<Message>& out) const
{
#if SDL_VERSION_ATLEAST(2, 0, 18)
    // Fractions of a notch survive the scaling: 0.25 gives 30. Each event is rounded on its own
    // and no remainder is carried over.
    int delta = static_cast<int>(std::lrint(static_cast<double>(wheel.preciseY) * kWheelDeltaPerNotch));
#else
    int delta = wheel.y * kWheelDeltaPerNotch;
#endif
    // SDL reverses the values of a flipped wheel, so negating them restores the plain direction.
    if (wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
        delta = -delta;
    // A purely horizontal scroll ends here, as does a movement that rounds to 0.
    if (delta == 0)
        return;
    Message message = MakeMessage(MessageKind::Wheel);
    message.wheelDelta = delta;
#if SDL_VERSION_ATLEAST(2, 26, 0)
    message.x = wheel.mouseX;
    message.y = wheel.mouseY;
#else
    message.x = m_MouseX;
    message.y = m_MouseY;
#endif
    message.buttons = m_Buttons;
    out.push_back(message);
}

Message SdlEventTranslator::MakeSizeMessage() const
{
    Message message = MakeMessage(MessageKind::Size);
    // A minimised record leaves x and y at the Message defaults. The stored client size is kept,
    // so the record for a later restore carries it again.
    if (!m_Minimised) {
        message.x = m_ClientWidth;
        message.y = m_ClientHeight;
    }
    message.minimised = m_Minimised;
    return message;
}

void SdlEventTranslator::TranslateWindowEvent(const SDL_WindowEvent& window, std::deque<Message>& out)
{
    switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST: {
        Message message = MakeMessage(MessageKind::Activate);
        message.activeState = window.event == SDL_WINDOWEVENT_FOCUS_GAINED ? 1 : 0;
        // This is the state as of the events so far: a focus loss that comes ahead of its
        // MINIMIZED event is still marked as not minimised.
        message.minimised = m_Minimised;
        out.push_back(message);
        break;
    }
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        // Restoring and maximising both clear the flag. It has to be set before MakeSizeMessage,
        // which reads it.
        m_Minimised = window.event == SDL_WINDOWEVENT_MINIMIZED;
        out.push_back(MakeSizeMessage());
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // SDL sends SIZE_CHANGED for the program's own changes as well as the user's. RESIZED
        // falls to the default case, so a user's resize is not reported twice.
        NoteClientSize(window.data1, window.data2);
        out.push_back(MakeSizeMessage());
        break;
    case SDL_WINDOWEVENT_MOVED: {
        Message message = MakeMessage(MessageKind::Move);
        message.x = window.data1;
        message.y = window.data2;
        message.minimised = m_Minimised;
        out.push_back(message);
        break;
    }
    case SDL_WINDOWEVENT_LEAVE: out.push_back(MakeMessage(MessageKind::MouseLeave)); break;
    case SDL_WINDOWEVENT_CLOSE: out.push_back(MakeMessage(MessageKind::Close)); break;
    case SDL_WINDOWEVENT_EXPOSED: out.push_back(MakeMessage(MessageKind::Paint)); break;
    default: break;
    }
}

} // namespace platform
