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

// Decodes into `frame` (24 or 32 bits, created here; the alpha of 32 bits is 255), or reads the header alone when
// `frame` is null. libjpeg writes blue, green, red in the frame's own order straight into its rows. No object with a
// destructor lives in this function, as libjpeg leaves it by longjmp on any error: the caller owns the frame, so
// storage made before an error is freed with it.
bool DecodeJpeg(const uint8_t* data, size_t size, int32_t depth, CFrame* frame, int32_t& width, int32_t& height,
                JpegRowHook hook, void* context)
{
    if (!data || size == 0)
        return false;
    jpeg_decompress_struct codec;
    SJpegError error;
    codec.err = &error.m_Manager;
    InstallErrorHandler(&error.m_Manager);
    if (setjmp(error.m_Jump)) {
        jpeg_destroy_decompress(&codec);
        return false;
    }
    jpeg_create_decompress(&codec);
    jpeg_mem_src(&codec, data, static_cast<unsigned long>(size));
    jpeg_read_header(&codec, TRUE);
    width = static_cast<int32_t>(codec.image_width);
    height = static_cast<int32_t>(codec.image_height);
    // Frames are at most 65535 pixels on a side.
    if (codec.image_width > 0xFFFF || codec.image_height > 0xFFFF)
        AbandonCoding(reinterpret_cast<j_common_ptr>(&codec));
    if (!frame) {
        jpeg_destroy_decompress(&codec);
        return true;
    }
    const int32_t pixelBytes = depth == 32 ? 4 : 3;
    codec.out_color_space = pixelBytes == 4 ? JCS_EXT_BGRA : JCS_EXT_BGR;
    jpeg_start_decompress(&codec);
    if (codec.output_components != pixelBytes)
        AbandonCoding(reinterpret_cast<j_common_ptr>(&codec));
    width = static_cast<int32_t>(codec.output_width);
    height = static_cast<int32_t>(codec.output_height);
    if (!frame->Create(width, height, depth) || !frame->HasPixels())
        AbandonCoding(reinterpret_cast<j_common_ptr>(&codec));
    const int32_t* const rows = frame->GetRowOffsets();
    while (codec.output_scanline < codec.output_height) {
        const auto y = static_cast<int32_t>(codec.output_scanline);
        JSAMPROW row[1] = {frame->GetPixels() + static_cast<size_t>(rows[y]) * pixelBytes};
        jpeg_read_scanlines(&codec, row, 1);
        if (hook)
            hook(row[0], y, width, context);
    }
    jpeg_finish_decompress(&codec);
    jpeg_destroy_decompress(&codec);
    return true;
}

// Rows of blue, green, red (and a fourth byte, skipped, when `pixelBytes` is 4), `stride` bytes apart, into a JPEG
// in a malloc'd block; libjpeg reads the rows as they are. No object with a destructor lives in this function.
bool EncodeJpeg(const uint8_t* pixels, int32_t width, int32_t height, size_t stride, int32_t pixelBytes,
                int32_t quality, unsigned char** out, unsigned long* outSize)
{
    jpeg_compress_struct codec;
    SJpegError error;
    codec.err = &error.m_Manager;
    InstallErrorHandler(&error.m_Manager);
    if (setjmp(error.m_Jump)) {
        jpeg_destroy_compress(&codec);
        std::free(*out);
        *out = nullptr;
        return false;
    }
    jpeg_create_compress(&codec);
    jpeg_mem_dest(&codec, out, outSize);
    codec.image_width = static_cast<JDIMENSION>(width);
    codec.image_height = static_cast<JDIMENSION>(height);
    codec.input_components = pixelBytes;
    codec.in_color_space = pixelBytes == 4 ? JCS_EXT_BGRX : JCS_EXT_BGR;
    jpeg_set_defaults(&codec);
    jpeg_set_quality(&codec, quality, TRUE);
    codec.optimize_coding = TRUE;
    if (quality > 89) {
        for (int i = 0; i < codec.num_components; ++i) {
            codec.comp_info[i].h_samp_factor = 1;
            codec.comp_info[i].v_samp_factor = 1;
        }
    }
    jpeg_start_compress(&codec, TRUE);
    while (codec.next_scanline < codec.image_height) {
        JSAMPROW rows[1] = {const_cast<uint8_t*>(pixels + stride * codec.next_scanline)};
        jpeg_write_scanlines(&codec, rows, 1);
    }
    jpeg_finish_compress(&codec);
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

bool ReadJpegFromMemory(CFrame& frame, const uint8_t* data, size_t size, int32_t depth, JpegRowHook hook,
                        void* context)
{
    CFrame picture;
    int32_t width = 0;
    int32_t height = 0;
    if (!DecodeJpeg(data, size, depth == 32 ? 32 : 24, &picture, width, height, hook, context))
        return false;
    frame.TakeStorage(picture);
    return true;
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
    int32_t headerWidth = 0;
    int32_t headerHeight = 0;
    if (!DecodeJpeg(data, size, 24, nullptr, headerWidth, headerHeight, nullptr, nullptr))
        return false;
    width = headerWidth;
    height = headerHeight;
    return true;
}

namespace {

// The frame compressed into a malloc'd block (given back with std::free); null when it has no pixels or the
// compression failed.
unsigned char* CompressFrame(const CFrameInterface& frame, int32_t quality, unsigned long& size)
{
    // Plain 24- and 32-bit rows are read where they are; any other frame through a 24-bit copy.
    const CFrameInterface* source = &frame;
    CFrame copy;
    const bool plain = (frame.GetBitDepth() == 24 || frame.GetBitDepth() == 32) &&
                       !(frame.GetFlags() & FrameRunLength) && frame.GetPitch() == frame.GetWidth();
    if (!plain) {
        if (!CopyIntoPlainFrame(frame, 24, copy))
            return nullptr;
        source = &copy;
    }
    const int32_t width = source->GetWidth();
    const int32_t height = source->GetHeight();
    const int32_t pixelBytes = source->GetBitDepth() / 8;
    if (!source->GetPixels() || width <= 0 || height <= 0)
        return nullptr;
    unsigned char* encoded = nullptr;
    size = 0;
    if (!EncodeJpeg(source->GetPixels(), width, height, static_cast<size_t>(width) * pixelBytes, pixelBytes, quality,
                    &encoded, &size))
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
