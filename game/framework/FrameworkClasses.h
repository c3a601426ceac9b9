#pragma once

// Registers every reflected class of the game framework (sprites, AI, plug-ins, scripting, playfields), with the
// dynamic properties that object files name and the object editor's translators, so that data finds them by name
// whichever object files the program links. Registering twice changes nothing.
void RegisterFrameworkClasses();
