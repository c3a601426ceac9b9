#pragma once

// Registers every reflected class of the engine and the game, floor by floor from the lowest, with the dynamic
// properties and translators that come with them. The composition root calls it before the shell reads any object;
// every test program calls it too, so tests see the registry the game sees. Registering twice changes nothing.
void RegisterAllClasses();
