#pragma once

#include "platform/window/Message.h"

#include <SDL_events.h>

#include <cstdint>
#include <deque>

// Turns SDL events into the window's message records. It keeps what the records need beyond a single event (the
// modifiers of the last key, the held buttons, the last mouse position, the client size, the minimised state), so
// that the records follow the order of the events rather than the state of the devices when the queue is read.
namespace platform {

class SdlEventTranslator {
public:
    // Appends the records the event gives; events the shell does not read give none.
    void Translate(const SDL_Event& event, std::deque<Message>& out);

    bool IsMinimised() const { return m_Minimised; }
    // The client size that size records carry until the window reports another.
    void NoteClientSize(int width, int height)
    {
        m_ClientWidth = width;
        m_ClientHeight = height;
    }

private:
    void TranslateKey(const SDL_KeyboardEvent& key, std::deque<Message>& out);
    void TranslateText(const SDL_TextInputEvent& text, std::deque<Message>& out) const;
    void TranslateMotion(const SDL_MouseMotionEvent& motion, std::deque<Message>& out);
    void TranslateButton(const SDL_MouseButtonEvent& press, std::deque<Message>& out);
    void TranslateWheel(const SDL_MouseWheelEvent& wheel, std::deque<Message>& out) const;
    void TranslateWindowEvent(const SDL_WindowEvent& window, std::deque<Message>& out);
    Message MakeSizeMessage() const;

    bool IsAltHeld() const;
    bool IsControlHeld() const;

    uint16_t m_Modifiers = 0;   // SDL_Keymod of the latest key event
    uint32_t m_Buttons = 0;     // kButton* bits held
    int m_MouseX = 0, m_MouseY = 0;
    int m_ClientWidth = 0, m_ClientHeight = 0;
    bool m_Minimised = false;
};

} // namespace platform
