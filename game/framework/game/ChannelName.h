#pragma once

class CJString;

// The settings file in the working folder that names the distribution channel: key "Channel Name" of section
// "Channel".
constexpr const char* kChannelFileName = ".\\Channel.ini";

// The channel's name as the file gives it, or "Corvane" when the file or the key is missing.
CJString ReadChannelName(const char* file);
// The channel's name, read from the channel file on the first call and kept for the life of the process.
const CJString& GetChannelName();
