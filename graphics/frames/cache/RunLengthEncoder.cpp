/*
 * Turns plain frames into run-length planes in which transparent pixels are skipped and stretches
 * of like pixels shrink to one value. EncodeRunLengthPlanes chooses the scheme by bit depth, mode
 * and output depth. For 32-bit pixels SplitBand first separates them by alpha, so that each alpha
 * range gets a plane of its own. EncodePlane then has a filler describe each row as a RunRow,
 * which EncodeRow and EncodeSpan write out as bytes. Translucent parts must be split off before
 * the frame itself is reduced to its opaque part, since that step erases them.
 */
#include "graphics/frames/cache/RunLengthEncoder.h"

#include "graphics/blit/BlitTables.h"
#include "graphics/blit/GamePalette.h"
#include "graphics/frames/colours/Ditherer.h"
#include "graphics/frames/colours/Palette.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/images/FrameImageIO.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

bool g_RunLengthEncoding = false;
int32_t g_FillThreshold = 8;

// The count shares a byte with its marker: seven bits are left below 0x80 for a skip, six below
// 0x40 for a fill or a literal.
constexpr int32_t kMostSkipped = 127;
constexpr int32_t kMostInRun = 63;

// One row as the row encoder sees it: each pixel's value, the key that decides fills, and whether it is skipped.
struct RunRow {
    std::vector<uint32_t> values;
    std::vector<uint32_t> keys;
    std::vector<uint8_t> clear;

    explicit RunRow(int32_t width) : values(width), keys(width), clear(width) {}
};

