#pragma once

#include <string>

// A file or folder of the source tree by its path from the tree's root ("data/Resources", "tests/fixtures/..."):
// the sample content, the fixtures and the fuzz seeds the tests read. The root is found when the program runs,
// never compiled in, so that no object file of a test carries the folder of the checkout it was built in and a
// second checkout of the same commit takes every object from the compiler cache.
std::string SourcePath(const std::string& relative);
