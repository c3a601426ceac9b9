// How a sequence comes from its files: the cache when it is current, else a build from the source images that
// writes a new cache.

#include "graphics/frames/sequences/Sequence.h"

#include "core/archives/ArchiveRegistry.h"
#include "core/files/DataPath.h"
#include "core/files/EnumerateFiles.h"
#include "core/files/EnumerateFilesCallback.h"
#include "core/files/File.h"
#include "core/files/FileEnumSpec.h"
#include "core/files/MemFileBuf.h"
#include "core/files/PathRoutines.h"
#include "core/memory/CompressedBlock.h"
#include "core/services/DataProblemReports.h"
#include "core/services/SystemEvents.h"
#include "core/strings/JString.h"
#include "core/system/FatalReport.h"
#include "core/system/StartupStatusText.h"
#include "core/system/SystemServices.h"
#include "object/forms/ObjectFile.h"
#include "object/streams/CurrentObjectFileNameScope.h"
#include "object/streams/ObjectStream.h"
#include "graphics/blit/BlitNormal.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/filters/FilterRemoveDeadAlpha.h"
#include "graphics/frames/filters/FrameFilter.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/FrameSettings.h"
#include "graphics/frames/images/FrameImageIO.h"
#include "graphics/frames/sequences/SequenceFrameInfoList.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

CJString FormatText(const char* format, const char* first, const char* second = "")
{
    CJString text;
    text.Format(format, first, second);
    return text;
}

// The extensions of the image formats frames are read from, each with its ".", in the formats' order.
const std::vector<const char*>& GetSequenceImageExtensions()
{
    static const std::vector<const char*> extensions = [] {
        std::vector<const char*> found;
        for (const char* candidate : {".TGA", ".PNG", ".RLA", ".JPG"}) {
            const std::unique_ptr<CFrameImageIO> format(FindImageIOByExtension(candidate));
            if (format)
                found.push_back(candidate);
        }
        return found;
    }();
    return extensions;
}

// The image at the path without its extension, through the chain; false when no image of the name reads.
bool LoadSequenceImage(const CJString& path, CFrame& frame, CFrameFilter& chain)
{
    CJString folder;
    CJString name;
    path.SplitPath(&folder, &name);
    if (folder.IsNotEmpty())
        folder += "/";
    const std::unique_ptr<CFrameImageIO> format(FindSourceImage(folder.GetText(), name.GetText(), 0));
    return format && format->Load(frame, &chain, 0);
}

// Empty when the folder or the name would lead outside the data folder: the file is written when it is missing.
CJString GetPropertiesPath(const char* folder, const char* name, bool singleFile)
{
    if (!IsContainedPath(folder, true) || !IsContainedPath(name, false))
        return CJString();
    return FormatText(singleFile ? "%s/%s.txt" : "%s/-%s/Properties.txt", folder, name);
}

// The names a listing finds, each once (without case), in a list that grows as far as the folder holds names.
class CImageNameCollector : public CEnumerateFilesCallback {
public:
    int GetResult() override { return static_cast<int>(m_Names.size()); }
    void AddFile(const char* name, const CFileInformation&) override { m_Names.emplace_back(name); }
    bool Contains(const char* name) override
    {
        return std::any_of(m_Names.begin(), m_Names.end(),
                           [name](const CJString& held) { return held.CompareNoCase(name) == 0; });
    }

    std::vector<CJString> m_Names;
};

[[noreturn]] void ReportSequenceFailure(const char* format, const CJString& cachePath)
{
    ExitWithFatalError("Fatal Error loading a sequence", FormatText(format, cachePath.GetText()));
}

