#include "platform/window/sdl/SdlMessageBox.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace platform {
namespace {

struct ButtonChoice {
    MessageBoxAnswer answer;
    const char* label;
};

std::vector<ButtonChoice> ChoicesOf(MessageBoxButtons buttons)
{
    switch (buttons) {
    case MessageBoxButtons::Ok: return {{MessageBoxAnswer::Ok, "OK"}};
    case MessageBoxButtons::OkCancel: return {{MessageBoxAnswer::Ok, "OK"}, {MessageBoxAnswer::Cancel, "Cancel"}};
    case MessageBoxButtons::YesNo: return {{MessageBoxAnswer::Yes, "Yes"}, {MessageBoxAnswer::No, "No"}};
    case MessageBoxButtons::YesNoCancel:
        return {{MessageBoxAnswer::Yes, "Yes"}, {MessageBoxAnswer::No, "No"}, {MessageBoxAnswer::Cancel, "Cancel"}};
    }
    return {{MessageBoxAnswer::Ok, "OK"}};
}

// Closing the dialog without a button answers as Escape would: Cancel where there is one, else the last button.
MessageBoxAnswer EscapeAnswerOf(const std::vector<ButtonChoice>& choices)
{
    for (const ButtonChoice& choice : choices)
        if (choice.answer == MessageBoxAnswer::Cancel)
            return choice.answer;
    return choices.back().answer;
}

} // namespace

std::string WrapMessageBoxText(const std::string& text, size_t columns)
{
    std::string wrapped;
    size_t lineStart = 0;
    while (lineStart <= text.size()) {
        const size_t lineEnd = std::min(text.find('\n', lineStart), text.size());
        size_t at = lineStart;
        while (lineEnd - at > columns) {
            const size_t blank = text.rfind(' ', at + columns);
            size_t cut = (blank != std::string::npos && blank > at) ? blank : at + columns;
            size_t end = cut;
            while (end > at && text[end - 1] == ' ')
                --end;
            // Only blanks before the break (an indented line's first word is too long): the word is cut instead.
            if (end == at)
                end = cut = at + columns;
            wrapped.append(text, at, end - at);
            wrapped += '\n';
            at = cut;
            while (at < lineEnd && text[at] == ' ')
                ++at;
        }
        wrapped.append(text, at, lineEnd - at);
        if (lineEnd == text.size())
            break;
        wrapped += '\n';
        lineStart = lineEnd + 1;
    }
    return wrapped;
}

bool ShowSdlMessageBox(const std::string& caption, const std::string& text, MessageBoxButtons buttons, void* owner,
                       MessageBoxAnswer& answer)
{
    const std::vector<ButtonChoice> choices = ChoicesOf(buttons);
    std::vector<SDL_MessageBoxButtonData> buttonData;
    for (size_t i = 0; i < choices.size(); ++i) {
        SDL_MessageBoxButtonData data{};
        data.buttonid = static_cast<int>(i);
        data.text = choices[i].label;
        if (i == 0)
            data.flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        if (choices[i].answer == EscapeAnswerOf(choices))
            data.flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        buttonData.push_back(data);
    }

    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION;
    box.window = static_cast<SDL_Window*>(owner);
    box.title = caption.c_str();
    const std::string wrapped = WrapMessageBoxText(text, kMessageBoxColumns);
    box.message = wrapped.c_str();
    box.numbuttons = static_cast<int>(buttonData.size());
    box.buttons = buttonData.data();

    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0)
        return false;
    answer = (pressed >= 0 && pressed < static_cast<int>(choices.size())) ? choices[static_cast<size_t>(pressed)].answer
                                                                          : EscapeAnswerOf(choices);
    return true;
}

} // namespace platform
