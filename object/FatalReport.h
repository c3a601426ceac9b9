#pragma once

class CJString;

// Bad data the object model cannot survive: the fatal box with the caption naming the failure, then the end of the
// process with exit code -1.
[[noreturn]] void ExitWithFatalError(const char* caption, const CJString& text);