// The sorted paths (without extension) of the images a sequence is built from; empty when there are none.
std::vector<CJString> CollectImageNames(const char* folder, const char* name, bool singleFile,
                                        const CJString& cachePath)
{
    std::vector<CJString> names;
    if (singleFile) {
        for (const char* extension : GetSequenceImageExtensions()) {
            CJString path;
            path.Format("%s/-%s%s", folder, name, extension);
            if (CanOpenFile(path.GetText(), 0))
                names.push_back(FormatText("%s/-%s", folder, name));
        }
        if (names.empty())
            ReportSequenceFailure(
                "Sequence \"%s\" could not be loaded as a single file because no image files could be found",
                cachePath);
        if (names.size() > 1)
            ReportSequenceFailure("Sequence \"%s\" could not be loaded because multiple files with different "
                                  "extensions have the same name",
                                  cachePath);
        return names;
    }

    const CJString sequenceFolder = FormatText("%s/-%s/", folder, name);
    CFileEnumSpec request;
    request.SetFolder(sequenceFolder.GetText());
    for (const char* extension : GetSequenceImageExtensions())
        request.AddExtension(extension + 1);
    request.SetFlags(CFileEnumSpec::kThisFolderOnly);
    request.m_NamesOnly = true;
    CImageNameCollector collector;
    EnumerateFiles(collector, request, 0);
    for (CJString& file : collector.m_Names) {
        const CJString plain = file.GetEightBitForm();
        const char* const dot = std::strrchr(plain.GetText(), '.');
        const int length = dot ? static_cast<int>(dot - plain.GetText()) : plain.GetLength();
        CJString path;
        path.Format("%s/-%s/%.*s", folder, name, length, plain.GetText());
        names.push_back(path);
    }
    std::sort(names.begin(), names.end(), [](const CJString& a, const CJString& b) { return a.CompareNoCase(b) < 0; });
    // Images of one name in two formats are one frame; reading it reports the clash.
    names.erase(std::unique(names.begin(), names.end(),
                            [](const CJString& a, const CJString& b) { return a.CompareNoCase(b) == 0; }),
                names.end());
    return names;
}

// A cache lays its frames side by side in its strip, so together they cover no more of the strip than it has. Records
// that ask for more (a damaged cache of a few kilobytes asked for the whole strip 20,000 times) would copy the strip
// out again for each; the cache is not read then.
bool RecordsFitTheStrip(const CSequenceFrameInfoList& list, const CFrame& strip)
{
    CRect stripRect;
    strip.GetRect(stripRect);
    const uint64_t stripArea =
        static_cast<uint64_t>(stripRect.GetWidth()) * static_cast<uint64_t>(stripRect.GetHeight());
    uint64_t covered = 0;
    for (int32_t i = 0; i < list.GetInfoCount(); ++i) {
        const CFrameInfo* const info = list.GetInfo(i);
        CRect inside;
        if (!info || !inside.Intersect(CRect{info->m_Left, info->m_Top, info->m_Right, info->m_Bottom}, stripRect))
            continue;
        covered += static_cast<uint64_t>(inside.GetWidth()) * static_cast<uint64_t>(inside.GetHeight());
        if (covered > stripArea)
            return false;
    }
    return true;
}

} // namespace

CFrameFilter& GetDefaultSequenceFilter()
{
    static CFrameFilter chain;
    while (CFrameFilter* const node = chain.GetNext())
        chain.Remove(node->GetKind());
    for (int32_t request : {3, 6, 7, 11, 8})
        chain.Add(request);
    return chain;
}

