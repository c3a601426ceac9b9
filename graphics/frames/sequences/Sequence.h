#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "graphics/frames/frame/Rect.h"

#include <cstdint>
#include <memory>
#include <vector>

class CBlitType;
class CFile;
class CFrame;
class CFrameFilter;
class CFrameInterface;
class CJString;
class CObjectStream;
class CPObjectProperty;
class CSequenceOfCoordinates;

// Load options of a sequence, bits of its flags word. Stored in properties and cache files, so they never change.
enum : uint32_t {
    SequenceCenterHotSpot = 1,
    SequenceBlendedWithBlack = 2,
    SequenceCropColor0 = 4,
    SequenceUse8BitAlpha = 8,
    SequenceRunLengthEncode = 16,
    SequenceDoDither = 32,
    SequenceLossLess2 = 64,
};

// An animation: an ordered row of frame slots (a slot may be empty: an image that did not load), their common
// bounds, a frame rate, the blit type every frame is drawn with, and the options the frames are made with from
// their source images. Sequences live in the data folders as a properties file and images, and are read through a
// cache file that is rebuilt whenever a source is newer.
class CSequence : public CObject {
    TATTERLY_DECLARE_CLASS(CSequence)

public:
    CSequence();
    ~CSequence() override;

    // CObject
    void ReadCustomProperties(const CJString& name, const CJString& value, CObjectStream& stream) override;
    // The binary form's custom part: the bounds, then a presence byte per slot, each 1 followed by the frame's raw
    // record. The slot count arrives before it as the unnamed count property.
    void WriteCustomBinary(CObjectStream& stream) override;
    [[nodiscard]] bool ReadCustomBinary(CObjectStream& stream) override;
    void ResetToDefaults() override;
    // A new sequence's properties file goes into a folder of its own, made by the save.
    uint32_t GetSaveFlags() override;
    void CopyFrom(const CObject& source) override;
    int32_t GetObjectSize() override;
    // Adds the sequence's player and its "File / Save As AVI" menu to its object editor.
    void AddCustomEditors(CObjectEditor* editor) override;

    // Builds the frames from the source images and writes the cache; false when the folder holds no image.
    virtual bool BuildFromImages(const char* folder, const char* name, CFrameFilter* filter, bool singleFile);
    // Writes every frame as a numbered image under "AVIs/", for making a video outside the game.
    virtual void SaveAsAVI();
    // Moves every present frame's upper-left corner by (-dx, -dy).
    virtual void OffsetFrames(int32_t dx, int32_t dy);
    // Null for an index at or beyond the count (a negative one included); a present frame first takes the
    // sequence's mip-map flag as its option.
    virtual CFrame* GetFrame(int32_t index);
    // The frame the global clock shows at this speed: every sequence drawn this way runs in step with the others.
    virtual CFrame* GetFrameAtTime(float speed);
    virtual void DrawAtTime(CFrameInterface& destination, int32_t x, int32_t y, float speed);
    virtual void DrawAtFraction(CFrameInterface& destination, float fraction, int32_t x, int32_t y);
    // Nothing for a negative index or one at or beyond the count.
    virtual void DrawFrame(CFrameInterface& destination, int32_t index, int32_t x, int32_t y);
    // The fraction of the way through the animation; a fraction outside 0..1 gives the last frame.
    virtual CFrame* GetFrameAtFraction(float fraction);
    virtual int32_t GetCount() const { return static_cast<int32_t>(m_Frames.size()); }
    // Frames per second after skipping.
    virtual float GetFramesPerSecond() const;
    // 0 for a frame that is not in the sequence, the same answer as for the first frame.
    virtual int32_t IndexOfFrame(const CFrameInterface* frame) const;
    virtual void GetBounds(CRect& bounds) const { bounds = m_Bounds; }
    // The union of the present frames' rectangles; without any, the bounds keep their far-out start values.
    virtual void ComputeBounds();
    // Places the frames by the x and y offsets, then computes the bounds.
    virtual void ApplyImageOffset();
    [[nodiscard]] virtual bool LoadFromCache(const char* folder, const char* name);
    [[nodiscard]] virtual bool SaveToCache(const char* folder, const char* name, uint32_t jpegQuality, bool lossless,
                                           bool wasRunLength);

