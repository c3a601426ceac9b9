#pragma once

namespace platform {
struct Message;
}

// The window procedure of the game window: every message of the pump arrives here after its input was decoded.
// Answers what the message's sender gets back (1 for handled messages that must not reach the default handling).
long GameWindowProc(const platform::Message& message);

// Ends the game the way the window's quit message does: sounds stop, the game object is deleted, exit code 0.
[[noreturn]] void RunQuitSequence();