CFrameFilter& CSequence::MakeLoadFilter(CFrameFilter* filter)
{
    CFrameFilter& chain = filter ? *filter : GetDefaultSequenceFilter();
    if (m_Flags & SequenceDoDither) {
        chain.Remove(kFilterChangeBitDepth);
        chain.Add(kRequestDitheredBitDepth);
    }
    if (m_Flags & SequenceUse8BitAlpha) {
        chain.Remove(kFilterRLEColor0);
        chain.Add(9);
        // Eight-bit alpha keeps fainter pixels: only alpha below 3 counts as none.
        if (chain.Has(kFilterRemoveDeadAlpha)) {
            chain.Remove(kFilterRemoveDeadAlpha);
            chain.Insert(std::make_unique<CFilterRemoveDeadAlpha>(3));
        }
    }
    if (!(m_Flags & SequenceRunLengthEncode))
        chain.Remove(kFilterRLEColor0);
    if (m_Flags & SequenceCenterHotSpot)
        chain.Add(2);
    if (!(m_Flags & SequenceBlendedWithBlack))
        chain.Remove(kFilterRemoveBlackBlending);
    const CBlitTypeList& blitTypes = GetBlitTypeList();
    if (m_BlitTypeIndex >= 0 && m_BlitTypeIndex == blitTypes.Find("Blend Black Bias", -1)) {
        chain.Remove(kFilterRemoveBlackBlending);
        chain.Add(4);
    }
    if (m_BlitTypeIndex >= 0 && m_BlitTypeIndex == blitTypes.Find("Blend Amplify Light", -1)) {
        chain.Remove(kFilterRemoveBlackBlending);
        chain.Add(5);
    }
    if (!(m_Flags & SequenceCropColor0))
        chain.Remove(kFilterCropColor0);
    return chain;
}

CJString GetSequenceCachePath(const char* folder, const char* name)
{
    if (!IsContainedPath(folder, true) || !IsContainedPath(name, false))
        return CJString();
    CJString path(GetCacheFolderName());
    path.AppendPathComponent(folder);
    // AppendPathComponent adds the "/" only where the folder does not end in one already.
    path.AppendPathComponent(CJString(name, ".Sequence").GetText());
    return path;
}

bool IsSequenceCacheStale(const char* folder, const char* name, bool singleFile)
{
    const CJString cachePath = GetSequenceCachePath(folder, name);
    for (const char* extension : GetSequenceImageExtensions()) {
        CJString pattern;
        pattern.Format(singleFile ? "%s/-%s%s" : "%s/-%s/*%s", folder, name, extension);
        if (IsNewer(pattern.GetText(), 0, cachePath.GetText(), 0))
            return true;
    }
    if (IsNewer(GetPropertiesPath(folder, name, singleFile).GetText(), 0, cachePath.GetText(), 0))
        return true;
    return GetDefaultBitDepth() == 8 && IsNewer("Cache/Palettes/GamePalette.pal", 0, cachePath.GetText(), 0);
}

std::vector<int32_t> SelectSkippedFrames(int32_t imageCount, uint32_t useEvery, bool alwaysIncludeLast)
{
    std::vector<int32_t> kept;
    if (imageCount <= 0)
        return kept;
    const int64_t step = useEvery ? useEvery : 1;
    for (int64_t k = 0; k * step < imageCount; ++k)
        kept.push_back(static_cast<int32_t>(k * step));
    if (alwaysIncludeLast && kept.back() != imageCount - 1)
        kept.push_back(imageCount - 1);
    return kept;
}

bool CSequence::Load(const char* folder, const char* name, bool singleFile, CFrameFilter* filter)
{
    const CJString cachePath = GetSequenceCachePath(folder, name);
    // A cache inside an archive cannot be rebuilt, so its age does not matter.
    const bool inArchive = ExistsInArchives(cachePath.GetText());
    if (inArchive || !IsSequenceCacheStale(folder, name, singleFile)) {
        if (LoadFromCache(folder, name))
            return true;
    }
    CJString status;
    status.Format("Building sequence \"%s/%s\" from Images", folder, name);
    GetStartupStatusText().Show(status.GetText(), true, 0);
    if (!BuildFromImages(folder, name, filter, singleFile)) {
        if (LoadFromCache(folder, name))
            return true;
        // The sequence stays without frames and draws nothing; whoever runs the game learns which picture is gone.
        CJString text;
        text.Format("The sequence \"%s/%s\" has no picture: its folder \"%s/-%s\" holds no image file and no cache "
                    "of it was built; it draws nothing.",
                    folder, name, folder, name);
        DebugOutput(text.GetText());
        return false;
    }
    return true;
}

