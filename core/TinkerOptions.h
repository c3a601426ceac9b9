#pragma once

// Tweak options that the editor shows as check boxes and the engine reads directly. Until the editor exists they
// are plain process-wide values, set by code and tests.

// "Enable Loading Messages" (category "Debug", default off): whether the start-up status lines are drawn.
bool GetEnableLoadingMessages();
void SetEnableLoadingMessages(bool enable);
