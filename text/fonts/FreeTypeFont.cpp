#include "text/fonts/FreeTypeFont.h"

#include "core/files/File.h"
#include "core/files/FileOpenFlags.h"
#include "core/strings/JString.h"
#include "core/system/FatalReport.h"
#include "graphics/blit/BlitNormal.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Frame.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include <algorithm>
#include <cstring>

namespace {

// One library serves every open face; it lives while any face is open. Main thread only.
FT_Library g_Library = nullptr;
int32_t g_OpenFaces = 0;

// Read from the data folder, mounted archives included.
constexpr uint32_t kFaceOpenFlags = kOpenRead | kOpenOwnHandle | kOpenArchiveFile;

constexpr int32_t kMaxErrorMessage = 255;

// A face's outlines and line metrics are the file's own claims. No real face draws a glyph or a line more than a few
// ems across; one that claims more would have each glyph make frames of gigabytes, so such a glyph is not rendered.
constexpr int64_t kLargestGlyphEms = 8;

} // namespace

// The open TrueType file, which is the face's stream source.
class CFreeTypeFontFile : public CFile {
public:
    CFreeTypeFontFile(const char* path, float pointSize);
    ~CFreeTypeFontFile() override;

    FT_Face m_Face = nullptr;
    float m_PointSize = 0.0f;
    int32_t m_Ascent = 0;
    bool m_AscentTaken = false;
    FT_StreamRec m_Stream;
    FT_Open_Args m_OpenArgs;
};

namespace {

unsigned long FreeTypeStreamRead(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count)
{
    // A read of nothing is FreeType's seek request; nothing needs doing for it.
    if (count == 0)
        return 0;
    auto* const file = static_cast<CFile*>(stream->descriptor.pointer);
    if (offset > stream->size || !file->Seek(static_cast<int32_t>(offset)))
        return 0;
    const unsigned long wanted = std::min<unsigned long>(count, stream->size - offset);
    return file->Read(buffer, static_cast<uint32_t>(wanted));
}

void FreeTypeStreamClose(FT_Stream stream)
{
    static_cast<CFile*>(stream->descriptor.pointer)->CloseAfterReading();
}

} // namespace

void ShowFreeTypeError(const char* text, int32_t error)
{
    CJString message;
    message.Format("%s\n  error = 0x%04x\n", text, static_cast<unsigned>(error));
    ExitWithFatalError("FATAL ERROR", message.Left(kMaxErrorMessage));
}

CFreeTypeFontFile::CFreeTypeFontFile(const char* path, float pointSize)
{
    if (!g_Library) {
        if (const FT_Error error = FT_Init_FreeType(&g_Library))
            ShowFreeTypeError("Could not initialize FreeType library", error);
    }
    std::memset(&m_Stream, 0, sizeof(m_Stream));
    std::memset(&m_OpenArgs, 0, sizeof(m_OpenArgs));
    const bool opened = Open(path, kFaceOpenFlags);
    m_Stream.size = GetSize();
    m_Stream.descriptor.pointer = static_cast<CFile*>(this);
    m_Stream.read = &FreeTypeStreamRead;
    m_Stream.close = &FreeTypeStreamClose;
    m_OpenArgs.flags = FT_OPEN_STREAM;
    m_OpenArgs.stream = &m_Stream;
    // A file that cannot be opened is reported as FreeType reports a font it cannot open.
    if (const FT_Error error = opened ? FT_Open_Face(g_Library, &m_OpenArgs, 0, &m_Face) : FT_Err_Cannot_Open_Resource) {
        m_Face = nullptr;
        const CJString text(path, " is not a font file or could not be opened");
        ShowFreeTypeError(text.GetText(), error);
    }
    m_PointSize = pointSize;
    const FT_F26Dot6 size = static_cast<FT_F26Dot6>(pointSize * 64.0f);
    FT_Set_Char_Size(m_Face, size, size, 72, 72);
    m_Ascent = 0;
    ++g_OpenFaces;
}

CFreeTypeFontFile::~CFreeTypeFontFile()
{
    if (m_Face) {
        FT_Done_Face(m_Face);
        if (--g_OpenFaces == 0) {
            FT_Done_FreeType(g_Library);
            g_Library = nullptr;
        }
    }
    CloseAfterReading();
}

CFreeTypeFont::CFreeTypeFont() = default;

CFreeTypeFont::~CFreeTypeFont()
{
    Close();
}

void CFreeTypeFont::Open(const char* path, float pointSize)
{
    Close();
    m_File = std::make_unique<CFreeTypeFontFile>(path, pointSize);
}

