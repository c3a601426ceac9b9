// The game's executable: hands the library its start-up record and lets it own the process from there.
#include "core/system/HostStartupRecord.h"

#include <cstdio>

int main()
{
    CHostStartupRecord record = {"Tatterly", nullptr, nullptr};
    const int result = StartGame(&record);
    // StartGame returns only when the game could not start: -1 for a second instance, 0 for an unwritable folder.
    // Either way the start failed, so the process says so.
    std::fprintf(stderr, "tatterly: the game did not start (%d)\n", result);
    return 1;
}
