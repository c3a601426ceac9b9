// The library's one export: the composition root. It registers every reflected class, binds every service the floors
// of the engine call up through, then hands the process to the shell's start-up sequence with the game's start.
#include "core/system/HostStartupRecord.h"
#include "shell/Application.h"
#include "game/framework/StartTheGame.h"
#include "game/progression/profiles/Stats.h"
#include "host/start/AllClasses.h"
#include "host/start/ServiceBindings.h"

extern "C" int StartGame(CHostStartupRecord* record)
{
    RegisterAllClasses();
    BindServices();
    return RunGame(record, StartTheGame, CStats::kFileName);
}
