#pragma once

#include <initializer_list>

class CClassInfo;

// Registers classes that a test program defines for itself, beside the game's own (which the test environment
// registers). A test's source file is linked into its program whole, so a registration that initialises a flag at
// namespace scope there always runs. Answers true.
bool RegisterTestClasses(std::initializer_list<CClassInfo* (*)()> getters);