bool CSequence::BuildFromImages(const char* folder, const char* name, CFrameFilter* filter, bool singleFile)
{
    const CJString cachePath = GetSequenceCachePath(folder, name);
    if (ExistsInArchives(cachePath.GetText()))
        ReportSequenceFailure("Sequence \"%s\" could not be re-built because it is stored in an archive", cachePath);
    const std::vector<CJString> names = CollectImageNames(folder, name, singleFile, cachePath);
    if (names.empty())
        return false;
    ReadProperties(folder, name, singleFile);
    CFrameFilter& chain = MakeLoadFilter(filter);
    if (CanOpenFile(cachePath.GetText(), 0))
        // One that cannot be deleted is written over by the save below, which reports a failure of its own.
        (void)DeleteDataFile(cachePath.GetText(), 0);

    const std::vector<int32_t> kept =
        SelectSkippedFrames(static_cast<int32_t>(names.size()), m_UseEvery, m_AlwaysIncludeLastFrame);
    Clear();
    m_Frames.reserve(kept.size());
    GetStartupStatusText().Show(" : Seq Frm(?]: ", false, 0);
    const bool wasRunLength = chain.Has(kFilterRLEColor0);
    // With frame compression the depth change and the encoding happen when the cache is read back, so the cache
    // keeps the full picture.
    if (GetFrameCompression()) {
        chain.Remove(kFilterChangeBitDepth);
        chain.Remove(kFilterRLEColor0);
    }
    for (size_t i = 0; i < kept.size(); ++i) {
        CJString number;
        number.Format("%04d", static_cast<int>(i + 1));
        GetStartupStatusText().Show(number.GetText(), false, 0);
        auto frame = std::make_unique<CFrame>();
        const CJString& image = names[static_cast<size_t>(kept[i])];
        if (!LoadSequenceImage(image, *frame, chain)) {
            frame.reset();
            CJString text;
            text.Format("The picture \"%s\" of the sequence \"%s/%s\" could not be read; its frame draws nothing.",
                        image.GetText(), folder, name);
            DebugOutput(text.GetText());
        }
        m_Frames.push_back(std::move(frame));
        m_Count = static_cast<uint32_t>(m_Frames.size());
    }
    ApplyImageOffset();
    if (!m_Frames.empty() &&
        SaveToCache(folder, name, m_JpegQuality, (m_Flags & SequenceLossLess2) != 0, wasRunLength)) {
        // From here on the frames are the ones the cache gives, as every later start sees them. Should the new
        // cache not read back, the frames just built stay.
        CSequence readBack;
        if (readBack.LoadFromCache(folder, name)) {
            m_Frames.swap(readBack.m_Frames);
            m_Count = static_cast<uint32_t>(m_Frames.size());
            ComputeBounds();
        }
    }
    ProcessSystemEvents();
    return true;
}

