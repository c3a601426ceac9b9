#pragma once

#include "object/libraries/ObjectArrayTemplate.h"
#include "graphics/frames/sequences/Sequence.h"

#include <cstdint>
#include <memory>

class CFrameFilter;

// Sequences are "-" folders (Resources/-Walk holds Walk's properties file and images) and single images
// (Resources/-Spark.TGA is the one-frame sequence Spark); a game shipped with only its caches lists those.
template <>
struct CObjectFileTraits<CSequence> {
    static constexpr CObjectFileKind kKind{"", true, "SEQUENCE", "TGA,RLA,PNG"};
};

// The name of the entry that stands for no sequence at all; it reads as an empty sequence.
inline constexpr const char* kNoSequenceName = "!None";

// The library every sequence of the game is found and loaded through.
class CSequenceList : public CObjectArrayTemplate<CSequence> {
public:
    CSequenceList();
    ~CSequenceList() override;

    // Reads the properties file of the entry (an empty sequence when there is none, as for every single-image
    // entry), then its frames from the cache or the images.
    [[nodiscard]] CObject* ReadObject(const char* folder, const char* fileName, CObject** slot) override;
    CBrowserItemFactory GetBrowserItemFactory() const override;
    const char* GetCacheKind() const override { return GetSequenceCacheExtension(); }

    // Every entry read.
    void LoadAllSequences();
    // Every entry preloaded.
    void PreloadAllSequences();
    // Lets go of what the frames of the loaded sequences keep from their draws (their device textures, half-size
    // chains and transformed copies); each is made again at the frame's next draw. Reads nothing.
    void ReleaseFrameCaches();

private:
    // Taken from the default sequence filter at the first read and kept; each read works on a copy of it.
    std::unique_ptr<CFrameFilter> m_LoadFilter;
    bool m_FilterPrepared = false;
};

CSequenceList& GetSequenceList();