void AppendValue(std::vector<uint8_t>& out, uint32_t value, int32_t valueBytes)
{
    // The low byte goes first, so the 16-bit value 0x1234 is written as 34 12.
    for (int32_t i = 0; i < valueBytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Equal keys from `at`, counting the pixel at `at`, at most `limit`.
int32_t CountEqualKeys(const RunRow& row, int32_t at, int32_t limit)
{
    int32_t count = limit > 0 ? 1 : 0;
    while (count < limit && row.keys[at + count] == row.keys[at])
        ++count;
    return count;
}

// Writes the pixels from position up to end, none of them clear, as fills and literals. A fill is
// its count and one value; a literal is 0x40 plus its count and then every value. With a threshold
// of 8, three differing pixels followed by ten equal ones give 0x43 with three values, then 0x0A
// with one.
void EncodeSpan(const RunRow& row, int32_t position, int32_t end, int32_t valueBytes, bool fills,
                std::vector<uint8_t>& out)
{
    const int32_t threshold = g_FillThreshold;
    while (position < end) {
        const int32_t run = CountEqualKeys(row, position, std::min(end - position, kMostInRun));
        // The run must be longer than the threshold, so a threshold of 8 needs nine equal keys.
        // Runs are counted to 63 at most, and a threshold of 63 or more therefore allows no fills.
        if (fills && run > threshold) {
            out.push_back(static_cast<uint8_t>(run));
            // The first pixel's value stands for the whole run. Where the key is coarser than the
            // value, the other pixels lose their own small differences here.
            AppendValue(out, row.values[position], valueBytes);
            position += run;
            continue;
        }
        // A literal stops where a run long enough to matter begins, so that the run can open a fill of its own.
        int32_t count = 0;
        while (true) {
            ++count;
            const int32_t next = position + count;
            if (count == kMostInRun || next >= end)
                break;
            // The run is measured as a fill would count it, so a threshold no fill can pass never ends a literal.
            const int32_t limit = std::min({threshold, end - next, kMostInRun});
            if (fills && CountEqualKeys(row, next, limit) >= threshold)
                break;
        }
        out.push_back(static_cast<uint8_t>(0x40 | count));
        for (int32_t i = 0; i < count; ++i)
            AppendValue(out, row.values[position + i], valueBytes);
        position += count;
    }
}

// Alternates between skipping clear pixels and encoding the visible stretch after them. A skip
// longer than 127 takes several rounds: 200 clear pixels give 0xFF and then 0xC9, with an empty
// span between them that writes nothing. No end mark is written, so a row is complete when its
// counts add up to the width.
void EncodeRow(const RunRow& row, int32_t valueBytes, bool fills, std::vector<uint8_t>& out)
{
    const auto width = static_cast<int32_t>(row.values.size());
    int32_t position = 0;
    while (position < width) {
        int32_t skipped = 0;
        while (position + skipped < width && skipped < kMostSkipped && row.clear[position + skipped])
            ++skipped;
        if (skipped > 0) {
            out.push_back(static_cast<uint8_t>(0x80 | skipped));
            position += skipped;
        }
        int32_t end = position;
        while (end < width && !row.clear[end])
            ++end;
        EncodeSpan(row, position, end, valueBytes, fills, out);
        position = end;
    }
}

uint32_t GetKey(ERunKey key, uint32_t pixel)
{
    const auto blue = static_cast<int32_t>(pixel & 0xFF);
    const auto green = static_cast<int32_t>((pixel >> 8) & 0xFF);
    const auto red = static_cast<int32_t>((pixel >> 16) & 0xFF);
    switch (key) {
    case ERunKey::Palette:
        return GetGamePaletteInverse().FindNearest(red, green, blue, 1, 255);
    case ERunKey::Rgb565:
        return PackRGB565(red, green, blue);
    case ERunKey::Rgb565Alpha:
        // The top five bits of alpha sit below the colour, so alphas 200 and 207 both give 25 and
        // can share a fill, while 208 gives 26 and cannot.
        return (PackRGB565(red, green, blue) << 8) | (pixel >> 27);
    }
    return pixel;
}

bool IsPlainFrameOfDepth(const CFrame& frame, int32_t depth)
{
    return frame.HasPixels() && !frame.IsRunLength() && !(frame.GetFlags() & FrameBorrowed) &&
           frame.GetBitDepth() == depth;
}

// A run-length block and its row table, as the frame keeps them (malloc'ed, the table at least two entries long).
struct EncodedPlane {
    uint8_t* data = nullptr;
    int32_t* rows = nullptr;
};

// Encodes all rows into one block and hands it over in malloc'ed memory. The filler must set the
// value, key and clear mark of every pixel, because the same RunRow serves all rows and would
// otherwise keep the previous row's contents.
template <typename RowFiller>
bool EncodePlane(const CFrame& frame, int32_t valueBytes, bool fills, RowFiller fillRow, EncodedPlane& plane)
{
    const int32_t width = frame.GetWidth();
    const int32_t height = frame.GetHeight();
    // Four bytes are held back for the block's total size, so the first row starts at offset 4 and
    // no row has offset 0.
    std::vector<uint8_t> block(4);
    std::vector<int32_t> rows(static_cast<size_t>(std::max(height, 2)));
    RunRow row(width);
    for (int32_t y = 0; y < height; ++y) {
        rows[y] = static_cast<int32_t>(block.size());
        fillRow(y, row);
        EncodeRow(row, valueBytes, fills, block);
        // Offsets and the size are stored as signed 32-bit numbers, so a block that outgrows them
        // is refused.
        if (block.size() > static_cast<size_t>(INT32_MAX))
            return false;
    }
    // A frame of fewer than two rows still gets two entries; the spare ones point to the end of
    // the block.
    for (size_t y = static_cast<size_t>(height); y < rows.size(); ++y)
        rows[y] = static_cast<int32_t>(block.size());
    const auto size = static_cast<int32_t>(block.size());
    // The stored size includes these four bytes, and CopyPlane depends on it to know how much to
    // copy.
    std::memcpy(block.data(), &size, 4);
    plane.data = static_cast<uint8_t*>(std::malloc(block.size()));
    plane.rows = static_cast<int32_t*>(std::malloc(rows.size() * sizeof(int32_t)));
    if (!plane.data || !plane.rows) {
        std::free(plane.data);
        std::free(plane.rows);
        // Cleared so that a caller that frees its planes after a failure does not free these
        // pointers a second time.
        plane = EncodedPlane{};
        return false;
    }
    std::memcpy(plane.data, block.data(), block.size());
    std::memcpy(plane.rows, rows.data(), rows.size() * sizeof(int32_t));
    return true;
}

EncodedPlane CopyPlane(const EncodedPlane& plane, int32_t height)
{
    int32_t size = 0;
    std::memcpy(&size, plane.data, 4);
    const size_t rowBytes = static_cast<size_t>(std::max(height, 2)) * sizeof(int32_t);
    EncodedPlane copy;
    copy.data = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(size)));
    copy.rows = static_cast<int32_t*>(std::malloc(rowBytes));
    if (copy.data)
        std::memcpy(copy.data, plane.data, static_cast<size_t>(size));
    if (copy.rows)
        std::memcpy(copy.rows, plane.rows, rowBytes);
    return copy;
}