    // The frames from the cache, or built from the images when the cache is stale or does not read.
    [[nodiscard]] bool Load(const char* folder, const char* name, bool singleFile, CFrameFilter* filter);
    // Deletes every frame; the count becomes 0.
    void Clear();
    // Appends a slot (the frame may be null), which the sequence then owns, and computes the bounds.
    void AddFrame(CFrame* frame);
    // The load filter for building from images: the given chain (or the shared default one when null) changed in
    // place by the sequence's options and blit type.
    CFrameFilter& MakeLoadFilter(CFrameFilter* filter);
    // Reads the properties file, or writes one from the defaults when there is none.
    void ReadProperties(const char* folder, const char* name, bool singleFile);
    void WriteSequenceCache(CObjectStream& stream, uint32_t jpegQuality, bool lossless, bool wasRunLength);
    [[nodiscard]] bool ReadSequenceCache(CObjectStream& stream);

    uint32_t GetFlags() const { return m_Flags; }
    void SetFlags(uint32_t flags) { m_Flags = flags; }
    int32_t GetBlitTypeIndex() const { return m_BlitTypeIndex; }
    void SetBlitTypeIndex(int32_t index) { m_BlitTypeIndex = index; }
    float GetRawFramesPerSecond() const { return m_FramesPerSecond; }
    void SetRawFramesPerSecond(float rate) { m_FramesPerSecond = rate; }
    uint32_t GetUseEvery() const { return m_UseEvery; }
    bool GetAlwaysIncludeLastFrame() const { return m_AlwaysIncludeLastFrame; }
    int32_t GetXOffset() const { return m_XOffset; }
    int32_t GetYOffset() const { return m_YOffset; }
    uint32_t GetJpegQuality() const { return m_JpegQuality; }
    bool GetMipmapFlag() const { return m_Mipmap; }

    // Change callbacks of the properties.
    void OnXOffsetChanged(int32_t offset);
    void OnYOffsetChanged(int32_t offset);
    void OnBlitTypeChanged(int32_t index);
    void OnUseEveryChanged(uint32_t useEvery);
    void OnJpegQualityChanged(uint32_t quality);
    template <uint32_t Mask>
    void OnFlagChanged(bool on);

private:
    friend void RegisterSequenceProperties(CClassInfo* classInfo);

    std::vector<std::unique_ptr<CFrame>> m_Frames;
    CRect m_Bounds;
    uint32_t m_Flags = SequenceCenterHotSpot;
    int32_t m_BlitTypeIndex = -1;
    float m_FramesPerSecond = 0.0f;
    // Mirrors the slot count, so that the binary form can carry it ahead of the frames.
    uint32_t m_Count = 0;
    uint32_t m_UseEvery = 1;
    bool m_AlwaysIncludeLastFrame = false;
    int32_t m_XOffset = 0;
    int32_t m_YOffset = 0;
    uint32_t m_JpegQuality = 0;
    bool m_Mipmap = true;
};

// Set while properties and cache files are read and while defaults are reset: property changes then only store
// their values and never rebuild the sequence.
bool IsSequenceLoading();
class CSequenceLoadingScope {
public:
    CSequenceLoadingScope();
    ~CSequenceLoadingScope();
    CSequenceLoadingScope(const CSequenceLoadingScope&) = delete;
    CSequenceLoadingScope& operator=(const CSequenceLoadingScope&) = delete;

private:
    bool m_Previous;
};

// Rebuilds the sequence from its files after an option that decides how its frames are made changed.
void ReloadSequence(CSequence& sequence);

// The blit type the sequence's frames are drawn with; a sequence without one draws with the list's first,
// "Transparent Mask".
CBlitType& GetBlitTypeFromIndex(const CSequence& sequence);
// The sequence's point list, made on first use.
CSequenceOfCoordinates* GetCoordinates(CSequence& sequence);
// "Sequence of Coordinates", the point list as a dynamic value that content may insert. Registered on first call.
const CPObjectProperty& GetCoordinatesProperty();

// The one default load chain of sequences, refilled on every call: dead alpha, crop, black blending, bit depth and
// run-length encoding.
CFrameFilter& GetDefaultSequenceFilter();

// "TGA,RLA,PNG": the images that are sequences of one frame.
const char* GetSequenceSingleFileKinds();
// The extension of sequence cache files: "SEQUENCE" while frame compression is on, else by the bit depth.
const char* GetSequenceCacheExtension();
// Cache/folder/name.Sequence; empty when the folder or the name would lead outside the cache folder (a ".."
// component, an absolute path), as the frame cache's path is: names come from disks and archives, and the cache is
// deleted and written at this path.
CJString GetSequenceCachePath(const char* folder, const char* name);
bool IsSequenceCacheStale(const char* folder, const char* name, bool singleFile);

// Which of n sorted image names a sequence keeps with "Use Every" and "Always Include Last Frame".
std::vector<int32_t> SelectSkippedFrames(int32_t imageCount, uint32_t useEvery, bool alwaysIncludeLast);
