/*
 * Both overloads share one path: show the error, run the optional callback, end the process. A
 * CJString is first reduced to its 8-bit form.
 */
#include "core/system/FatalReport.h"

#include "core/strings/JString.h"
#include "core/system/SystemServices.h"

#include "platform/system/Process.h"

void ExitWithFatalError(const char* caption, const char* text, void (*beforeExit)())
{
    ShowFatalError(caption, text);
    if (beforeExit)
        beforeExit();
    platform::ExitProcess(-1);
}

void ExitWithFatalError(const char* caption, const CJString& text)
{
    ExitWithFatalError(caption, text.GetEightBitForm().GetText());
}
