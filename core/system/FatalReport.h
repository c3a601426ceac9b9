#pragma once

class CJString;

// Bad data the engine cannot survive: the fatal box with the caption naming the failure, then the end of the
// process with exit code -1 (a failure must never read as success). beforeExit, when given, runs after the box is
// answered and before the end: the shell uses it to set the quit flag and delete the game object, in that order.
[[noreturn]] void ExitWithFatalError(const char* caption, const char* text, void (*beforeExit)() = nullptr);
[[noreturn]] void ExitWithFatalError(const char* caption, const CJString& text);