void CFreeTypeFont::Close()
{
    m_File.reset();
}

int32_t CFreeTypeFont::GetAscent() const
{
    return m_File ? m_File->m_Ascent : 0;
}

namespace {

// The grey bitmap in the colour, alpha from the grey, into a glyph frame whose row `ascent` is the baseline.
void CopyBitmapToGlyphFrame(CFreeTypeFontFile& file, CFrame& frame, const CColor& color, const FT_Bitmap& bitmap,
                            int32_t leftBearing, int32_t top)
{
    const FT_Size_Metrics& metrics = file.m_Face->size->metrics;
    const int32_t ascent = static_cast<int32_t>(metrics.ascender >> 6);
    const int32_t descent = static_cast<int32_t>((-metrics.descender) >> 6);
    if (!file.m_AscentTaken) {
        file.m_Ascent = ascent;
        file.m_AscentTaken = true;
    }
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
        return;
    const int32_t width = static_cast<int32_t>(bitmap.width);
    const int32_t rows = static_cast<int32_t>(bitmap.rows);
    CFrame scratch;
    // A glyph whose pixels cannot be had is a blank of its size rather than a write through no storage.
    const bool hasPixels = width > 0 && rows > 0 && scratch.Create(width, rows, 32) != 0;
    if (hasPixels) {
        for (int32_t y = 0; y < rows; ++y) {
            const unsigned char* const source = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
            uint8_t* const row = scratch.GetPixels() + static_cast<size_t>(scratch.GetRowOffsets()[y]) * 4;
            for (int32_t x = 0; x < width; ++x) {
                row[4 * x] = color.m_Blue;
                row[4 * x + 1] = color.m_Green;
                row[4 * x + 2] = color.m_Red;
                row[4 * x + 3] = source[x];
            }
        }
    }
    // A glyph frame without storage draws nothing: the text goes on without that letter.
    (void)frame.Create(std::max(width, 1), std::max({ascent + descent, rows, 1}), 32);
    if (hasPixels)
        frame.BlitAt(scratch, 0, ascent - top, GetBlitNormal());
    frame.SetCornerOffset(leftBearing, 0);
}

// Whether the outline glyph and the face's line fit kLargestGlyphEms at the face's size (two pixels of rounding
// allowed to each em).
bool IsOfAGlyphsSize(const FT_Face face, const FT_Glyph glyph)
{
    const FT_Size_Metrics& metrics = face->size->metrics;
    const int64_t largest = kLargestGlyphEms * (std::max<int64_t>(metrics.x_ppem, metrics.y_ppem) + 2);
    FT_BBox box;
    FT_Glyph_Get_CBox(glyph, FT_GLYPH_BBOX_PIXELS, &box);
    const int64_t lineHeight = (static_cast<int64_t>(metrics.ascender) - metrics.descender) / 64;
    return box.xMax - box.xMin <= largest && box.yMax - box.yMin <= largest && lineHeight <= largest;
}

} // namespace

bool CFreeTypeFont::RenderGlyph(CFreeTypeGlyphRequest& request, uint32_t code, const CColor& color)
{
    if (!m_File || !request.m_pFrame)
        return false;
    const FT_Face face = m_File->m_Face;
    if (const FT_Error error = FT_Select_Charmap(face, FT_ENCODING_UNICODE))
        ShowFreeTypeError("Invalid charmap.\n", error);
    // A character beyond U+FFFF comes as two UTF-16 units, neither of which is a character: the first draws as the
    // replacement character, one mark where the character stands, and the second as nothing.
    uint32_t character = code & 0xFFFF;
    if (character >= 0xDC00 && character <= 0xDFFF)
        return false;
    if (character >= 0xD800 && character <= 0xDBFF)
        character = 0xFFFD;
    const FT_UInt index = FT_Get_Char_Index(face, character);
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP))
        return false;
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) || !glyph)
        return false;
    if (!IsOfAGlyphsSize(face, glyph) || FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1)) {
        FT_Done_Glyph(glyph);
        return false;
    }
    const auto* const bitmapGlyph = reinterpret_cast<const FT_BitmapGlyphRec*>(glyph);
    CopyBitmapToGlyphFrame(*m_File, *request.m_pFrame, color, bitmapGlyph->bitmap, bitmapGlyph->left,
                           bitmapGlyph->top);
    request.m_Advance = static_cast<int32_t>(face->glyph->advance.x >> 6);
    FT_Done_Glyph(glyph);
    return true;
}

int32_t GetOpenFreeTypeFaceCount()
{
    return g_OpenFaces;
}

bool IsFreeTypeLibraryOpen()
{
    return g_Library != nullptr;
}
