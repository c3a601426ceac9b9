#pragma once

class CJString;

// Bad data the engine cannot survive: the fatal box with the caption naming the failure, then the end of the
// process with exit code -1 (a failure must never read as success).
[[noreturn]] void ExitWithFatalError(const char* caption, const char* text);
[[noreturn]] void ExitWithFatalError(const char* caption, const CJString& text);
