#include "text/fonts/FontBitmap.h"

#include "core/lists/VirtualArray.h"
#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/libraries/ObjectFileHooks.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/UintProperty.h"
#include "graphics/blit/BlitNormal.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/filters/FrameFilter.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/sequences/DefaultFrameList.h"

#include <algorithm>
#include <memory>

namespace {

// The length of "." and the font file kind, which the strip's name leaves out.
constexpr int32_t kFontSuffixLength = 9;

// The last code a strip may hold: the font's table starts with 256 records.
constexpr uint32_t kLastCode = 255;

// Strip pixels are read relative to the strip's corner, wherever its hot spot lies.
bool IsMarked(const CFrame& strip, int32_t column, int32_t row)
{
    CColor color;
    return strip.GetPixelColor(strip.GetLeft() + column, strip.GetTop() + row, color) && color.m_Alpha != 0;
}

} // namespace

void RegisterFontBitmapProperties(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CUintProperty("Bitmap/First ASCII", TATTERLY_MEMBER(CFontBitmap, m_FirstAscii),
                                             kPropertyListed, 32, nullptr, 0, kLastCode));
    classInfo->AddProperty(new CUintProperty("Bitmap/Last ASCII", TATTERLY_MEMBER(CFontBitmap, m_LastAscii),
                                             kPropertyListed, 125, nullptr, 0, kLastCode));
    classInfo->AddProperty(new CBoolProperty("Load/Fixed Width", TATTERLY_MEMBER(CFontBitmap, m_FixedWidth),
                                             kPropertyListed, false, nullptr));
    classInfo->AddProperty(new CUintProperty("Height Without Decenders", TATTERLY_MEMBER(CFontBitmap, m_CapitalHeight),
                                             kPropertyHidden, 0, nullptr, 0, 0));
}

TATTERLY_IMPLEMENT_CLASS(CFontBitmap, CFont, 3.0f, &RegisterFontBitmapProperties)

CFontBitmap::CFontBitmap()
{
    ConstructMembers();
}

CFontBitmap::~CFontBitmap()
{
    DestroyMembers();
}

void CFontBitmap::FreeGlyphs()
{
    CloseFace();
}

CFontGlyph& CFontBitmap::GetGlyph(uint32_t code)
{
    if (!m_Cut) {
        m_Cut = true;
        CutStripOfFontFile();
    }
    return CFont::GetGlyph(code);
}

void CFontBitmap::CutStripOfFontFile()
{
    CJString path;
    // A font that no library read has no strip to name; all its glyphs come from the face.
    if (!GetObjectFileName(this, path) || path.GetLength() <= kFontSuffixLength)
        return;
    const CJString name = path.Left(path.GetLength() - kFontSuffixLength);
    const int32_t index = GetDefaultFrameList().FindOrReportMissing(name, -1);
    if (const CFrame* const strip = GetFirstFrameOfSequence(index))
        CutGlyphs(*strip);
}

bool CFontBitmap::CutGlyphs(const CFrame& strip)
{
    // The range comes from a file or a caller: text clamps it, the binary form and SetCodeRange do not. Past 255 it
    // would leave the font's table, and a range of every code would count 2^32 cells (0 in 32 bits) and never end.
    const uint32_t first = std::min<uint32_t>(m_FirstAscii, kLastCode);
    const uint32_t last = std::min<uint32_t>(m_LastAscii, kLastCode);
    if (first > last)
        return true;
    const int32_t width = strip.GetWidth();
    const int32_t height = strip.GetHeight();
    // A strip narrower than the range still gives every code a cell, one column wide at least.
    const int32_t cellWidth = std::max<int32_t>(1, width / static_cast<int32_t>(last - first + 1));
    int32_t cellHeight = height;
    int32_t start = 0;
    int32_t scan = 0;
    int32_t topOffset = 0;
    if (m_FixedWidth) {
        m_CapitalHeight = height;
    } else {
        cellHeight = height - 1;
        start = scan = 1;
        int32_t row = 0;
        while (row < (height - 1) / 2 && !IsMarked(strip, 0, row))
            ++row;
        int32_t baselineSearch = row;
        if (IsMarked(strip, 0, row)) {
            topOffset = row;
            baselineSearch = row + 1;
        }
        row = baselineSearch;
        while (row < height - 1 && !IsMarked(strip, 0, row))
            ++row;
        m_CapitalHeight = row;
    }
    for (uint32_t code = first; code <= last; ++code) {
        auto glyph = std::make_unique<CFrame>();
        int32_t end = start;
        if (start < width - 1) {
            if (m_FixedWidth) {
                end = start + cellWidth;
            } else {
                end = scan;
                while (end < width && !IsMarked(strip, end, height - 1))
                    ++end;
            }
            // A glyph frame without storage takes nothing from the strip and draws nothing.
            (void)glyph->Create(std::max(end - start, 1), std::max(cellHeight, 1), 32);
            glyph->BlitAt(strip, -start - strip.GetLeft(), -strip.GetTop(), GetBlitNormal());
            CFrameFilter chain;
            chain.Add(kFilterChangeBitDepth);
            chain.Add(kFilterRLEColor0);
            (void)chain.ApplyAll(*glyph); // a rule that does not fit the glyph leaves it as it is
        } else {
            (void)glyph->Create(cellWidth, std::max(cellHeight, 1), strip.GetBitDepth()); // as above
        }
        // The top mark's row lands on the pen's y.
        glyph->SetCornerOffset(0, -topOffset);
        const int32_t advance = glyph->GetWidth();
        StoreGlyph(std::move(glyph), advance, code);
        start = end;
        if (!m_FixedWidth)
            scan = end + 1;
    }
    return true;
}
