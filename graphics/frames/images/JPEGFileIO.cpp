#include "graphics/frames/images/JPEGFileIO.h"

#include "core/files/File.h"
#include "core/files/MemFileBuf.h"
#include "core/strings/JString.h"
#include "core/system/SystemServices.h"
#include "graphics/frames/frame/Frame.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>

namespace {

struct SJpegError {
    jpeg_error_mgr m_Manager;
    std::jmp_buf m_Jump;
    char m_Message[JMSG_LENGTH_MAX];
};

void AbandonCoding(j_common_ptr codec)
{
    auto* const error = reinterpret_cast<SJpegError*>(codec->err);
    codec->err->format_message(codec, error->m_Message);
    std::longjmp(error->m_Jump, 1);
}

// Warnings are what the decoder says of damaged or truncated data before it invents the missing pixels: an image
// it had to patch up is refused rather than shown as complete.
void AbandonOnWarning(j_common_ptr codec, int level)
{
    if (level < 0)
        AbandonCoding(codec);
}

void KeepQuiet(j_common_ptr)
{
}

void InstallErrorHandler(jpeg_error_mgr* manager)
{
    jpeg_std_error(manager);
    manager->error_exit = AbandonCoding;
    manager->emit_message = AbandonOnWarning;
    manager->output_message = KeepQuiet;
}

// The decoded image: rows of blue, green, red, from malloc.
struct SJpegImage {
    uint8_t* m_Pixels;
    int32_t m_Width;
    int32_t m_Height;
};

// No object with a destructor lives in this function: libjpeg leaves it by longjmp on any error.
bool DecodeJpeg(const uint8_t* data, size_t size, bool headerOnly, SJpegImage* image)
{
    if (!data || size == 0)
        return false;
    jpeg_decompress_struct codec;
    SJpegError error;
    codec.err = &error.m_Manager;
    InstallErrorHandler(&error.m_Manager);
    uint8_t* volatile pixels = nullptr;
    if (setjmp(error.m_Jump)) {
        std::free(pixels);
        jpeg_destroy_decompress(&codec);
        return false;
    }
    jpeg_create_decompress(&codec);
    jpeg_mem_src(&codec, data, static_cast<unsigned long>(size));
    jpeg_read_header(&codec, TRUE);
    image->m_Width = static_cast<int32_t>(codec.image_width);
    image->m_Height = static_cast<int32_t>(codec.image_height);
    image->m_Pixels = nullptr;
    // Frames are at most 65535 pixels on a side.
    if (codec.image_width > 0xFFFF || codec.image_height > 0xFFFF)
        AbandonCoding(reinterpret_cast<j_common_ptr>(&codec));
    if (headerOnly) {
        jpeg_destroy_decompress(&codec);
        return true;
    }
    codec.out_color_space = codec.num_components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_start_decompress(&codec);
    const int components = codec.output_components;
    if (components != 1 && components != 3)
        AbandonCoding(reinterpret_cast<j_common_ptr>(&codec));
    const size_t rowBytes = static_cast<size_t>(codec.output_width) * 3;
    pixels = static_cast<uint8_t*>(std::malloc(rowBytes * codec.output_height));
    if (!pixels)
        AbandonCoding(reinterpret_cast<j_common_ptr>(&codec));
    while (codec.output_scanline < codec.output_height) {
        uint8_t* const row = pixels + rowBytes * codec.output_scanline;
        JSAMPROW rows[1] = {row};
        jpeg_read_scanlines(&codec, rows, 1);
        if (components == 1) {
            // Spread in place from the end, so no grey sample is overwritten before it is read.
            for (size_t x = codec.output_width; x-- > 0;)
                row[3 * x] = row[3 * x + 1] = row[3 * x + 2] = row[x];
        } else {
            for (size_t x = 0; x < rowBytes; x += 3) {
                const uint8_t red = row[x];
                row[x] = row[x + 2];
                row[x + 2] = red;
            }
        }
    }
    jpeg_finish_decompress(&codec);
    image->m_Width = static_cast<int32_t>(codec.output_width);
    image->m_Height = static_cast<int32_t>(codec.output_height);
    image->m_Pixels = pixels;
    jpeg_destroy_decompress(&codec);
    return true;
}

// Blue, green, red rows (`stride` bytes apart) into a JPEG in a malloc'd block. No object with a destructor lives in
// this function.
bool EncodeJpeg(const uint8_t* pixels, int32_t width, int32_t height, size_t stride, int32_t quality,
                unsigned char** out, unsigned long* outSize)
{
    jpeg_compress_struct codec;
    SJpegError error;
    codec.err = &error.m_Manager;
    InstallErrorHandler(&error.m_Manager);
    uint8_t* volatile row = nullptr;
    if (setjmp(error.m_Jump)) {
        std::free(row);
        jpeg_destroy_compress(&codec);
        std::free(*out);
        *out = nullptr;
        return false;
    }
    jpeg_create_compress(&codec);
    jpeg_mem_dest(&codec, out, outSize);
    codec.image_width = static_cast<JDIMENSION>(width);
    codec.image_height = static_cast<JDIMENSION>(height);
    codec.input_components = 3;
    codec.in_color_space = JCS_RGB;
    jpeg_set_defaults(&codec);
    jpeg_set_quality(&codec, quality, TRUE);
    codec.optimize_coding = TRUE;
    if (quality > 89) {
        for (int i = 0; i < codec.num_components; ++i) {
            codec.comp_info[i].h_samp_factor = 1;
            codec.comp_info[i].v_samp_factor = 1;
        }
    }
    row = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(width) * 3));
    if (!row)
        AbandonCoding(reinterpret_cast<j_common_ptr>(&codec));
    jpeg_start_compress(&codec, TRUE);
    while (codec.next_scanline < codec.image_height) {
        const uint8_t* const from = pixels + stride * codec.next_scanline;
        for (int32_t x = 0; x < 3 * width; x += 3) {
            row[x] = from[x + 2];
            row[x + 1] = from[x + 1];
            row[x + 2] = from[x];
        }
        JSAMPROW rows[1] = {row};
        jpeg_write_scanlines(&codec, rows, 1);
    }
    jpeg_finish_compress(&codec);
    std::free(row);
    jpeg_destroy_compress(&codec);
    return true;
}

} // namespace

