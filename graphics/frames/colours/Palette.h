#pragma once

#include "core/system/PaletteType.h"

#include <cstdint>
#include <memory>

// A typed colour table (EPaletteType): none, 256 colours, an index remap, 256 entries of 4 bytes, or a table by colour
// key, which the nearest kind fills on first use of each key from the linked palette.
class CPalette {
public:
    CPalette() = default;
    CPalette(const CPalette&) = delete;
    CPalette& operator=(const CPalette&) = delete;

    void FreeData();
    // A change of type (or type 0) frees the old table; a missing table is allocated at the type's size and filled
    // with byte i = i mod 256.
    void SetType(EPaletteType type);
    // Same type and bytes; nothing when the other is empty or this palette itself.
    void CopyFrom(const CPalette& other);

    // Entry `index` of a 256-colour table; black for any other table or index.
    void GetColor(int32_t index, uint8_t& red, uint8_t& green, uint8_t& blue) const;
    // Colour tables: the entry in [first, end) nearest by 59 dG^2 + 30 dR^2 + 11 dB^2, the first of equals winning.
    // Keyed tables: the entry of the colour's key. Other types answer 0.
    uint8_t FindNearest(int32_t red, int32_t green, int32_t blue, int32_t first, int32_t end);

    // A 256-colour table of black with white at 255, then up to `count` median-cut colours of the histogram
    // (BuildColorHistogram) from entry `first` on. False when the colours could not be built (the table is then
    // black with white at 255).
    bool BuildBestPalette(const int32_t* histogram, int32_t first, int32_t count);
    // A remap table: entries in [first, end) map to the colour of the same entry with its lightness scaled by
    // lightness / 128, found in the search palette (the source when null) among [searchFirst, searchEnd); every
    // other entry, and every entry at lightness 128, maps to itself.
    void BuildLightnessRemap(CPalette& source, int32_t lightness, int32_t first, int32_t end, int32_t searchFirst,
                             int32_t searchEnd, CPalette* searchPalette);

    uint8_t* GetData() const { return m_Data.get(); }
    EPaletteType GetType() const { return m_Type; }
    int32_t GetDataSize() const;
    CPalette* GetLinkedPalette() const { return m_Linked; }
    void SetLinkedPalette(CPalette* linked) { m_Linked = linked; }

private:
    std::unique_ptr<uint8_t[]> m_Data;
    EPaletteType m_Type = EPaletteType::None;
    CPalette* m_Linked = nullptr;
};
