/*
 * Holds the one table of profile hooks and answers through it, testing the hook at each call, so
 * that one set later takes effect from the next call.
 */
#include "game/progression/profiles/ProfileHooks.h"

#include "core/strings/JString.h"
#include "game/framework/game/ChannelName.h"

CProfileHooks& GetProfileHooks()
{
    static CProfileHooks hooks;
    return hooks;
}

CJString GetProfileChannelName()
{
    CJString name;
    if (GetProfileHooks().m_GetChannelName)
        GetProfileHooks().m_GetChannelName(name);
    else
        name = GetChannelName();
    return name;
}

int32_t GetCurrentLevelIndex()
{
    return GetProfileHooks().m_GetCurrentLevelIndex ? GetProfileHooks().m_GetCurrentLevelIndex() : 0;
}

int32_t GetLevelCount()
{
    return GetProfileHooks().m_GetLevelCount ? GetProfileHooks().m_GetLevelCount() : 0;
}

int32_t GetFirstTutorialLevel()
{
    // The fallback is -1 because 0 is a real level index.
    return GetProfileHooks().m_GetFirstTutorialLevel ? GetProfileHooks().m_GetFirstTutorialLevel() : -1;
}
