#include "graphics/frames/images/FrameLoad.h"

#include "core/archives/ArchiveRegistry.h"
#include "core/files/DataPath.h"
#include "core/files/File.h"
#include "core/services/DataProblemReports.h"
#include "core/strings/JString.h"
#include "core/system/StartupStatusText.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/Object.h"
#include "object/forms/ObjectFile.h"
#include "graphics/frames/cache/FrameCache.h"
#include "graphics/frames/filters/FilterChangeBitDepth.h"
#include "graphics/frames/filters/FrameFilter.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/FrameSettings.h"
#include "graphics/frames/images/FrameImageIO.h"
#include "graphics/frames/images/ImageLoadFilters.h"

#include <memory>

namespace {

bool GetChainDither(const CFrameFilter& chain)
{
    const auto* const conversion = static_cast<const CFilterChangeBitDepth*>(chain.Find(kFilterChangeBitDepth));
    return conversion && conversion->GetDither();
}

CJString GetPropertyFilePath(const char* folder, const char* name)
{
    CJString path(folder);
    path.Append(name);
    path.Append(".txt");
    return path;
}

// The source image to build from: "-name" wins over "name".
std::unique_ptr<CFrameImageIO> FindFrameSource(const char* folder, const char* name, uint32_t flags)
{
    CJString dashed("-");
    dashed.Append(name);
    if (CFrameImageIO* const source = FindSourceImage(folder, dashed.GetText(), flags))
        return std::unique_ptr<CFrameImageIO>(source);
    return std::unique_ptr<CFrameImageIO>(FindSourceImage(folder, name, flags));
}

// The game shows data problems to the people who make its content; nothing here stops for them.
void ReportCacheProblem(const char* format, const CJString& path)
{
    CJString text;
    text.Format(format, path.GetText());
    ReportDataProblem(text);
}

// Decodes the source through the given chain less its depth change and run-length encoding, which run after the
// cache so that the cache does not depend on the screen's depth, then caches the picture. A lossy cache is read
// back, so that the frame in use is what the next start reads; a lossless one holds these pixels already. A cache
// that cannot be written (a read-only install) or read back leaves the decoded picture in use, not an older cache.
bool BuildFromSource(CFrame& frame, CFrameImageIO& source, const char* folder, const char* name,
                     CFrameFilter& givenChain, uint32_t flags)
{
    CJString status;
    status.Format("Building Frame \"%s\" from Source File", name);
    GetStartupStatusText().Show(status.GetText(), true, 0);

    CFrameFilter localChain;
    CFrameFilter* readingChain = &givenChain;
    bool dither = false;
    bool runLength = false;
    if (GetFrameCompression()) {
        givenChain.CopyInto(localChain);
        localChain.SetTargetBitDepth(givenChain.GetTargetBitDepth());
        dither = GetChainDither(givenChain);
        runLength = givenChain.Has(kFilterRLEColor0);
        localChain.Remove(kFilterChangeBitDepth);
        localChain.Remove(kFilterRLEColor0);
        readingChain = &localChain;
    }
    if (!source.Load(frame, readingChain, flags))
        return false;
    CJString cachePath;
    GetFrameCachePath(folder, name, cachePath);
    CFrame cached;
    bool storedExactly = false;
    if (!frame.SaveCache(folder, name, GetCacheJpegQuality(), GetCacheLossless(), &storedExactly)) {
        ReportCacheProblem("The frame cache \"%s\" could not be written; the frame is used as decoded.", cachePath);
    } else if (storedExactly && frame.GetBitDepth() == 32 && !frame.IsRunLength()) {
        // The cache holds the decoded pixels as they are.
    } else if (!cached.LoadCache(folder, name)) {
        ReportCacheProblem("The frame cache \"%s\" could not be read back; the frame is used as decoded.",
                           cachePath);
    } else {
        frame.TakeStorage(cached);
        frame.SetCornerOffset(cached.GetLeft(), cached.GetTop());
    }
    // A rule that does not fit this picture answers false and leaves it as it was; what counts is the pixels.
    (void)ApplyLoadFilters(readingChain->GetTargetBitDepth(), frame, dither, runLength);
    return frame.HasPixels();
}

} // namespace

