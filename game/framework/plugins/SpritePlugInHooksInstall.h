#pragma once

// Gives sprites their plug-in container: installs the hooks through which a sprite creates, starts, updates, draws,
// messages and destroys its "PlugIns" without knowing the plug-in classes. The game's library installs them at
// start-up by itself; a program linked from the static libraries (a test, a tool) calls this once before it makes
// sprites. Calling it again changes nothing.
void InstallSpritePlugInHooks();
