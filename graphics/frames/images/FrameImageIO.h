#pragma once

#include "core/strings/JString.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"

#include <cstddef>
#include <cstdint>

class CFrame;
class CFrameFilter;
class CFrameInterface;

// The reader and writer of one image-file format, found by its extension. An object names the file it reads or
// writes; loading reads the whole file into one shared buffer, decodes it into a frame and runs the load filters.
class CFrameImageIO : public CObject {
    TATTERLY_DECLARE_CLASS(CFrameImageIO)

public:
    CFrameImageIO() { ConstructMembers(); }
    ~CFrameImageIO() override { DestroyMembers(); }

    // Reads the file at the path into the frame and runs the chain (the default load chain when null) over it.
    // False when the file cannot be read or decoded, or when the frame ends without pixels; the frame is left
    // untouched when the file cannot be opened.
    [[nodiscard]] virtual bool Load(CFrame& frame, CFrameFilter* chain, uint32_t flags);
    [[nodiscard]] virtual bool Save(CFrameInterface& frame, const char* path, uint32_t flags) = 0;
    virtual bool AlwaysRebuild() { return false; }
    // With its dot, upper case: ".TGA".
    virtual const char* GetExtension() const = 0;
    // Whether the file should be rewritten in the format's compressed form when it is loaded.
    virtual bool IsUncompressedFile(const char* path) { (void)path; return false; }
    // Decodes a whole file held in memory into the frame, made at `depth` unless the reader says otherwise; the
    // frame's rows are set up. Answers the width, 0 on failure.
    [[nodiscard]] virtual int32_t ReadFromMemory(CFrame& frame, const uint8_t* data, size_t size, const char* path,
                                                 int32_t depth) = 0;
    // The depth a frame read from the data is made at: 24, 32, or 0 when the data is not of this format.
    virtual int32_t GetBitDepthOf(const uint8_t* data, size_t size) = 0;

    const CJString& GetPath() const { return m_Path; }
    void SetPath(const char* path) { m_Path = path; }

private:
    CJString m_Path;
};

// The format registry: one instance per format, in registration order (TGA, then PNG).
void RegisterImageIO(CFrameImageIO* format);
// A new object of the first format whose extension equals `extension` without case, which the caller deletes; null
// when no format has it.
CFrameImageIO* FindImageIOByExtension(const char* extension);
// The same, its path set to folder + name + extension (name + extension without a folder), joined as given.
CFrameImageIO* GetImageIOForFile(const char* folder, const char* name, const char* extension);
// The format object of the image a frame is built from: the first registered format whose file exists, with its
// path set; null when none does. Two image files of the same name in one folder are a fatal error.
CFrameImageIO* FindSourceImage(const char* folder, const char* name, uint32_t flags);
