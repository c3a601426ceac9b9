/*
 * Converts between objects and their text form entirely in memory, so the tests need no files on
 * disk. ReadText and ReadContent use different loaders; only the second hands back an error text.
 */
#include "TextSupport.h"

#include "core/files/FileOpenFlags.h"
#include "core/files/MemFileBuf.h"
#include "core/strings/JString.h"
#include "object/classes/Object.h"
#include "object/forms/ObjectFile.h"

#include <cstdint>
#include <memory>

std::string WriteText(CObject& object)
{
    uint32_t size = 0;
    const std::unique_ptr<uint8_t[]> bytes = object.WriteToMemory(size);
    // The length comes from the writer, so a zero byte would not cut the text short.
    return std::string(reinterpret_cast<const char*>(bytes.get()), size);
}

CObject* ReadText(const std::string& text)
{
    return ReadObjectFromMemory(text.data(), static_cast<uint32_t>(text.size()));
}

CObject* ReadContent(const std::string& text, std::string* error)
{
    const CMemFileBuf memory(text.data(), static_cast<uint32_t>(text.size()));
    CJString errorText;
    CObject* const object = LoadObjectFromMemoryFile(memory, 0, nullptr, false, true, &errorText);
    // Written on success as well, so text left from an earlier read is replaced.
    if (error)
        *error = errorText.GetText();
    return object;
}
