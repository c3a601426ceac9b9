#pragma once

// Registers every reflected class of the sound floor (the audio objects), so that data finds them by name whichever
// object files the program links. Registering twice changes nothing.
void RegisterSoundClasses();
