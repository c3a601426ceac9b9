#pragma once

#include "platform/window/Message.h"

#include <string>

// A message record as one short line ("KeyDown 67/46", "ButtonDown 0 5,6 held 1"), so tests compare whole
// sequences of records at a glance.
std::string Describe(const platform::Message& message);
