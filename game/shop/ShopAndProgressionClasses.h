#pragma once

// Registers every reflected class of the shop and the progression, the two halves of one library, with the dynamic
// properties that object files name, so that data finds them by name whichever object files the program links.
// Registering twice changes nothing.
void RegisterShopAndProgressionClasses();
