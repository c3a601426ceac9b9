#pragma once

// Tweak options that the engine reads directly. The editor's tinker options show them as check boxes and keep them
// in the settings; here they are plain process-wide values, so that the floors below the editor can read them.

// "Enable Loading Messages" (category "Debug", default off): whether the start-up status lines are drawn.
bool GetEnableLoadingMessages();
void SetEnableLoadingMessages(bool enable);

// "Draw safe zone rect" (category "Toolkit", default off): whether each present outlines the display's safe zone.
bool GetDrawSafeZoneRect();
void SetDrawSafeZoneRect(bool draw);

// "Skip BlitX DrawPrimitive" (category "Performance", default off): transformed frames are prepared for the screen
// but not drawn, to measure what the drawing costs.
bool GetSkipBlitXDrawPrimitive();
void SetSkipBlitXDrawPrimitive(bool skip);