uint32_t ReadPixel(const CFrame& frame, int32_t x, int32_t y)
{
    const int32_t bytes = frame.GetBytesPerPixel();
    // Starting from zero matters for 8- and 16-bit pixels, which fill only the low bytes of the
    // value.
    uint32_t value = 0;
    std::memcpy(&value, frame.GetPixels() + (static_cast<size_t>(frame.GetRowOffsets()[y]) + x) * bytes,
                static_cast<size_t>(bytes));
    return value;
}

bool EncodePlane32(const CFrame& frame, ERunKey key, bool fills, EncodedPlane& plane)
{
    if (!IsPlainFrameOfDepth(frame, 32))
        return false;
    return EncodePlane(frame, 4, fills, [&](int32_t y, RunRow& row) {
        for (size_t x = 0; x < row.values.size(); ++x) {
            const uint32_t pixel = ReadPixel(frame, static_cast<int32_t>(x), y);
            row.values[x] = pixel;
            row.clear[x] = (pixel >> 24) == 0;
            // A clear pixel is never inside a span, so its key is not compared and the palette
            // search can be spared.
            row.keys[x] = row.clear[x] ? 0 : GetKey(key, pixel);
        }
    }, plane);
}

// Plain 8- and 16-bit values: 0 is transparent, and runs compare the values themselves.
bool EncodeRowsOfValues(CFrame& frame, int32_t depth, uint32_t kindFlag)
{
    if (!IsPlainFrameOfDepth(frame, depth))
        return false;
    EncodedPlane plane;
    const bool encoded = EncodePlane(frame, depth / 8, true, [&](int32_t y, RunRow& row) {
        for (size_t x = 0; x < row.values.size(); ++x) {
            const uint32_t value = ReadPixel(frame, static_cast<int32_t>(x), y);
            row.values[x] = value;
            row.keys[x] = value;
            row.clear[x] = value == 0;
        }
    }, plane);
    if (!encoded)
        return false;
    // A plain 16-bit frame's alpha plane is addressed through the plain rows, which are gone now.
    frame.SetPlane(4, nullptr, nullptr);
    frame.SetPlane(0, plane.data, plane.rows);
    frame.SetFlags(frame.GetFlags() | kindFlag);
    return true;
}

uint8_t* PixelAddress(CFrame& frame, int32_t x, int32_t y)
{
    return frame.GetPixels() + (static_cast<size_t>(frame.GetRowOffsets()[y]) + x) * 4;
}

// Each pixel's colour becomes that of the game-palette entry the error diffusion chooses; alpha stays.
void DitherToGamePalette(CFrame& frame)
{
    CDitherer ditherer(frame.GetWidth(), 0.5f, &GetGamePalette(), &GetGamePaletteInverse());
    for (int32_t y = 0; y < frame.GetHeight(); ++y) {
        for (int32_t x = 0; x < frame.GetWidth(); ++x) {
            uint8_t* pixel = PixelAddress(frame, x, y);
            const uint8_t index = ditherer.DitherPixel(pixel[2] / 255.0f, pixel[1] / 255.0f, pixel[0] / 255.0f);
            // The bytes lie in the order blue, green, red, alpha, so red is taken from and written
            // to index 2, and index 3 is not touched.
            GetGamePalette().GetColor(index, pixel[2], pixel[1], pixel[0]);
        }
    }
}

// Each pixel's colour moves to the 5-6-5 levels the error diffusion chooses, kept as 8-bit channels; alpha stays.
void DitherTo565(CFrame& frame)
{
    CDitherer ditherer(frame.GetWidth(), 100.8f, nullptr, nullptr);
    // Cuts down to a whole step: 0.5 in 31 steps is 15.5, becomes 15 / 31, and ends as byte 123.
    const auto level = [](float channel, float steps) { return std::trunc(channel * steps) / steps; };
    for (int32_t y = 0; y < frame.GetHeight(); ++y) {
        for (int32_t x = 0; x < frame.GetWidth(); ++x) {
            uint8_t* pixel = PixelAddress(frame, x, y);
            ditherer.BeginPixel(pixel[2] / 255.0f, pixel[1] / 255.0f, pixel[0] / 255.0f);
            float red = 0.0f;
            float green = 0.0f;
            float blue = 0.0f;
            // The levels are worked out again from the adjusted channels for as long as EndPixel
            // returns true, so the last round's colour is the one stored.
            do {
                red = level(ditherer.GetAdjustedRed(), 31.0f);
                green = level(ditherer.GetAdjustedGreen(), 63.0f);
                blue = level(ditherer.GetAdjustedBlue(), 31.0f);
            } while (ditherer.EndPixel(red, green, blue));
            const auto toByte = [](float channel) {
                // The adjusted channels are not sure to stay between 0 and 1, so the result is
                // clamped before it is narrowed to a byte.
                return static_cast<uint8_t>(std::clamp(std::lrintf(channel * 255.0f), 0L, 255L));
            };
            pixel[2] = toByte(red);
            pixel[1] = toByte(green);
            pixel[0] = toByte(blue);
        }
    }
}

} // namespace

