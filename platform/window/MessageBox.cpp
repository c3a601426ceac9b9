#include "platform/window/MessageBox.h"

#include "platform/Platform.h"
#include "platform/window/sdl/SdlMessageBox.h"
#include "platform/window/Window.h"

#include <cstdio>
#include <utility>

namespace platform {
namespace {

MessageBoxAnswerer& InstalledAnswerer()
{
    static MessageBoxAnswerer answerer;
    return answerer;
}

// The first button, as a dialog's Return key would answer.
MessageBoxAnswer DefaultAnswerOf(MessageBoxButtons buttons)
{
    switch (buttons) {
    case MessageBoxButtons::YesNo:
    case MessageBoxButtons::YesNoCancel: return MessageBoxAnswer::Yes;
    case MessageBoxButtons::Ok:
    case MessageBoxButtons::OkCancel: break;
    }
    return MessageBoxAnswer::Ok;
}

} // namespace

MessageBoxAnswer ShowMessageBox(const std::string& caption, const std::string& text, MessageBoxButtons buttons)
{
    MessageBoxAnswer answer = MessageBoxAnswer::Ok;
    if (ShowSystemMessageBox(caption, text, buttons, answer))
        return answer;
    return AnswerUnshownMessageBox(caption, text, buttons);
}

bool ShowSystemMessageBox(const std::string& caption, const std::string& text, MessageBoxButtons buttons,
                          MessageBoxAnswer& answer)
{
    if (IsHeadless())
        return false;
    // SDL places its dialog over the window it is given. The game's window before a style shows it is hidden at 1 x 1
    // in the display's corner, and a dialog centred on that runs off the screen; a minimised one is nowhere to see.
    // Without an owner SDL centres the dialog across the display, its top a third of the way down the room left, with
    // or without a window manager.
    const Window* const window = GetWindowIfBuilt();
    const bool onScreen = window && window->IsShown() && !window->IsMinimised();
    return ShowSdlMessageBox(caption, text, buttons, onScreen ? window->GetNativeHandle() : nullptr, answer);
}

void PrintMessageBox(const std::string& caption, const std::string& text)
{
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    std::fflush(stderr);
}

MessageBoxAnswer AnswerUnshownMessageBox(const std::string& caption, const std::string& text,
                                         MessageBoxButtons buttons)
{
    // Headless, or no display to show a dialog on: the text still reaches whoever reads standard error.
    PrintMessageBox(caption, text);
    if (const MessageBoxAnswerer& answerer = InstalledAnswerer())
        return answerer(caption, text, buttons);
    return DefaultAnswerOf(buttons);
}

MessageBoxAnswerer SetMessageBoxAnswerer(MessageBoxAnswerer answerer)
{
    return std::exchange(InstalledAnswerer(), std::move(answerer));
}

} // namespace platform