void CSequence::ReadProperties(const char* folder, const char* name, bool singleFile)
{
    const CJString path = GetPropertiesPath(folder, name, singleFile);
    // A sequence named outside the data folder has no properties file of its own to read or to make.
    if (path.IsEmpty()) {
        ResetToDefaults();
        return;
    }
    CObjectStream stream;
    if (stream.Open(path.GetText(), kOpenRead, true)) {
        const CCurrentObjectFileNameScope fileName(path);
        const CSequenceLoadingScope loading;
        CJString classLine;
        // An empty file leaves the class line empty, and the read below keeps the defaults.
        (void)stream.ReadLine(classLine);
        classLine.TrimLeft();
        classLine.TrimRight();
        BeforeRead();
        ResetToDefaults();
        // A stand-alone frame's properties file reads as a sequence whose hot spot is not centred.
        if (classLine.CompareNoCase("CStandAloneFrame") == 0)
            m_Flags &= ~SequenceCenterHotSpot;
        if (ReadAsciiNoReset(stream, false))
            AfterRead(nullptr);
        stream.CloseAfterReading();
        return;
    }
    ResetToDefaults();
    CObjectStream written;
    if (!written.Open(path.GetText(), kOpenCreate | kOpenWrite, true)) {
        CJString text;
        text.Format("The sequence \"%s/%s\" has no Properties.txt or it is unreadable and one cannot be "
                    "created!\nIt has most likely been zipped without first being tested in the game.\nUnzip it "
                    "and test it, then zip it back up.  Or delete the properties.txt and let the game build a new "
                    "one.",
                    folder, name);
        ExitWithFatalError("Can't Read Or Save Properties", text);
    }
    WriteAscii(written, true);
    // The sequence goes on with its defaults either way, and a file that was not kept is made again next time.
    if (!written.Close()) {
        CJString text;
        text.Format("The sequence \"%s/%s\" had no Properties.txt, and the new one could not be saved", folder, name);
        ReportSaveFailure(text);
    }
}

bool CSequence::SaveToCache(const char* folder, const char* name, uint32_t jpegQuality, bool lossless,
                            bool wasRunLength)
{
    const CJString path = GetSequenceCachePath(folder, name);
    // The whole cache is made in memory first: a part that cannot be made leaves no half-written file behind.
    CObjectStream memory;
    if (!memory.OpenMemory(std::make_unique<CMemFileBuf>(), kOpenCreate | kOpenWrite, true))
        return false;
    WriteSequenceCache(memory, jpegQuality, lossless, wasRunLength);
    if (memory.HasFailed())
        return false;
    CFile target;
    if (!target.Open(path.GetText(), kOpenCreate | kOpenWrite | kOpenMakeFolders))
        return false;
    // A write that came up short fails the close, which keeps whatever file was there.
    const bool copied = memory.CopyTo(target);
    return target.Close() && copied;
}

bool CSequence::LoadFromCache(const char* folder, const char* name)
{
    const CJString path = GetSequenceCachePath(folder, name);
    CObjectStream stream;
    if (!stream.Open(path.GetText(), kOpenRead, true))
        return false;
    const CCurrentObjectFileNameScope fileName(path);
    const bool read = ReadSequenceCache(stream);
    stream.CloseAfterReading();
    return read;
}

void CSequence::WriteSequenceCache(CObjectStream& stream, uint32_t jpegQuality, bool lossless, bool wasRunLength)
{
    CSequenceFrameInfoList list;
    list.m_FramesPerSecond = m_FramesPerSecond;
    list.m_Flags = m_Flags;
    list.m_BlitTypeIndex = m_BlitTypeIndex;
    list.m_WasRLE = wasRunLength;

    int32_t x = 0;
    int32_t tallest = 0;
    for (const std::unique_ptr<CFrame>& frame : m_Frames) {
        if (!frame) {
            list.AddInfo(nullptr);
            continue;
        }
        CRect rect;
        frame->GetRect(rect);
        auto* const info = new CFrameInfo;
        info->m_Left = x;
        info->m_Top = 0;
        info->m_Right = x + rect.GetWidth();
        info->m_Bottom = rect.GetHeight();
        info->m_UpperLeftXOffset = frame->GetLeft();
        info->m_UpperLeftYOffset = frame->GetTop();
        x = info->m_Right;
        tallest = std::max(tallest, info->m_Bottom);
        list.AddInfo(info);
    }

    CObjectStream text;
    // A stream that did not open detaches no bytes, which the check below reports.
    (void)text.OpenMemory(std::make_unique<CMemFileBuf>(), kOpenCreate | kOpenWrite, true);
    WriteAscii(text, true);
    list.WriteAscii(text, true);
    uint32_t size = 0;
    std::unique_ptr<CFileBuf> buffer = text.DetachBuffer();
    const std::unique_ptr<uint8_t[]> bytes = buffer ? buffer->DetachData(&size) : nullptr;
    if (!bytes || !CFile::WriteCompressedBlock(stream, bytes.get(), size, 9)) {
        stream.SetErrorText(CJString("The sequence cache could not be compressed"));
        return;
    }

    if (x == 0 || tallest == 0)
        return;
    CFrame strip;
    if (strip.Create(x, tallest, 32) == 0) {
        stream.SetErrorText(CJString("The sequence's frames are too wide together for one cache strip"));
        return;
    }
    CBlitType& normal = GetBlitNormal();
    for (size_t i = 0; i < m_Frames.size(); ++i) {
        const CFrameInfo* const info = list.GetInfo(static_cast<int32_t>(i));
        if (info && m_Frames[i])
            strip.BlitAt(*m_Frames[i], info->m_Left - info->m_UpperLeftXOffset, -info->m_UpperLeftYOffset, normal);
    }
    if (!strip.WriteCacheData(stream, static_cast<int32_t>(jpegQuality), lossless))
        stream.SetErrorText(CJString("The sequence cache strip could not be written"));
}

