#include "platform/window/sdl/SdlMessageBox.h"

#include <SDL.h>

#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <unistd.h>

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

// SDL shows its dialog from a child process it forks in SDL_ShowMessageBox (on X11, to keep the dialog's setlocale
// away from the game; on Wayland, to run zenity), and waits for it there. A game killed meanwhile (kill -9, a
// desktop's force quit) would leave that child behind, holding the game's own X connection as well: a frozen copy of
// the game's window and a stale box over whatever runs next, until someone answers it. So the child asks at its
// birth to be killed when its parent goes (a request that zenity's exec keeps).
//
// The death signal is tied to the thread that forked, which is the thread showing the box; that thread waits in
// waitpid until the child ends, so it cannot end first unless the whole process does. The mark of the showing thread
// is thread-local: the child is a copy of that thread and sees it, while a fork by any other thread in the meantime
// does not. It holds the game's process number while the thread shows a box, else 0.
thread_local pid_t t_GameShowingABox = 0;

// In every child of fork (a handler of pthread_atfork): async-signal-safe calls alone.
void DieWithTheGame()
{
    if (t_GameShowingABox == 0)
        return;
    (void)prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The game ended before the request took hold: no signal will come.
    if (getppid() != t_GameShowingABox)
        _exit(1);
}

// Marks the calling thread as showing a box for as long as the mark lives.
class CShowingABox {
public:
    CShowingABox()
    {
        static const int registered = pthread_atfork(nullptr, nullptr, &DieWithTheGame);
        (void)registered;
        t_GameShowingABox = getpid();
    }
    ~CShowingABox() { t_GameShowingABox = 0; }
    CShowingABox(const CShowingABox&) = delete;
    CShowingABox& operator=(const CShowingABox&) = delete;
};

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
    const CShowingABox showing;
    if (SDL_ShowMessageBox(&box, &pressed) != 0)
        return false;
    answer = (pressed >= 0 && pressed < static_cast<int>(choices.size())) ? choices[static_cast<size_t>(pressed)].answer
                                                                          : EscapeAnswerOf(choices);
    return true;
}

} // namespace platform
