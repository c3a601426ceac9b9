#include "graphics/frames/images/FrameImageIO.h"

#include "core/files/DataPath.h"
#include "core/files/File.h"
#include "core/services/DataProblemReports.h"
#include "core/system/FatalReport.h"
#include "object/classes/ClassInfo.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"
#include "graphics/frames/images/ImageLoadFilters.h"
#include "graphics/frames/images/PNGFileIO.h"
#include "graphics/frames/images/TGAFileIO.h"

#include "platform/system/FileSystem.h"

#include <memory>
#include <new>
#include <vector>

namespace {

// One instance of each format, TGA first: where two files of one name exist, the first format's is the source.
// Made on first use, so that the formats are there whichever file asks first.
std::vector<CFrameImageIO*>& GetFormats()
{
    static CTGAFileIO tga;
    static CPNGFileIO png;
    static std::vector<CFrameImageIO*> formats{&tga, &png};
    return formats;
}

// Every image is read whole into this one block, which grows to the largest file read so far and is reused.
std::vector<uint8_t>& GetFileBuffer()
{
    static std::vector<uint8_t> buffer;
    return buffer;
}

bool ReadWholeFileIntoBuffer(CFile& file, std::vector<uint8_t>& buffer, size_t& size)
{
    const uint32_t length = file.GetSize();
    if (buffer.size() < length) {
        buffer.clear();
        buffer.shrink_to_fit();
        try {
            buffer.resize(length);
        } catch (const std::bad_alloc&) {
            return false;
        }
    }
    size = length;
    return length == 0 || file.Read(buffer.data(), length) == length;
}

// Folder, name and extension joined as they are given; without a folder, the name and extension alone.
CJString JoinImagePath(const char* folder, const char* name, const char* extension)
{
    return folder ? CJString(folder, name, extension) : CJString(name, extension);
}

// An uncompressed image is rewritten compressed where that can be done in place. A file that is itself
// write-protected in a folder the game may write stops the game, as it did for the artists' checked-in images; a
// folder that cannot be written (an installed or shared data folder) is simply read as it is.
enum class RewriteChoice { Rewrite, Skip, WriteProtected };

RewriteChoice ChooseRewrite(const char* path, uint32_t flags)
{
    if (CanWriteFile(path, flags))
        return RewriteChoice::Rewrite;
    const CJString resolved = ResolveDataPath(path, flags | GetImplicitOpenFlags(path, flags));
    CJString folder;
    resolved.SplitPath(&folder, nullptr);
    if (platform::FileExists(resolved.GetText()) && platform::IsFolderWritable(folder.GetText()))
        return RewriteChoice::WriteProtected;
    return RewriteChoice::Skip;
}

void RewriteCompressed(CFrameImageIO& format, const uint8_t* data, size_t size, int32_t depth, uint32_t flags)
{
    const CJString path = format.GetPath();
    switch (ChooseRewrite(path.GetText(), flags)) {
    case RewriteChoice::Skip:
        return;
    case RewriteChoice::WriteProtected: {
        CJString text;
        text.Format("'%s' is an uncompressed TGA and is write protected.", path.GetText());
        text.Append("  The game automatically creates compressed TGAs when it finds uncompressed ones.");
        text.Append("  This TGA was checked into source safe without being run in the game.");
        text.Append("  You need to check it out and re-run the game.");
        ExitWithFatalError("Fatal Error loading a frame", text);
    }
    case RewriteChoice::Rewrite:
        break;
    }
    CFrame uncompressed;
    // The uncompressed file still loads when it cannot be replaced; whoever makes the content hears of it.
    if (format.ReadFromMemory(uncompressed, data, size, path.GetText(), depth) != 0 &&
        !format.Save(uncompressed, path.GetText(), flags))
        ReportSaveFailureOf("the compressed picture", path.GetText());
}

} // namespace

TATTERLY_IMPLEMENT_ABSTRACT_CLASS(CFrameImageIO, CObject, 1.0f, nullptr)

bool CFrameImageIO::Load(CFrame& frame, CFrameFilter* chain, uint32_t flags)
{
    std::vector<uint8_t>& buffer = GetFileBuffer();
    size_t size = 0;
    {
        CFile file;
        if (!file.Open(m_Path.GetText(), flags | kOpenRead))
            return false;
        if (!ReadWholeFileIntoBuffer(file, buffer, size))
            return false;
    }
    frame.RemovePalette();
    const int32_t depth = GetBitDepthOf(buffer.data(), size);
    if (depth != 0 && IsUncompressedFile(m_Path.GetText()))
        RewriteCompressed(*this, buffer.data(), size, depth, flags);
    if (ReadFromMemory(frame, buffer.data(), size, m_Path.GetText(), depth) == 0)
        return false;
    // A rule that does not fit this picture (one on alpha, say, for a picture without) answers false and leaves it.
    (void)ApplyLoadFilters(frame, chain);
    return frame.HasPixels();
}

void RegisterImageIO(CFrameImageIO* format)
{
    if (format)
        GetFormats().push_back(format);
}

CFrameImageIO* FindImageIOByExtension(const char* extension)
{
    if (!extension)
        return nullptr;
    for (CFrameImageIO* const format : GetFormats()) {
        if (CJString(format->GetExtension()).CompareNoCase(extension) == 0)
            return static_cast<CFrameImageIO*>(format->GetClassInfo()->Create(0, 0));
    }
    return nullptr;
}

CFrameImageIO* GetImageIOForFile(const char* folder, const char* name, const char* extension)
{
    CFrameImageIO* const format = FindImageIOByExtension(extension);
    if (format) {
        format->SetPath(JoinImagePath(folder, name, extension).GetText());
    }
    return format;
}

CFrameImageIO* FindSourceImage(const char* folder, const char* name, uint32_t flags)
{
    const std::vector<CFrameImageIO*>& formats = GetFormats();
    for (size_t found = 0; found < formats.size(); ++found) {
        const CJString path = JoinImagePath(folder, name, formats[found]->GetExtension());
        if (!CanOpenFile(path.GetText(), flags))
            continue;
        // The formats before this one were looked for just now and are not there: each look for a missing name
        // reads the folder through (names are found without regard to case), so none is looked for twice.
        for (size_t other = found + 1; other < formats.size(); ++other) {
            const CJString otherPath = JoinImagePath(folder, name, formats[other]->GetExtension());
            if (CanOpenFile(otherPath.GetText(), flags)) {
                CJString text;
                text.Format("\"%s\" has more than one image file of the same name saved in the same directior.  "
                            "The game cannont tell which one you want.  Please delete or more one of them.",
                            path.GetText());
                ExitWithFatalError("Fatal Error loading a frame", text);
            }
        }
        auto* const format = static_cast<CFrameImageIO*>(formats[found]->GetClassInfo()->Create(0, 0));
        format->SetPath(path.GetText());
        return format;
    }
    return nullptr;
}
