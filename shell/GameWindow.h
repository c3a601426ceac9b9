#pragma once

#include <cstdint>

namespace platform {
struct Message;
}

// The window procedure of the game window: every message of the pump arrives here after its input was decoded.
// Answers what the message's sender gets back (1 for handled messages that must not reach the default handling).
long GameWindowProc(const platform::Message& message);

// Ends the game the way the window's quit message does: sounds stop, the game object is deleted, exit code 0.
[[noreturn]] void RunQuitSequence();

// Disk check and the game window; ends the process on failure.
void CreateGameWindow(const void* module);

// Display modes: each falls back to the other once; when both fail the game ends with "Fatal Error!".
void GoFullScreen();
void GoWindowed(int retry);
void ApplyVideoSettings(bool keepDefaultDepth);

// Free bytes on the volume of the path; a failed query answers 200,000,000 so the start-up check passes.
uint64_t GetFreeDiskBytes(const char* path);
