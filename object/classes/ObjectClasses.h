#pragma once

// Registers every reflected class the object model implements, with the dynamic properties that object files name,
// so that data finds them by name whichever object files the program links. Registering twice changes nothing.
void RegisterObjectClasses();
