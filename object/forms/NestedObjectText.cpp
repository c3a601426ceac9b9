/*
 * Writes an object's text form into whatever file the caller has, directly when that is an object
 * stream and otherwise through a temporary stream in memory.
 */
#include "object/forms/NestedObjectText.h"

#include "core/files/File.h"
#include "core/files/FileBuf.h"
#include "core/files/FileOpenFlags.h"
#include "core/files/MemFileBuf.h"
#include "core/strings/JString.h"
#include "object/classes/Object.h"
#include "object/streams/ObjectStream.h"

#include <utility>

void WriteNestedObjectText(CObject& object, CFile& file)
{
    if (CObjectStream* const stream = dynamic_cast<CObjectStream*>(&file)) {
        object.WriteAscii(*stream, true);
        return;
    }
    const std::unique_ptr<CMemFileBuf> text = WriteObjectToMemoryFile(object);
    // When the memory text cannot be made, nothing is written and the caller is not told.
    if (text)
        file.WriteTextRaw(CJString(reinterpret_cast<const char*>(text->GetData()), static_cast<int>(text->GetSize())));
}

std::unique_ptr<CMemFileBuf> WriteObjectToMemoryFile(CObject& object)
{
    CObjectStream stream;
    if (!stream.OpenMemory(std::make_unique<CMemFileBuf>(), kOpenCreate | kOpenWrite | kOpenRead, true))
        return nullptr;
    object.WriteAscii(stream, true);
    uint32_t size = 0;
    // Ownership passes from the stream to its buffer, then to the bytes and the new memory file,
    // so the result outlives the local stream.
    std::unique_ptr<CFileBuf> buffer = stream.DetachBuffer();
    std::unique_ptr<uint8_t[]> bytes = buffer ? buffer->DetachData(&size) : nullptr;
    return bytes ? std::make_unique<CMemFileBuf>(std::move(bytes), size) : nullptr;
}
