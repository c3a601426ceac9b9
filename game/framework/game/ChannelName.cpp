#include "game/framework/game/ChannelName.h"

#include "core/settings/IniSection.h"
#include "core/strings/JString.h"

#include <vector>

CJString ReadChannelName(const char* file)
{
    // Large enough for any name a menu line can show; a longer value is cut, never overrun.
    std::vector<char> buffer(256, '\0');
    const char fallback[] = "Corvane";
    std::copy(fallback, fallback + sizeof fallback, buffer.begin());
    GetIniString(file, "Channel", "Channel Name", buffer.data(), static_cast<unsigned>(buffer.size()));
    return CJString(buffer.data());
}

const CJString& GetChannelName()
{
    static const CJString name = ReadChannelName(kChannelFileName);
    return name;
}
