/*
 * Holds the process's single hooks object, built on first call.
 */
#include "game/progression/tutorials/TutorialHooks.h"

STutorialHooks& GetTutorialHooks()
{
    static STutorialHooks s_Hooks;
    return s_Hooks;
}
