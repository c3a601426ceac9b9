/*
 * Turns a picture set pixel by pixel into either a run-length CFrame or a plain one, so that tests
 * can compare drawings of both. Set fills three parallel arrays; Build encodes them plane by plane
 * and row by row through EncodeRow and hands each finished block to SetPlane. A block is a 4-byte
 * size followed by the codes of its rows: 0x80 | n skips n pixels, 0x40 | n is followed by n
 * values, and a bare n repeats one value n times.
 */
#pragma once

#include "graphics/frames/frame/Frame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

// Builds run-length frames for the tests the way the frame encoder lays them out: a pixel goes to plane `planeOf`
// (or to none, for -1, where every pixel starts); runs of 3 or more equal values (and alphas) become fills, others literals.
class CRunFrameBuilder {
public:
    CRunFrameBuilder(int32_t width, int32_t height, int32_t depth) : m_Width(width), m_Height(height), m_Depth(depth)
    {
        m_Values.assign(static_cast<size_t>(width) * height, 0);
        m_Alpha.assign(m_Values.size(), 255);
        m_Plane.assign(m_Values.size(), -1);
    }

    // Plane -1 leaves the pixel out.
    void Set(int32_t x, int32_t y, uint32_t value, int32_t plane, uint8_t alpha = 255)
    {
        // There is no range check: x and y must lie inside the picture.
        const size_t i = static_cast<size_t>(y) * m_Width + x;
        m_Values[i] = value;
        m_Plane[i] = plane;
        m_Alpha[i] = alpha;
    }

    // The frame with planes 0..4 as used; the alpha bytes of plane 4 go to plane 3 when `translucent`.
    void Build(CFrame& frame, bool translucent) const
    {
        frame.SetSize(m_Width, m_Height);
        const uint32_t depthFlag = m_Depth == 8 ? FrameDepth8 : m_Depth == 16 ? FrameDepth16 : m_Depth == 24
                                                                                        ? FrameDepth24
                                                                                        : FrameDepth32;
        frame.SetFlags(depthFlag | (translucent ? FrameRunTranslucent : FrameRunBanded));
        for (int32_t plane = 0; plane < 5; ++plane) {
            // Slot 3 holds alpha bytes in this layout, so pixels set to plane 3 are not encoded.
            if (translucent && plane == 3)
                continue;
            // The first 4 bytes are kept for the size that SetPlane writes, so row 0 starts at
            // offset 4.
            std::vector<uint8_t> block(4), alphaBlock(4);
            std::vector<int32_t> rows, alphaRows;
            bool used = false;
            for (int32_t y = 0; y < m_Height; ++y) {
                rows.push_back(static_cast<int32_t>(block.size()));
                alphaRows.push_back(static_cast<int32_t>(alphaBlock.size()));
                // The |= evaluates its right side even once used is true; a short-circuiting ||
                // would skip encoding the later rows.
                used |= EncodeRow(y, plane, block, alphaBlock);
            }
            // Plane 0 is stored even without pixels; other planes without pixels are left out.
            if (!used && plane != 0)
                continue;
            SetPlane(frame, plane, block, rows);
            if (translucent && plane == 4)
                SetPlane(frame, 3, alphaBlock, alphaRows);
        }
    }

    static void SetPlane(CFrame& frame, int32_t plane, std::vector<uint8_t> block, std::vector<int32_t> rows)
    {
        // The table gets at least two entries, with the end of the block filling in: a one-row
        // block of 9 bytes has the table {4, 9}.
        while (rows.size() < 2)
            rows.push_back(static_cast<int32_t>(block.size()));
        const auto size = static_cast<int32_t>(block.size());
        std::memcpy(block.data(), &size, 4);
        auto* data = static_cast<uint8_t*>(std::malloc(block.size()));
        std::memcpy(data, block.data(), block.size());
        auto* table = static_cast<int32_t*>(std::malloc(rows.size() * sizeof(int32_t)));
        std::memcpy(table, rows.data(), rows.size() * sizeof(int32_t));
        frame.SetPlane(plane, data, table);
    }

    // The same picture as a plain frame, pixels outside every plane holding `empty`.
    void BuildPlain(CFrame& frame, uint32_t empty) const
    {
        EXPECT_TRUE(frame.Create(m_Width, m_Height, m_Depth));
        const int32_t bytes = frame.GetBytesPerPixel();
        for (int32_t y = 0; y < m_Height; ++y) {
            for (int32_t x = 0; x < m_Width; ++x) {
                const size_t i = static_cast<size_t>(y) * m_Width + x;
                const uint32_t value = m_Plane[i] < 0 ? empty : m_Values[i];
                std::memcpy(frame.GetPixels() + (static_cast<size_t>(frame.GetRowOffsets()[y]) + x) * bytes, &value,
                            static_cast<size_t>(bytes));
            }
        }
    }

private:
    int32_t ValueBytes() const { return m_Depth / 8; }

    bool EncodeRow(int32_t y, int32_t plane, std::vector<uint8_t>& block, std::vector<uint8_t>& alphaBlock) const
    {
        bool used = false;
        int32_t x = 0;
        const auto at = [&](int32_t column) { return static_cast<size_t>(y) * m_Width + column; };
        const auto push = [&](uint32_t value) {
            // Lowest byte first: 0xF800 at 16 bits is stored as 00 F8.
            for (int32_t b = 0; b < ValueBytes(); ++b)
                block.push_back(static_cast<uint8_t>(value >> (8 * b)));
        };
        while (x < m_Width) {
            if (m_Plane[at(x)] != plane) {
                int32_t n = 0;
                // A skip count has seven bits, so a gap of 200 becomes 0xFF and 0xC9 (127 and 73).
                // A gap at the row's end is written too, so a row's codes add up to the full
                // width.
                while (x + n < m_Width && m_Plane[at(x + n)] != plane && n < 127)
                    ++n;
                block.push_back(static_cast<uint8_t>(0x80 | n));
                x += n;
                continue;
            }
            used = true;
            int32_t same = 1;
            // A fill stores one value and one alpha, so both must match. Its count stops at 63
            // because bits 6 and 7 mark the other codes.
            while (x + same < m_Width && same < 63 && m_Plane[at(x + same)] == plane &&
                   m_Values[at(x + same)] == m_Values[at(x)] && m_Alpha[at(x + same)] == m_Alpha[at(x)])
                ++same;
            if (same >= 3) {
                block.push_back(static_cast<uint8_t>(same));
                push(m_Values[at(x)]);
                alphaBlock.push_back(m_Alpha[at(x)]);
                x += same;
                continue;
            }
            int32_t n = 0;
            // The literal runs on to the next pixel of another plane, so equal values after its
            // start stay inside it: 1, 2, 2, 2 is one literal of 4.
            while (x + n < m_Width && n < 63 && m_Plane[at(x + n)] == plane)
                ++n;
            block.push_back(static_cast<uint8_t>(0x40 | n));
            for (int32_t i = 0; i < n; ++i) {
                push(m_Values[at(x + i)]);
                alphaBlock.push_back(m_Alpha[at(x + i)]);
            }
            x += n;
        }
        return used;
    }

    int32_t m_Width, m_Height, m_Depth;
    std::vector<uint32_t> m_Values;
    std::vector<uint8_t> m_Alpha;
    std::vector<int32_t> m_Plane;
};