bool CJPEGFileIO::Save(CFrameInterface& frame, const char* path, uint32_t flags)
{
    return SaveJpegFile(frame, path, 90, flags);
}

int32_t CJPEGFileIO::ReadFromMemory(CFrame& frame, const uint8_t* data, size_t size, const char*, int32_t)
{
    return ReadJpegFromMemory(frame, data, size) ? frame.GetWidth() : 0;
}

int32_t CJPEGFileIO::GetBitDepthOf(const uint8_t*, size_t)
{
    return 24;
}

bool ReadJpegFromMemory(CFrame& frame, const uint8_t* data, size_t size)
{
    SJpegImage image{};
    if (!DecodeJpeg(data, size, false, &image))
        return false;
    const bool made = frame.Create(image.m_Width, image.m_Height, 24) != 0 && frame.HasPixels();
    if (made) {
        const int32_t* const rows = frame.GetRowOffsets();
        const size_t rowBytes = static_cast<size_t>(image.m_Width) * 3;
        for (int32_t y = 0; y < image.m_Height; ++y)
            std::memcpy(frame.GetPixels() + static_cast<size_t>(rows[y]) * 3, image.m_Pixels + rowBytes * y,
                        rowBytes);
    }
    std::free(image.m_Pixels);
    return made;
}

bool ReadJpegFromFile(CFrame& frame, CFile& file)
{
    const std::unique_ptr<CMemFileBuf> rest = LoadWholeFile(file);
    return rest && ReadJpegFromMemory(frame, rest->GetData(), rest->GetSize());
}

bool ReadJpegFile(CFrame& frame, const char* path, uint32_t flags)
{
    CFile file;
    return file.Open(path, flags | kOpenRead) && ReadJpegFromFile(frame, file);
}

bool ReadJpegSize(const uint8_t* data, size_t size, int32_t& width, int32_t& height)
{
    SJpegImage image{};
    if (!DecodeJpeg(data, size, true, &image))
        return false;
    width = image.m_Width;
    height = image.m_Height;
    return true;
}

namespace {

// The frame compressed into a malloc'd block (given back with std::free); null when it has no pixels or the
// compression failed.
unsigned char* CompressFrame(const CFrameInterface& frame, int32_t quality, unsigned long& size)
{
    const CFrameInterface* source = &frame;
    CFrame copy;
    const bool plain = frame.GetBitDepth() == 24 && !(frame.GetFlags() & FrameRunLength) &&
                       frame.GetPitch() == frame.GetWidth();
    if (!plain) {
        if (!CopyIntoPlainFrame(frame, 24, copy))
            return nullptr;
        source = &copy;
    }
    const int32_t width = source->GetWidth();
    const int32_t height = source->GetHeight();
    if (!source->GetPixels() || width <= 0 || height <= 0)
        return nullptr;
    unsigned char* encoded = nullptr;
    size = 0;
    if (!EncodeJpeg(source->GetPixels(), width, height, static_cast<size_t>(width) * 3, quality, &encoded, &size))
        return nullptr;
    return encoded;
}

bool WriteBlock(CFile& file, unsigned char* block, unsigned long size)
{
    const bool written = size <= UINT32_MAX && file.Write(block, static_cast<uint32_t>(size)) == size;
    std::free(block);
    return written;
}

} // namespace

bool WriteJpeg(const CFrameInterface& frame, CFile& file, int32_t quality)
{
    unsigned long size = 0;
    unsigned char* const block = CompressFrame(frame, quality, size);
    return block && WriteBlock(file, block, size);
}

// Compressed before the file is opened, so a frame that cannot be written never replaces a file with nothing.
bool SaveJpegFile(const CFrameInterface& frame, const char* path, int32_t quality, uint32_t flags)
{
    unsigned long size = 0;
    unsigned char* const block = CompressFrame(frame, quality, size);
    if (!block)
        return false;
    CFile file;
    if (!file.Open(path, flags | kOpenCreate | kOpenWrite)) {
        std::free(block);
        CJString text;
        text.Format("JpegFile :\nCan't open %s\n", path ? path : "");
        DebugOutput(text.GetText());
        return false;
    }
    const bool written = WriteBlock(file, block, size);
    return file.Close() && written;
}