void SetRunLengthEncoding(bool on)
{
    // Only EncodeRunLengthPlanes looks at this switch; the single encoders work whether it is on
    // or off.
    g_RunLengthEncoding = on;
}

bool GetRunLengthEncoding()
{
    return g_RunLengthEncoding;
}

void SetFillThreshold(int32_t threshold)
{
    // Taken without a range check and used by every later encoding. At 0 or below, every visible
    // run becomes a fill, even one of a single pixel.
    g_FillThreshold = threshold;
}

int32_t GetFillThreshold()
{
    return g_FillThreshold;
}

// Keeps the pixels whose alpha is above low and at most high, and zeroes the rest, colour
// included. The destination may be the source itself, which then loses everything outside the
// band. If the source is not a plain 32-bit frame, a separate destination is emptied, while a
// frame split in place is left alone.
bool SplitBand(CFrame& destination, const CFrame& source, int32_t low, int32_t high)
{
    if (!IsPlainFrameOfDepth(source, 32)) {
        if (&destination != &source)
            destination.FreeStorage();
        return false;
    }
    const int32_t width = source.GetWidth();
    const int32_t height = source.GetHeight();
    if (&destination != &source) {
        destination.FreeStorage();
        // Without storage the band would be written through no pixels at all.
        if (width > 0 && height > 0 && destination.Create(width, height, 32) == 0)
            return false;
        destination.SetCornerOffset(source.GetLeft(), source.GetTop());
    }
    const uint32_t top = static_cast<uint32_t>(std::min(high, 255));
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            uint32_t pixel = ReadPixel(source, x, y);
            const uint32_t alpha = pixel >> 24;
            // The low end is excluded and the high end included, so bands that meet at 178 do not
            // share a pixel: alpha 178 belongs to the lower one and 179 to the upper.
            if (static_cast<int32_t>(alpha) <= low || alpha > top)
                pixel = 0;
            std::memcpy(destination.GetPixels() + (static_cast<size_t>(destination.GetRowOffsets()[y]) + x) * 4,
                        &pixel, 4);
        }
    }
    return true;
}

bool EncodeRows32(CFrame& frame, ERunKey key, uint32_t kindFlag)
{
    EncodedPlane plane;
    if (!EncodePlane32(frame, key, true, plane))
        return false;
    // The plane is replaced only after the encoding has succeeded, since the encoder reads the
    // plain pixels until its last row.
    frame.SetPlane(0, plane.data, plane.rows);
    frame.SetFlags(frame.GetFlags() | kindFlag);
    return true;
}

bool EncodeRows8(CFrame& frame)
{
    return EncodeRowsOfValues(frame, 8, FrameRunBanded);
}

bool EncodeRows16(CFrame& frame)
{
    return EncodeRowsOfValues(frame, 16, FrameRunTranslucent);
}

// Splits a 32-bit frame into five alpha bands, with 230 to 255 kept in plane 0. Pixels of alpha 25
// or less fall in no band and vanish. Dithering touches the opaque band alone, because the other
// four are encoded before it runs.
bool EncodeBanded(CFrame& frame, bool dither)
{
    if (!IsPlainFrameOfDepth(frame, 32))
        return false;
    // Bands 2 to 5 by the plane each goes to: 179-229 plane 4 down to 26-76 plane 1.
    const struct {
        int32_t low;
        int32_t high;
        int32_t plane;
    } bands[] = {{178, 229, 4}, {127, 178, 3}, {76, 127, 2}, {25, 76, 1}};
    // Indexed by plane number; entry 0 stays empty because EncodeRows32 sets plane 0 itself. A
    // band without visible pixels also stays null, and its plane is then set to null.
    EncodedPlane planes[5];
    bool ok = true;
    for (const auto& band : bands) {
        CFrame split;
        SplitBand(split, frame, band.low, band.high);
        if (split.HasVisiblePixels())
            ok = ok && EncodePlane32(split, ERunKey::Palette, true, planes[band.plane]);
    }
    // This erases the fainter pixels from the frame, so it has to follow the loop that copies them
    // out. A failure from here on leaves the frame without them.
    ok = ok && SplitBand(frame, frame, 229, 255);
    if (ok && dither)
        DitherToGamePalette(frame);
    ok = ok && EncodeRows32(frame, ERunKey::Palette, FrameRunBanded);
    for (int32_t i = 1; i < 5; ++i) {
        if (ok)
            frame.SetPlane(i, planes[i].data, planes[i].rows);
        else {
            std::free(planes[i].data);
            std::free(planes[i].rows);
        }
    }
    return ok;
}