bool CSequence::ReadSequenceCache(CObjectStream& stream)
{
    const CSequenceLoadingScope loading;
    Clear();
    uint32_t size = 0;
    std::unique_ptr<uint8_t[]> block = ReadZlibBlock(stream, size);
    if (!block)
        return false;
    CObjectStream text;
    if (!text.OpenMemory(std::make_unique<CMemFileBuf>(std::move(block), size), kOpenRead, true))
        return false;
    text.SetQuiet(true);
    if (!ReadAscii(text) || text.HasFailed())
        return false;
    const std::unique_ptr<CObject> read(ReadObjectFromStream(text));
    if (!read || !read->IsKindOf(CSequenceFrameInfoList::SGetClassInfo()))
        return false;
    const auto& list = static_cast<const CSequenceFrameInfoList&>(*read);
    const int32_t infoCount = list.GetInfoCount();

    CFrame strip;
    const bool hasStrip = infoCount > 0 && strip.ReadCacheData(stream);
    if (hasStrip && !RecordsFitTheStrip(list, strip))
        return false;
    if (hasStrip) {
        for (int32_t i = 0; i < infoCount; ++i) {
            const CFrameInfo* const info = list.GetInfo(i);
            if (!info) {
                AddFrame(nullptr);
                continue;
            }
            auto* const frame = new CFrame;
            // A rectangle reaching outside the strip (a damaged file) copies only the part that lies inside, so
            // no record can make a frame larger than the strip the file holds.
            const CRect rect{info->m_Left, info->m_Top, info->m_Right, info->m_Bottom};
            CRect stripRect;
            strip.GetRect(stripRect);
            CRect inside;
            // A sequence of one picture is the whole strip: the frame takes the strip's pixels instead of a copy.
            const bool wholeStrip = rect.m_Left == stripRect.m_Left && rect.m_Top == stripRect.m_Top &&
                                    rect.m_Right == stripRect.m_Right && rect.m_Bottom == stripRect.m_Bottom;
            if (infoCount == 1 && wholeStrip)
                frame->TakeStorage(strip);
            else if (inside.Intersect(rect, stripRect))
                frame->CopyFrom(strip, inside);
            CFrameFilter chain;
            chain.Add((m_Flags & SequenceDoDither) ? 12 : 11);
            if (list.m_WasRLE)
                chain.Add(8);
            // A rule that does not fit this picture answers false and leaves it as it was.
            (void)chain.ApplyAll(*frame);
            frame->SetCornerOffset(info->m_UpperLeftXOffset, info->m_UpperLeftYOffset);
            AddFrame(frame);
        }
    } else {
        for (int32_t i = 0; i < infoCount; ++i)
            AddFrame(nullptr);
    }
    return true;
}
