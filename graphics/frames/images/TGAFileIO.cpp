#include "graphics/frames/images/TGAFileIO.h"

#include "core/files/File.h"
#include "core/memory/LittleEndian.h"
#include "core/system/FatalReport.h"
#include "graphics/frames/colours/Palette.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/FramePixelFormat.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr size_t kHeaderSize = 18;
constexpr uint8_t kTypeRaw = 2;
constexpr uint8_t kTypeRunLength = 10;
constexpr uint8_t kTypeMappedRunLength = 9;
constexpr uint8_t kTopRowFirst = 0x20;

struct STgaHeader {
    uint8_t m_IdLength = 0;
    uint8_t m_ImageType = 0;
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    int32_t m_PixelDepth = 0;
    uint8_t m_Descriptor = 0;
};

// Only true-colour images without a colour map. Type 9 is refused although old readers took it: it is run-length
// and colour-mapped by definition, so reading it as raw true colour could only give noise.
bool ParseHeader(const uint8_t* data, size_t size, STgaHeader& header)
{
    if (!data || size < kHeaderSize)
        return false;
    const uint8_t colorMapType = data[1];
    header.m_IdLength = data[0];
    header.m_ImageType = data[2];
    header.m_Width = ReadLittleEndian16(data + 12);
    header.m_Height = ReadLittleEndian16(data + 14);
    header.m_PixelDepth = data[16];
    header.m_Descriptor = data[17];
    return colorMapType == 0 && (header.m_ImageType == kTypeRaw || header.m_ImageType == kTypeRunLength) &&
           (header.m_PixelDepth == 24 || header.m_PixelDepth == 32);
}

int32_t GetDestinationRow(const STgaHeader& header, int32_t storedRow)
{
    return (header.m_Descriptor & kTopRowFirst) ? storedRow : header.m_Height - 1 - storedRow;
}

enum class RowUnpack { Whole, DataEnds, PassesRowEnd };

// Reads the run-length packets of one row, into `row` when it is given (a walk without it only checks the packets).
// Nothing is written past the row's end.
RowUnpack UnpackRow(const uint8_t* data, size_t size, size_t& at, int32_t width, int32_t bytesPerPixel, uint8_t* row)
{
    int32_t done = 0;
    while (done < width) {
        if (at >= size)
            return RowUnpack::DataEnds;
        const uint8_t packet = data[at++];
        const int32_t count = (packet & 0x7F) + 1;
        if (done + count > width)
            return RowUnpack::PassesRowEnd;
        const size_t bytes = static_cast<size_t>((packet & 0x80) ? bytesPerPixel : count * bytesPerPixel);
        if (size - at < bytes)
            return RowUnpack::DataEnds;
        if (row) {
            uint8_t* to = row + static_cast<size_t>(done) * bytesPerPixel;
            if (packet & 0x80) {
                for (int32_t i = 0; i < count; ++i)
                    std::memcpy(to + static_cast<size_t>(i) * bytesPerPixel, data + at, bytesPerPixel);
            } else {
                std::memcpy(to, data + at, bytes);
            }
        }
        at += bytes;
        done += count;
    }
    return RowUnpack::Whole;
}

// Whether the pixel data can fill the image, checked before the frame is made so that a short file cannot ask for
// a huge one. Raw rows must all be there. Run-length packets are walked in order, so the first fault the reader would
// meet decides: a packet that passes the end of its row is corruption to report (its destination row is given),
// data that ends first is a file to refuse.
TgaDecodeStatus CheckPixelData(const STgaHeader& header, const uint8_t* data, size_t size, size_t at,
                               int32_t& corruptRow)
{
    const int32_t bytesPerPixel = header.m_PixelDepth / 8;
    if (header.m_ImageType != kTypeRunLength) {
        const size_t needed = static_cast<size_t>(header.m_Height) * static_cast<size_t>(header.m_Width) *
                              static_cast<size_t>(bytesPerPixel);
        return size - at < needed ? TgaDecodeStatus::Refused : TgaDecodeStatus::Decoded;
    }
    for (int32_t i = 0; i < header.m_Height; ++i) {
        switch (UnpackRow(data, size, at, header.m_Width, bytesPerPixel, nullptr)) {
        case RowUnpack::Whole:
            break;
        case RowUnpack::DataEnds:
            return TgaDecodeStatus::Refused;
        case RowUnpack::PassesRowEnd:
            corruptRow = GetDestinationRow(header, i);
            return TgaDecodeStatus::CorruptRow;
        }
    }
    return TgaDecodeStatus::Decoded;
}

