#include "graphics/frames/images/PNGFileIO.h"

#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/Property.h"
#include "graphics/frames/filters/FrameFilter.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/images/ImageLoadFilters.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <cstring>

namespace {

// zlib never expands data more than 1032 times, so image data of more bytes than that cannot come from the file;
// a header that claims more is refused before anything is allocated.
constexpr size_t kMostInflation = 1032;

struct SPngSource {
    const uint8_t* m_Data;
    size_t m_Size;
    size_t m_At;
};

// The image's size and depth.
struct SPngImage {
    uint32_t m_Width;
    uint32_t m_Height;
    int32_t m_Depth;
};

// Makes `frame` the image's size and depth, and points `rows` at its rows, for the decode to write straight into.
bool PrepareRows(CFrame& frame, const SPngImage& image, png_bytep* rows)
{
    const auto width = static_cast<int32_t>(image.m_Width);
    const auto height = static_cast<int32_t>(image.m_Height);
    if (frame.Create(width, height, image.m_Depth) == 0 || !frame.HasPixels())
        return false;
    const int32_t* const offsets = frame.GetRowOffsets();
    const int32_t bytesPerPixel = image.m_Depth / 8;
    for (int32_t y = 0; y < height; ++y)
        rows[y] = frame.GetPixels() + static_cast<size_t>(offsets[y]) * bytesPerPixel;
    return true;
}

// A read past the end of the data is an error: the decode stops rather than work on bytes that are not there.
void ReadFromSource(png_structp png, png_bytep to, size_t count)
{
    auto* const source = static_cast<SPngSource*>(png_get_io_ptr(png));
    if (source->m_Size - source->m_At < count)
        png_error(png, "the data ends early");
    std::memcpy(to, source->m_Data + source->m_At, count);
    source->m_At += count;
}

void StopDecoding(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp)
{
}

bool HasPngSignature(const uint8_t* data, size_t size)
{
    return data && size >= 8 && png_sig_cmp(data, 0, 8) == 0;
}

// The transforms that give 8-bit blue, green, red (and alpha when the image has any transparency).
void SetTransforms(png_structp png, png_infop info)
{
    const int colorType = png_get_color_type(png, info);
    png_set_strip_16(png);
    png_set_packing(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(png);
    png_set_bgr(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
}

// The header into `image`, and with `into` the pixels into that frame (left holding a part of the picture when the
// decode fails). No object with a destructor lives in this function: libpng leaves it by longjmp on any error.
bool DecodePng(const uint8_t* data, size_t size, SPngImage* image, CFrame* into)
{
    SPngSource source{data, size, 0};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, StopDecoding, IgnoreWarning);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    png_bytep* volatile rows = nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        std::free(rows);
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        return false;
    }
    png_set_user_limits(png, 0xFFFF, 0xFFFF);
    // The zlib stream's checksum over the decoded bytes is not computed: libpng checks each chunk's CRC-32, which
    // covers every byte of the stream as stored, so a damaged file is still refused, and the checksum would be a
    // second pass over the whole picture, about a twentieth of its decode.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_set_read_fn(png, &source, ReadFromSource);
    png_read_info(png, info);
    SetTransforms(png, info);
    const uint32_t width = png_get_image_width(png, info);
    const uint32_t height = png_get_image_height(png, info);
    const int channels = png_get_channels(png, info);
    const size_t rowBytes = png_get_rowbytes(png, info);
    if ((channels != 3 && channels != 4) || rowBytes != static_cast<size_t>(width) * channels)
        png_error(png, "unexpected layout");
    image->m_Width = width;
    image->m_Height = height;
    image->m_Depth = channels * 8;
    if (into) {
        if (rowBytes * height / kMostInflation > size)
            png_error(png, "more image data than the file can hold");
        rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * std::max<uint32_t>(height, 1)));
        if (!rows || !PrepareRows(*into, *image, rows))
            png_error(png, "out of memory");
        png_read_image(png, rows);
        png_read_end(png, nullptr);
    }
    std::free(rows);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

// Only stand-alone frames carry the option; a PNG's colours were never blended with black.
void ClearBlendedWithBlack(CFrame& frame)
{
    if (CProperty* const option = frame.GetClassInfo()->FindProperty("Blended With Black"))
        option->FromText(static_cast<CObject*>(&frame), CJString("0"), nullptr);
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CPNGFileIO, CFrameImageIO, 1.0f, nullptr)

bool CPNGFileIO::Load(CFrame& frame, CFrameFilter* chain, uint32_t flags)
{
    if (chain) {
        RemoveBlackBlendingFilter(chain);
        return CFrameImageIO::Load(frame, chain, flags);
    }
    CFrameFilter defaults;
    BuildDefaultLoadChain(defaults);
    RemoveBlackBlendingFilter(&defaults);
    return CFrameImageIO::Load(frame, &defaults, flags);
}

bool CPNGFileIO::Save(CFrameInterface&, const char*, uint32_t)
{
    return false;
}

int32_t CPNGFileIO::ReadFromMemory(CFrame& frame, const uint8_t* data, size_t size, const char*, int32_t)
{
    if (!HasPngSignature(data, size))
        return 0;
    // Decoded into a frame of its own, so that a damaged file leaves `frame` as it was.
    SPngImage image{};
    CFrame picture;
    if (!DecodePng(data, size, &image, &picture))
        return 0;
    frame.TakeStorage(picture);
    frame.SetCornerOffset(0, 0);
    ClearBlendedWithBlack(frame);
    return static_cast<int32_t>(image.m_Width);
}

int32_t CPNGFileIO::GetBitDepthOf(const uint8_t* data, size_t size)
{
    if (!HasPngSignature(data, size))
        return 0;
    SPngImage image{};
    return DecodePng(data, size, &image, nullptr) ? image.m_Depth : 0;
}