CFrameFilter* GetDefaultFrameFilter()
{
    static CFrameFilter chain;
    chain.SetLocked(false);
    while (CFrameFilter* const node = chain.GetNext())
        chain.Remove(node->GetKind());
    BuildDefaultLoadChain(chain);
    return &chain;
}

bool ApplyLoadFilters(int32_t depth, CFrame& frame, bool dither, bool runLength)
{
    CFrameFilter chain;
    chain.Insert(std::make_unique<CFilterChangeBitDepth>(dither, depth == -1 ? GetDefaultBitDepth() : depth));
    if (runLength)
        chain.Add(8);
    return chain.ApplyAll(frame);
}

bool CFrame::Load(const char* folder, const char* name, CFrameFilter* chain, int32_t reserved, uint32_t flags)
{
    (void)reserved;
    RemovePalette();
    FreeStorage();
    CJString cachePath;
    if (!folder || !name || !GetFrameCachePath(folder, name, cachePath))
        return false;
    CFrameFilter& givenChain = chain ? *chain : *GetDefaultFrameFilter();

    // Shipped caches live in archives and are taken without a date check.
    const bool archived = ExistsInArchives(cachePath.GetText());
    std::unique_ptr<CFrameImageIO> source;
    if (!archived) {
        source = FindFrameSource(folder, name, flags);
        const bool stale =
            (source && IsNewer(source->GetPath().GetText(), flags, cachePath.GetText(), 0)) ||
            IsNewer(GetPropertyFilePath(folder, name).GetText(), flags, cachePath.GetText(), 0);
        if (source && (stale || source->AlwaysRebuild()))
            return BuildFromSource(*this, *source, folder, name, givenChain, flags);
    }
    if (LoadCache(folder, name)) {
        // A rule that does not fit this picture answers false and leaves it as it was.
        (void)ApplyLoadFilters(givenChain.GetTargetBitDepth(), *this, GetChainDither(givenChain),
                               givenChain.Has(kFilterRLEColor0));
        return true;
    }
    // A cache that does not read is rebuilt from its source where there is one; it never ends the program.
    if (CanOpenFile(cachePath.GetText(), 0))
        ReportCacheProblem("The frame cache \"%s\" is damaged; the frame is built from its source.", cachePath);
    if (archived)
        source = FindFrameSource(folder, name, flags);
    return source && BuildFromSource(*this, *source, folder, name, givenChain, flags);
}

bool RebuildFrameFromSource(CFrame& frame, const char* folder, const char* name, CFrameFilter* chain, uint32_t flags)
{
    std::unique_ptr<CFrameImageIO> source = folder && name ? FindFrameSource(folder, name, flags) : nullptr;
    if (!source)
        return false;
    frame.RemovePalette();
    frame.FreeStorage();
    return BuildFromSource(frame, *source, folder, name, chain ? *chain : *GetDefaultFrameFilter(), flags);
}

CFrame* LoadFrameFromFolder(const char* folder, const char* name, CFrameFilter* chain, int32_t reserved,
                            uint32_t flags, CClassInfo* classInfo)
{
    const CJString propertyPath = GetPropertyFilePath(folder, name);
    CClassInfo* const frameClass = classInfo ? classInfo : CFrame::SGetClassInfo();
    CObject* object = LoadObjectFromFile(propertyPath.GetText(), flags, false, nullptr, false, false, nullptr);
    if (object && !object->IsKindOf(CFrame::SGetClassInfo())) {
        delete object;
        object = nullptr;
    }
    // A property file that exists but does not read is not written over.
    const bool hadPropertyFile = object != nullptr || CanOpenFile(propertyPath.GetText(), flags);
    if (!object) {
        object = frameClass->Create(0, 0);
        if (!object || !object->IsKindOf(CFrame::SGetClassInfo())) {
            delete object;
            return nullptr;
        }
        object->ResetToDefaults();
    }
    std::unique_ptr<CFrame> frame(static_cast<CFrame*>(object));
    const bool loaded = frame->Load(folder, name, chain, reserved, flags);
    // The options of a new frame are kept beside its image whether or not the image loaded, so they can be edited.
    if (!hadPropertyFile && frameClass != CFrame::SGetClassInfo() && !frame->SaveToFile(propertyPath.GetText(), flags)) {
        CJString text("Could not save the options of \"");
        text += propertyPath;
        text += "\"";
        ReportSaveFailure(text);
    }
    return loaded ? frame.release() : nullptr;
}
