/*
 * Keeps one set of hooks for the whole program, built on the first call and handed out by
 * reference, so a hook installed through it is seen by later callers.
 */
#include "game/progression/story/StoryHooks.h"

CStoryHooks& GetStoryHooks()
{
    static CStoryHooks hooks;
    return hooks;
}
