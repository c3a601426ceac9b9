/*
 * Shows the text in its eight-bit form first, because nothing after ExitProcess runs.
 */
#include "object/FatalReport.h"

#include "core/JString.h"
#include "core/SystemServices.h"

#include "platform/system/Process.h"

void ExitWithFatalError(const char* caption, const CJString& text)
{
    ShowFatalError(caption, text.GetEightBitForm().GetText());
    platform::ExitProcess(-1);
}
