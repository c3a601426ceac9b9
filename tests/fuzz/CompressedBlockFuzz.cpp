/*
 * Expands the input as a zlib block and, if that succeeds, reads the result twice as text lines,
 * once narrow and once wide, ignoring what the lines say.
 */
#include "FuzzTargets.h"

#include "core/files/File.h"
#include "core/files/MemFileBuf.h"
#include "core/memory/CompressedBlock.h"

#include <memory>

int FuzzCompressedBlock(const uint8_t* data, size_t size)
{
    if (size > kCompressedBlockLargestInput)
        return 0;
    CFile file;
    file.AttachBuffer(std::make_unique<CMemFileBuf>(data, static_cast<uint32_t>(size)), kOpenRead);
    uint32_t expanded = 0;
    std::unique_ptr<uint8_t[]> block = ReadZlibBlock(file, expanded);
    if (!block)
        return 0;
    // The expanded bytes as the statistics file is read: text lines, 8-bit or UTF-16.
    CFile text;
    text.AttachBuffer(std::make_unique<CMemFileBuf>(std::move(block), expanded), kOpenRead);
    CJString line;
    while (text.ReadLine(line)) {
    }
    // The first pass ends at the end of the data, so the wide pass needs a rewind.
    text.ReturnTo(0);
    while (text.GetBuffer()->ReadLineWide(line)) {
    }
    return 0;
}
