#include "core/Application.h"

extern "C" int StartGame(CHostStartupRecord*)
{
    return 0;
}
