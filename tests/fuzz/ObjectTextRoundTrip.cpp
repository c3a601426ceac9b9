/*
 * Writes an object as text in memory, and proves that text stable by reading it into a second
 * object and writing that one as well.
 */
#include "ObjectTextRoundTrip.h"

#include "object/classes/Object.h"
#include "object/forms/ObjectFile.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

std::string WriteObjectTextOf(CObject& object)
{
    uint32_t size = 0;
    const std::unique_ptr<uint8_t[]> bytes = object.WriteToMemory(size);
    // Built from the size, so the bytes need no terminator.
    return std::string(reinterpret_cast<const char*>(bytes.get()), size);
}

std::string RequireTextReadsBack(CObject& object)
{
    const std::string written = WriteObjectTextOf(object);
    const std::unique_ptr<CObject> again(ReadObjectFromMemory(written.data(), static_cast<uint32_t>(written.size())));
    if (!again || WriteObjectTextOf(*again) != written)
        std::abort();
    return written;
}
