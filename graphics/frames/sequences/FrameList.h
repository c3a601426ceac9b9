#pragma once

#include "object/libraries/ObjectArrayTemplate.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/ImageBrowserItemBridge.h"

#include <cstdint>
#include <memory>

class CClassInfo;
class CFrameFilter;

// Frames are listed by their source images; a game shipped with only its frame cache lists the cache files.
template <>
struct CObjectFileTraits<CFrame> {
    static constexpr CObjectFileKind kKind{"TGA,RLA,PNG", false, "FRAME"};
};

// The extension of frame cache files: "FRAME" while frame compression is on, else by the default bit depth.
const char* GetFrameCacheExtension();

// A library of frames that are not parts of animations: each entry is an image read through the frame cache with
// the list's own load chain, as an object of the list's frame class, whose properties live in a ".txt" file beside
// the image. That file may hold the properties of the sequence of the same picture, which the sequence list reads:
// the frame then takes the defaults and its load leaves the file alone, and so does a save of the frame while it
// holds them (a look at it in the property window); a frame changed from them is saved over it.
class CFrameList : public CObjectArrayTemplate<CFrame> {
public:
    explicit CFrameList(CClassInfo* frameClass);
    ~CFrameList() override;

    // The list's chain becomes a copy of the given one.
    void SetLoadFilter(const CFrameFilter& chain);
    // The default load chain until one is given or the first read takes it.
    const CFrameFilter& GetLoadFilter() const { return *m_LoadChain; }
    bool IsLoadFilterSet() const { return m_ChainSet; }

    [[nodiscard]] CObject* ReadObject(const char* folder, const char* fileName, CObject** slot) override;
    // A new frame saved under the name (without a trailing ".txt").
    int32_t AddItem(const CJString& name) override;
    using CObjectArrayTemplate<CFrame>::AddItem;
    // Frames are created as their ".txt" property files, of the frame class.
    CNewFileOptions* CreateNewItemOptions() override { return MakeNewItemOptions(".txt"); }
    int32_t AddItemFromOptions(CNewFileOptions* options) override { return AddItemFromNewFileOptions(options, ".txt"); }
    CJString& GetFilePath(CJString& path, int32_t index) override;
    const char* GetCacheKind() const override { return GetFrameCacheExtension(); }
    CBrowserItemFactory GetBrowserItemFactory() const override;

private:
    std::unique_ptr<CFrameFilter> m_LoadChain;
    bool m_ChainSet = false;
    CClassInfo* m_FrameClass;
};

// A frame of the frame list in the editor's image browser.
class CFrameBrowserItem : public CImageBrowserItemBridge {
public:
    // The entry `data` of the user-interface textures, which this reads.
    CFrameBrowserItem(CVirtualTree* tree, int32_t data);
    explicit CFrameBrowserItem(CFrame* frame);

    // With the stand-alone frame's own blit type, else "Transparent Mask".
    void Draw(CFrameInterface& destination, const CRect::CPoint& point) override;
    void Update(float) override {}
    void GetBounds(CRect& bounds) override;

private:
    CFrame* m_Frame;
};

// The stand-alone frames of the user interface ("User Interface Textures"), opened by the game.
CFrameList& GetUserInterfaceTextures();
