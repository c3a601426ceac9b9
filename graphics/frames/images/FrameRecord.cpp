// The ".frm" record of a frame: header, planes and row tables.
#include "graphics/frames/frame/Frame.h"

#include "core/files/File.h"
#include "core/strings/JString.h"
#include "core/system/FatalReport.h"
#include "graphics/frames/frame/FramePixelFormat.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

constexpr uint8_t kFrmVersion = '5';
constexpr uint32_t kLargestFrmPlane = 16000000;

int32_t GetBytesOfDepthFlags(uint32_t flags)
{
    const CFramePixelFormat* const format = FindPixelFormatOfFlags(flags);
    return format ? format->m_BytesPerPixel : 0;
}

template <typename T>
T ReadField(const uint8_t* header, int32_t offset)
{
    T value{};
    std::memcpy(&value, header + offset, sizeof(T));
    return value;
}

template <typename T>
void WriteField(uint8_t* header, int32_t offset, T value)
{
    std::memcpy(header + offset, &value, sizeof(T));
}

// A plane and its row table as read, owned until handed to the frame.
struct FrmPlane {
    uint8_t* data = nullptr;
    int32_t* rows = nullptr;

    ~FrmPlane()
    {
        std::free(data);
        std::free(rows);
    }
};

// The pixels one row of run codes covers, and its alpha ordinals (one per literal value, one per fill); -1 when a
// code is empty, reads past the plane's end or covers more than the width.
int64_t WalkRunRow(const uint8_t* plane, uint32_t size, int32_t start, int32_t width, int32_t valueBytes,
                   int32_t* ordinals)
{
    int64_t position = start;
    int32_t covered = 0;
    *ordinals = 0;
    while (covered < width) {
        if (position >= size)
            return -1;
        const uint8_t code = plane[position++];
        int32_t n = 0;
        if (code & 0x80) {
            n = code & 0x7F;
        } else {
            n = code & 0x3F;
            const int32_t values = (code & 0x40) ? n : 1;
            position += static_cast<int64_t>(values) * valueBytes;
            *ordinals += values;
            if (position > size)
                return -1;
        }
        if (n == 0 || covered + n > width)
            return -1;
        covered += n;
    }
    return covered;
}

// Whether every row of the planes read back inside its plane, so no walk of the codes can leave the data. The
// translucent kind's plane 3 holds one alpha byte for each value of plane 4's row.
bool RunPlanesFit(const FrmPlane* planes, const uint32_t* sizes, uint32_t flags, int32_t height, int32_t width,
                  int32_t valueBytes)
{
    const bool translucent = (flags & FrameRunTranslucent) != 0;
    for (int32_t i = 0; i < 5; ++i) {
        if (sizes[i] == 0)
            continue;
        if (sizes[i] < 4)
            return false;
        int32_t stored = 0;
        std::memcpy(&stored, planes[i].data, 4);
        if (static_cast<uint32_t>(stored) != sizes[i])
            return false;
        for (int32_t y = 0; y < height; ++y) {
            const int32_t start = planes[i].rows[y];
            if (start < 4 || static_cast<uint32_t>(start) > sizes[i])
                return false;
            if (translucent && i == 3)
                continue;
            int32_t ordinals = 0;
            if (WalkRunRow(planes[i].data, sizes[i], start, width, valueBytes, &ordinals) < 0)
                return false;
            if (translucent && i == 4) {
                if (sizes[3] == 0)
                    return false;
                const int64_t alphaStart = planes[3].rows[y];
                if (alphaStart < 4 || alphaStart + ordinals > sizes[3])
                    return false;
            }
        }
    }
    return true;
}

// Plain pixels are drawn row by row at one pitch from the first row, so the table must be that of a pitch (at least
// the width) whose rows all lie inside the plane.
bool PlainRowsFit(const FrmPlane& plane, uint32_t size, int32_t height, int32_t width, int32_t bytesPerPixel)
{
    const int64_t pitch = height > 1 ? plane.rows[1] : width;
    if (pitch < width || pitch * height * bytesPerPixel > size)
        return false;
    for (int32_t y = 0; y < height; ++y)
        if (plane.rows[y] != pitch * y)
            return false;
    return true;
}

} // namespace