// One row of stored blue, green, red (and alpha) pixels into a frame row of the frame's depth.
void ConvertRow(const uint8_t* from, int32_t width, int32_t fromBytes, uint8_t* to, int32_t depth)
{
    // An image without alpha is keyed on pure black.
    const CFramePixelFormat& format = GetPixelFormatOrTrueColor(depth);
    const bool storedAlpha = fromBytes == 4 && format.m_AlphaMask != 0;
    for (int32_t x = 0; x < width; ++x, from += fromBytes, to += format.m_BytesPerPixel) {
        format.m_StoreKeyedRgb(to, from[2], from[1], from[0]);
        if (storedAlpha)
            to[3] = from[3];
    }
}

// A reader may fill a frame that already holds a plain block of as many pixels; it then keeps that block's depth.
int32_t PrepareFrame(CFrame& frame, int32_t width, int32_t height, int32_t depth)
{
    const bool reusable = frame.HasPixels() && !frame.IsRunLength() && !(frame.GetFlags() & FrameBorrowed) &&
                          int64_t{frame.GetWidth()} * frame.GetHeight() == int64_t{width} * height;
    if (reusable) {
        frame.SetSize(width, height);
        return frame.GetBitDepth();
    }
    frame.FreeStorage();
    if (frame.Allocate(width, height, depth) == 0 || !frame.HasPixels())
        return 0;
    return depth;
}

void AppendPixel(std::vector<uint8_t>& out, const uint8_t* pixel, int32_t bytesPerPixel)
{
    out.insert(out.end(), pixel, pixel + bytesPerPixel);
}

// Packets of one row. Runs of 8-bit rows start at three equal pixels, of wider rows at two; raw packets of 8-bit rows
// take every pixel up to the last, those of wider rows stop where two neighbours are equal.
void EncodeRow(const uint8_t* row, int32_t width, int32_t bytesPerPixel, std::vector<uint8_t>& out)
{
    const auto pixelAt = [&](int32_t x) { return row + static_cast<size_t>(x) * bytesPerPixel; };
    const auto equal = [&](int32_t a, int32_t b) { return std::memcmp(pixelAt(a), pixelAt(b), bytesPerPixel) == 0; };
    const int32_t shortestRun = bytesPerPixel == 1 ? 2 : 1;
    int32_t x = 0;
    while (x < width) {
        const int32_t n = std::min(width - x - 1, 127);
        int32_t repeats = 0;
        while (repeats < n && equal(x + 1 + repeats, x))
            ++repeats;
        if (repeats >= shortestRun) {
            out.push_back(static_cast<uint8_t>(repeats | 0x80));
            AppendPixel(out, pixelAt(x), bytesPerPixel);
            x += repeats + 1;
            continue;
        }
        int32_t count = std::max(n, 1);
        if (bytesPerPixel != 1) {
            count = 1;
            while (count < n && !equal(x + count, x + count - 1))
                ++count;
        }
        out.push_back(static_cast<uint8_t>(count - 1));
        for (int32_t i = 0; i < count; ++i)
            AppendPixel(out, pixelAt(x + i), bytesPerPixel);
        x += count;
    }
}

void AppendHeader(std::vector<uint8_t>& out, const CFrameInterface& frame, int32_t depth)
{
    uint8_t header[kHeaderSize] = {};
    const bool mapped = depth == 8;
    header[1] = mapped ? 1 : 0;
    header[2] = mapped ? kTypeMappedRunLength : kTypeRunLength;
    WriteLittleEndian16(header + 5, mapped ? 256 : 0);
    header[7] = mapped ? 24 : 0;
    WriteLittleEndian16(header + 12, static_cast<uint16_t>(frame.GetWidth()));
    WriteLittleEndian16(header + 14, static_cast<uint16_t>(frame.GetHeight()));
    header[16] = static_cast<uint8_t>(depth);
    out.insert(out.end(), header, header + kHeaderSize);
    if (!mapped)
        return;
    const CPalette* const palette = frame.HasPalette() ? frame.GetPalette() : nullptr;
    if (palette && palette->GetType() == EPaletteType::Colours && palette->GetData()) {
        out.insert(out.end(), palette->GetData(), palette->GetData() + 768);
        return;
    }
    for (int32_t i = 0; i < 256; ++i)
        out.insert(out.end(), 3, static_cast<uint8_t>(i));
}

