/*
 * Keeps one byte table whose size and meaning follow from the palette's type, and answers colour
 * questions from it. SetType is the one place that allocates the table, so the copying and
 * building methods call it before they write. FindNearest serves both kinds of lookup: a weighted
 * search through 256 colours, or a single read at a packed 15- or 16-bit key. BuildLightnessRemap
 * joins the parts, reading colours with GetColor and turning each scaled one back into an index
 * with FindNearest.
 */
#include "graphics/frames/colours/Palette.h"

#include "core/system/SystemServices.h"
#include "graphics/blit/BlitTables.h"
#include "graphics/frames/colours/HlsColor.h"
#include "graphics/frames/colours/MedianCut.h"

#include <algorithm>
#include <cstring>
#include <limits>

void CPalette::FreeData()
{
    m_Data.reset();
}

int32_t CPalette::GetDataSize() const
{
    return GetPaletteDataSize(m_Type);
}

void CPalette::SetType(EPaletteType type)
{
    // None frees even when the type is unchanged; another repeated type keeps the table it has,
    // bytes included, so a caller wanting fresh contents must write them itself.
    if (type != m_Type || type == EPaletteType::None)
        FreeData();
    m_Type = type;
    const int32_t size = GetDataSize();
    if (!m_Data && size > 0) {
        m_Data = std::make_unique<uint8_t[]>(static_cast<size_t>(size));
        for (int32_t i = 0; i < size; ++i)
            m_Data[i] = static_cast<uint8_t>(i);
    }
}

void CPalette::CopyFrom(const CPalette& other)
{
    if (&other == this || !other.m_Data)
        return;
    // Only type and bytes are taken over; the linked palette stays as it was.
    SetType(other.m_Type);
    if (m_Data)
        std::memcpy(m_Data.get(), other.m_Data.get(), static_cast<size_t>(GetDataSize()));
}

void CPalette::GetColor(int32_t index, uint8_t& red, uint8_t& green, uint8_t& blue) const
{
    red = green = blue = 0;
    if (m_Type != EPaletteType::Colours || !m_Data || index < 0 || index > 255)
        return;
    const uint8_t* entry = m_Data.get() + 3 * index;
    blue = entry[0];
    green = entry[1];
    red = entry[2];
}

uint8_t CPalette::FindNearest(int32_t red, int32_t green, int32_t blue, int32_t first, int32_t end)
{
    if (!m_Data)
        return 0;
    switch (m_Type) {
    case EPaletteType::Colours: {
        // The search never reads past the 256 entries, whatever range a caller asks for.
        first = std::max(first, 0);
        end = std::min(end, 256);
        uint32_t best = std::numeric_limits<uint32_t>::max();
        int32_t bestIndex = first;
        for (int32_t i = first; i < end; ++i) {
            const uint8_t* entry = m_Data.get() + 3 * i;
            const int32_t db = entry[0] - blue;
            const int32_t dg = entry[1] - green;
            const int32_t dr = entry[2] - red;
            // For byte channels the sum is at most 100 * 255 * 255 = 6502500, well inside 32 bits.
            const uint32_t distance = static_cast<uint32_t>(59 * dg * dg + 30 * dr * dr + 11 * db * db);
            if (distance < best) {
                best = distance;
                bestIndex = i;
                if (distance == 0)
                    break;
            }
        }
        return static_cast<uint8_t>(bestIndex);
    }
    case EPaletteType::Table555:
        return m_Data[PackRGB555(red, green, blue)];
    case EPaletteType::Table565:
    case EPaletteType::Table565Twin:
        return m_Data[PackRGB565(red, green, blue)];
    case EPaletteType::Nearest555: {
        // An entry of 0 means the key has not been looked up yet. The search covers entries 1 to
        // 254, so a match in a linked colour table is never 0, and the reference stores it for the
        // next call.
        uint8_t& known = m_Data[PackRGB555(red, green, blue)];
        if (known == 0 && m_Linked)
            known = m_Linked->FindNearest(red, green, blue, 1, 255);
        return known;
    }
    default:
        return 0;
    }
}

bool CPalette::BuildBestPalette(const int32_t* histogram, int32_t first, int32_t count)
{
    SetType(EPaletteType::Colours);
    std::memset(m_Data.get(), 0, static_cast<size_t>(GetDataSize()));
    std::memset(m_Data.get() + 3 * 255, 255, 3);
    first = std::clamp(first, 0, 256);
    // Keeps the writes inside the table: first 250 with count 20 leaves 6 colours, entries 250 to
    // 255, and the white at 255 may then be replaced.
    count = std::clamp(count, 0, 256 - first);
    int32_t made = 0;
    return QuantizeMedianCut(histogram, count, m_Data.get() + 3 * first, &made) == 0;
}

void CPalette::BuildLightnessRemap(CPalette& source, int32_t lightness, int32_t first, int32_t end,
                                   int32_t searchFirst, int32_t searchEnd, CPalette* searchPalette)
{
    // The source must be another palette, since changing the type here would free its colours
    // before they are read.
    SetType(EPaletteType::Remap);
    for (int32_t i = 0; i < 256; ++i)
        m_Data[i] = static_cast<uint8_t>(i);
    if (lightness == 128)
        return;
    CPalette& search = searchPalette ? *searchPalette : source;
    const auto toByte = [](float channel) {
        return static_cast<int32_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    for (int32_t i = std::max(first, 0); i < std::min(end, 256); ++i) {
        uint8_t red = 0;
        uint8_t green = 0;
        uint8_t blue = 0;
        source.GetColor(i, red, green, blue);
        float hue = 0.0f;
        float light = 0.0f;
        float saturation = 0.0f;
        RgbToHls(static_cast<float>(red) / 255.0f, static_cast<float>(green) / 255.0f,
                 static_cast<float>(blue) / 255.0f, hue, saturation, light);
        // At lightness 64 a grey of 200 becomes 100; above 128 the product can pass 1, and toByte
        // clamps the channels that result.
        light = light * static_cast<float>(lightness) / 128.0f;
        float r = 0.0f;
        float g = 0.0f;
        float b = 0.0f;
        HlsToRgb(hue, saturation, light, r, g, b);
        m_Data[i] = search.FindNearest(toByte(r), toByte(g), toByte(b), searchFirst, searchEnd);
    }
}