void CFrame::MakeFrmHeader(uint8_t header[kFrmHeaderSize]) const
{
    std::memset(header, 0, kFrmHeaderSize);
    header[0] = kFrmVersion;
    header[1] = static_cast<uint8_t>(GetBitDepth());
    WriteField<int16_t>(header, 2, static_cast<int16_t>(-m_Left));
    WriteField<int16_t>(header, 4, static_cast<int16_t>(-m_Top));
    WriteField<uint16_t>(header, 6, m_Width);
    WriteField<uint16_t>(header, 8, m_Height);
    WriteField<uint32_t>(header, 12, m_Flags & ~static_cast<uint32_t>(FrameBorrowed));
    for (int32_t i = 0; i < 5; ++i) {
        uint32_t size = 0;
        if (IsRunLength()) {
            if (m_Planes[i]) {
                int32_t stored = 0;
                std::memcpy(&stored, m_Planes[i], 4);
                size = static_cast<uint32_t>(std::max(stored, 0));
            }
        } else if (i == 0 && m_Planes[0]) {
            size = static_cast<uint32_t>(GetPitch()) * m_Height * static_cast<uint32_t>(GetBytesPerPixel());
        }
        WriteField<uint32_t>(header, 16 + 4 * i, size);
    }
}

bool CFrame::WriteFrm(CFile& file) const
{
    uint8_t header[kFrmHeaderSize];
    MakeFrmHeader(header);
    if (file.Write(header, kFrmHeaderSize) != kFrmHeaderSize)
        return false;
    const uint32_t rowBytes = static_cast<uint32_t>(m_Height) * 4;
    for (int32_t i = 0; i < 5; ++i) {
        const auto size = ReadField<uint32_t>(header, 16 + 4 * i);
        if (size == 0)
            continue;
        if (file.Write(m_Planes[i], size) != size || file.Write(m_Rows[i], rowBytes) != rowBytes)
            return false;
    }
    return true;
}

bool CFrame::ReadFrm(CFile& file)
{
    uint8_t header[kFrmHeaderSize];
    if (file.Read(header, kFrmHeaderSize) != kFrmHeaderSize || header[0] != kFrmVersion)
        return false;
    uint32_t sizes[5];
    for (int32_t i = 0; i < 5; ++i) {
        sizes[i] = ReadField<uint32_t>(header, 16 + 4 * i);
        if (sizes[i] > kLargestFrmPlane)
            ExitWithFatalError("Fatal Error loading a frame",
                               CJString("The *.frm file is corrupt, change the FRAME_FILE_VERSION number."));
    }
    const int32_t width = ReadField<uint16_t>(header, 6);
    const int32_t height = ReadField<uint16_t>(header, 8);
    // Storage that belonged to another file's mapping is never borrowed here: every plane is copied out.
    const uint32_t flags = ReadField<uint32_t>(header, 12) & ~static_cast<uint32_t>(FrameBorrowed);
    const int32_t bytesPerPixel = GetBytesOfDepthFlags(flags);
    const bool runLength = (flags & FrameRunLength) != 0;
    if (bytesPerPixel == 0 || (!runLength && (sizes[1] | sizes[2] | sizes[3] | sizes[4]) != 0))
        return false;
    if (sizes[0] == 0 && height > 0 && width > 0)
        return false;

    const int32_t tableEntries = std::max(height, 2);
    const uint32_t rowBytes = static_cast<uint32_t>(height) * 4;
    FrmPlane planes[5];
    for (int32_t i = 0; i < 5; ++i) {
        if (sizes[i] == 0)
            continue;
        FrmPlane& plane = planes[i];
        plane.data = static_cast<uint8_t*>(std::malloc(sizes[i]));
        plane.rows = static_cast<int32_t*>(std::calloc(static_cast<size_t>(tableEntries), sizeof(int32_t)));
        if (!plane.data || !plane.rows || file.Read(plane.data, sizes[i]) != sizes[i] ||
            file.Read(plane.rows, rowBytes) != rowBytes)
            return false;
        if (!runLength && !PlainRowsFit(plane, sizes[i], height, width, bytesPerPixel))
            return false;
        // A table shorter than two rows still answers the pitch (plain) or ends at the plane's end (runs).
        const int32_t pitch = height > 0 ? static_cast<int32_t>(sizes[i] / (static_cast<uint32_t>(height) * bytesPerPixel)) : 0;
        for (int32_t y = height; y < tableEntries; ++y)
            plane.rows[y] = runLength ? static_cast<int32_t>(sizes[i]) : (y == 1 ? pitch : 0);
    }
    if (runLength && !RunPlanesFit(planes, sizes, flags, height, width, bytesPerPixel))
        return false;

    FreeStorage();
    m_Left = static_cast<int16_t>(-ReadField<int16_t>(header, 2));
    m_Top = static_cast<int16_t>(-ReadField<int16_t>(header, 4));
    SetSize(width, height);
    m_Flags = flags;
    for (int32_t i = 0; i < 5; ++i) {
        m_Planes[i] = planes[i].data;
        m_Rows[i] = planes[i].rows;
        planes[i].data = nullptr;
        planes[i].rows = nullptr;
    }
    return true;
}