bool WriteTga(const CFrameInterface& frame, const char* path, uint32_t flags)
{
    const int32_t depth = frame.GetBitDepth();
    const int32_t width = frame.GetWidth();
    const int32_t height = frame.GetHeight();
    if (!frame.GetPixels() || width <= 0 || height <= 0 || (depth != 8 && depth != 24 && depth != 32))
        return false;
    const int32_t bytesPerPixel = depth / 8;
    std::vector<uint8_t> out;
    out.reserve(kHeaderSize + 768 + static_cast<size_t>(width) * height * (bytesPerPixel + 1));
    AppendHeader(out, frame, depth);
    const int32_t* const rows = frame.GetRowOffsets();
    for (int32_t y = height - 1; y >= 0; --y)
        EncodeRow(frame.GetPixels() + static_cast<size_t>(rows[y]) * bytesPerPixel, width, bytesPerPixel, out);
    CFile file;
    if (!file.Open(path, flags | kOpenCreate | kOpenWrite))
        return false;
    const bool written = file.Write(out.data(), static_cast<uint32_t>(out.size())) == out.size();
    return file.Close() && written;
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CTGAFileIO, CFrameImageIO, 1.0f, nullptr)

TgaDecodeStatus DecodeTga(CFrame& frame, const uint8_t* data, size_t size, int32_t depth, int32_t& corruptRow)
{
    corruptRow = -1;
    STgaHeader header;
    if (!ParseHeader(data, size, header) || header.m_Width == 0 || header.m_Height == 0)
        return TgaDecodeStatus::Refused;
    size_t at = kHeaderSize + header.m_IdLength;
    if (at > size)
        return TgaDecodeStatus::Refused;
    if (const TgaDecodeStatus checked = CheckPixelData(header, data, size, at, corruptRow);
        checked != TgaDecodeStatus::Decoded)
        return checked;
    const int32_t width = header.m_Width;
    const int32_t height = header.m_Height;
    const int32_t depthMade = PrepareFrame(frame, width, height, depth);
    if (depthMade == 0)
        return TgaDecodeStatus::Refused;
    // Rows first, so that a frame left by a decode that fails part way is still whole, only its pixels unfinished.
    if (!frame.SetupRows(width, true))
        return TgaDecodeStatus::Refused;

    const int32_t fileBytes = header.m_PixelDepth / 8;
    const size_t rowBytes = static_cast<size_t>(width) * fileBytes;
    const size_t frameRowBytes = static_cast<size_t>(width) * (depthMade / 8);
    std::vector<uint8_t> scratch(header.m_ImageType == kTypeRunLength ? rowBytes : 0);
    for (int32_t i = 0; i < height; ++i) {
        const int32_t row = GetDestinationRow(header, i);
        const uint8_t* stored = data + at;
        if (header.m_ImageType == kTypeRunLength) {
            // The packets were checked before the frame was made.
            UnpackRow(data, size, at, width, fileBytes, scratch.data());
            stored = scratch.data();
        } else {
            at += rowBytes;
        }
        ConvertRow(stored, width, fileBytes, frame.GetPixels() + static_cast<size_t>(row) * frameRowBytes, depthMade);
    }
    return TgaDecodeStatus::Decoded;
}

bool CTGAFileIO::Save(CFrameInterface& frame, const char* path, uint32_t flags)
{
    // 16-bit frames are written as 24-bit images, and run-length frames as the plain frame they draw.
    const bool sixteen = frame.GetBitDepth() == 16;
    if (sixteen || (frame.GetFlags() & FrameRunLength)) {
        CFrame copy;
        if (!CopyIntoPlainFrame(frame, sixteen ? 24 : frame.GetBitDepth(), copy))
            return false;
        return WriteTga(copy, path, flags);
    }
    return WriteTga(frame, path, flags);
}

bool CTGAFileIO::IsUncompressedFile(const char* path)
{
    CFile file;
    if (!file.Open(path, kOpenRead))
        return true;
    uint8_t start[20] = {};
    const uint32_t read = file.Read(start, sizeof start);
    STgaHeader header;
    if (!ParseHeader(start, read, header))
        return true;
    return header.m_ImageType != kTypeRunLength;
}

int32_t CTGAFileIO::ReadFromMemory(CFrame& frame, const uint8_t* data, size_t size, const char* path, int32_t depth)
{
    int32_t corruptRow = -1;
    switch (DecodeTga(frame, data, size, depth, corruptRow)) {
    case TgaDecodeStatus::Decoded:
        return frame.GetWidth();
    case TgaDecodeStatus::CorruptRow: {
        CJString text;
        text.Format("The TGA you loaded '%s' is corrupt (line %d).", path ? path : "", corruptRow);
        ExitWithFatalError("FATAL ERROR", text);
    }
    case TgaDecodeStatus::Refused:
        break;
    }
    return 0;
}

int32_t CTGAFileIO::GetBitDepthOf(const uint8_t* data, size_t size)
{
    STgaHeader header;
    return ParseHeader(data, size, header) ? header.m_PixelDepth : 0;
}
