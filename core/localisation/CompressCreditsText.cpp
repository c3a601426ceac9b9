#include "core/localisation/CompressCreditsText.h"

#include "core/files/File.h"
#include "core/files/FileOpenFlags.h"
#include "core/files/MemFileBuf.h"
#include "core/system/FatalReport.h"

#include <memory>

namespace {

const char* const kCreditsSource = "-Credits.txt";
const char* const kCreditsCache = "Cache/Credits.bin";

} // namespace

bool CompressCreditsText()
{
    CFile source;
    std::unique_ptr<CMemFileBuf> text;
    if (source.Open(kCreditsSource, kOpenRead))
        text = LoadWholeFile(source);
    // A short read would cache a cut text as if it were whole.
    if (!text || text->GetSize() != source.GetSize())
        ExitWithFatalError("Couldn't load uncompressed file.", "NO FILE");
    source.CloseAfterReading();

    CFile cache;
    if (!cache.Open(kCreditsCache, kOpenWrite | kOpenCreate | kOpenCompressed | kOpenMakeFolders))
        return false;
    const uint32_t size = text->GetSize();
    const bool copied = cache.Write(text->GetData(), size) == size;
    // The block reaches the disk at the close, which reports whether it did.
    return cache.Close() && copied;
}
