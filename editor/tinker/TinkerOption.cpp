/*
 * Keeps the process-wide list of tinker options, which constructors join and destructors leave.
 */
#include "editor/tinker/TinkerOption.h"

#include <algorithm>

namespace {

std::vector<CTinkerOption*>& TinkerList()
{
    // Built on first use, so options in other source files can register whatever the order of
    // static initialisation.
    static std::vector<CTinkerOption*> options;
    return options;
}

} // namespace

CTinkerOption::CTinkerOption()
{
    TinkerList().push_back(this);
}

CTinkerOption::~CTinkerOption()
{
    std::vector<CTinkerOption*>& options = TinkerList();
    options.erase(std::remove(options.begin(), options.end(), this), options.end());
}

const std::vector<CTinkerOption*>& GetTinkerOptions()
{
    return TinkerList();
}