// Divides a 32-bit frame in two: alpha 251 to 255 goes to plane 0 and alpha 6 to 250 to planes 3
// and 4. Anything fainter is dropped.
bool EncodeOpaqueTranslucent(CFrame& frame, int32_t outputDepth, bool dither)
{
    if (!IsPlainFrameOfDepth(frame, 32) || (outputDepth != 8 && outputDepth != 16))
        return false;
    CFrame translucent;
    SplitBand(translucent, frame, 5, 250);
    EncodedPlane colours;
    // For 8 bits the translucent planes hold literals only; for 16 their fills also need equal alpha.
    if (translucent.HasVisiblePixels() &&
        !EncodePlane32(translucent, ERunKey::Rgb565Alpha, outputDepth == 16, colours))
        return false;
    const ERunKey key = outputDepth == 8 ? ERunKey::Palette : ERunKey::Rgb565;
    const bool split = SplitBand(frame, frame, 250, 255);
    if (split && dither) {
        if (outputDepth == 8)
            DitherToGamePalette(frame);
        else
            DitherTo565(frame);
    }
    if (!split || !EncodeRows32(frame, key, FrameRunTranslucent)) {
        // The planes have not been given to the frame yet, so they are still freed here; null
        // pointers do no harm.
        std::free(colours.data);
        std::free(colours.rows);
        return false;
    }
    frame.SetPlane(1, nullptr, nullptr);
    frame.SetPlane(2, nullptr, nullptr);
    if (colours.data) {
        // Plane 3 gets its own copy of the same 32-bit runs, so the two planes do not point to one
        // block.
        const EncodedPlane alpha = CopyPlane(colours, frame.GetHeight());
        frame.SetPlane(4, colours.data, colours.rows);
        frame.SetPlane(3, alpha.data, alpha.rows);
    } else {
        frame.SetPlane(3, nullptr, nullptr);
        frame.SetPlane(4, nullptr, nullptr);
    }
    return true;
}

// Returns true without doing anything when encoding is switched off or the frame has no pixels, so
// true does not prove that the frame is now run-length. A frame that is already encoded gives
// false.
bool EncodeRunLengthPlanes(CFrame& frame, int32_t mode, int32_t outputDepth, bool dither)
{
    if (!g_RunLengthEncoding || !frame.HasPixels())
        return true;
    if (frame.IsRunLength())
        return false;
    // Remembered because the frame may be replaced by a converted copy below, and put back at the
    // end whether or not the encoding worked.
    const int32_t left = frame.GetLeft();
    const int32_t top = frame.GetTop();
    bool ok = false;
    switch (frame.GetBitDepth()) {
    // Frames of 8 and 16 bits are encoded as they are; mode, output depth and dithering have no
    // effect on them.
    case 8:
        ok = EncodeRows8(frame);
        break;
    case 16:
        ok = EncodeRows16(frame);
        break;
    case 24: {
        // Checked before the conversion, so a frame that will not be encoded is left as it was.
        const bool banded = outputDepth == 8 && mode == 0;
        if (!banded && outputDepth != 8 && outputDepth != 16)
            return false;
        CFrame wide;
        if (!CopyIntoPlainFrame(frame, 32, wide))
            return false;
        // From here the frame has 32 bits per pixel, as both encoders require, and it stays that
        // way even if they fail.
        frame.CopyFrame(wide);
        ok = banded ? EncodeBanded(frame, dither) : EncodeOpaqueTranslucent(frame, outputDepth, dither);
        break;
    }
    // Mode 0 alone selects the banded form here, whatever the output depth, whereas a 24-bit frame
    // also needs an output depth of 8.
    case 32:
        if (mode == 0)
            ok = EncodeBanded(frame, dither);
        else if (outputDepth == 8 || outputDepth == 16)
            ok = EncodeOpaqueTranslucent(frame, outputDepth, dither);
        else
            ok = true; // no narrower form to aim at: the frame stays plain
        break;
    default:
        break;
    }
    frame.SetCornerOffset(left, top);
    return ok;
}
