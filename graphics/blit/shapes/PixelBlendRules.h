#pragma once

#include "graphics/blit/BlitTables.h"

#include <agg_color_rgba.h>

#include <algorithm>
#include <cstdint>

// The per-pixel rules by which anti-aliased drawing lands in a 32-bit frame (bytes blue, green, red, alpha). Each
// rule is one Blend of a pixel by a colour at a strength (CStrength): under a coverage byte k, or at full coverage,
// which the premultiplied rules take as k = 255. All arithmetic is integer: thresholds skip nearly transparent
// coverage without touching memory and turn nearly opaque coverage into a 4-byte store.
namespace PixelBlendRules {

enum : int32_t { B = 0, G = 1, R = 2, A = 3 };

struct CChannels {
    int32_t m_Value[3]; // blue, green, red
    int32_t m_Alpha;
};

// How strongly a colour is drawn: its alpha under a coverage byte k, or at full coverage. The rules measure it at two
// scales, and their thresholds follow: under a coverage alpha * k out of 255 * 255, mixed with a shift of 16; at full
// coverage alpha itself out of 255, mixed with a shift of 8. So an alpha threshold of 4 is 1020 under a coverage.
class CStrength {
public:
    static CStrength Covered(int32_t alpha, int32_t k) { return CStrength(alpha, k, false); }
    static CStrength Full(int32_t alpha) { return CStrength(alpha, 255, true); }

    bool IsFull() const { return m_Full; }
    // The coverage byte; 255 at full coverage.
    int32_t Coverage() const { return m_Coverage; }
    // alpha * k, or alpha at full coverage.
    int32_t Value() const { return m_Full ? m_Alpha : m_Alpha * m_Coverage; }
    int32_t Shift() const { return m_Full ? 8 : 16; }
    // An alpha threshold at the scale of Value.
    int32_t Scaled(int32_t alpha) const { return m_Full ? alpha : alpha * 255; }
    // The strength as an alpha byte, rounded up under a coverage.
    int32_t Byte() const { return m_Full ? m_Alpha : (m_Alpha * m_Coverage + 255) >> 8; }
    // alpha times a tint's alpha, out of 255 * 255 at both scales: under a coverage also times k / 256, `round`
    // adding 255 before the shift.
    int32_t Tinted(int32_t tintAlpha, bool round) const
    {
        return m_Full ? m_Alpha * tintAlpha : (m_Alpha * tintAlpha * m_Coverage + (round ? 255 : 0)) >> 8;
    }

private:
    CStrength(int32_t alpha, int32_t coverage, bool full) : m_Alpha(alpha), m_Coverage(coverage), m_Full(full) {}

    int32_t m_Alpha;
    int32_t m_Coverage;
    bool m_Full;
};

inline CChannels Channels(const agg::rgba8& c)
{
    return {{c.b, c.g, c.r}, c.a};
}

// Each channel of the colour times the tint's, as the tinted rules take it; `round` adds 255 before the shift.
inline CChannels Tinted(const agg::rgba8& c, const agg::rgba8& tint, bool round)
{
    const int32_t add = round ? 255 : 0;
    return {{(c.b * tint.b + add) >> 8, (c.g * tint.g + add) >> 8, (c.r * tint.r + add) >> 8}, c.a};
}

inline void Store(uint8_t* d, const CChannels& c, int32_t alpha)
{
    for (int32_t i = 0; i < 3; ++i)
        d[i] = static_cast<uint8_t>(c.m_Value[i]);
    d[A] = static_cast<uint8_t>(alpha);
}

inline int32_t Saturate(int32_t value)
{
    return g_Saturation[static_cast<size_t>(value)];
}

// d + (c - d) * a / 2^shift per channel, alpha untouched.
inline void Mix(uint8_t* d, const CChannels& c, int32_t a, int32_t shift)
{
    for (int32_t i = 0; i < 3; ++i)
        d[i] = static_cast<uint8_t>(((c.m_Value[i] - d[i]) * a + (d[i] << shift)) >> shift);
}

// d + c * a / 2^shift per channel, saturated, alpha untouched.
inline void AddScaled(uint8_t* d, const CChannels& c, int32_t a, int32_t shift)
{
    for (int32_t i = 0; i < 3; ++i)
        d[i] = static_cast<uint8_t>(Saturate(d[i] + ((c.m_Value[i] * a) >> shift)));
}

// Over a partly transparent destination, with a = alpha * coverage (0..65025).
inline void CompositeNormal(uint8_t* d, const CChannels& c, int32_t a)
{
    const int32_t da = d[A];
    const int32_t w = (255 - (a >> 8)) * da;
    const int32_t total = (da << 8) - ((da * a) >> 8) + a;
    for (int32_t i = 0; i < 3; ++i)
        d[i] = static_cast<uint8_t>(std::min(255, (d[i] * w + c.m_Value[i] * a) / total));
    d[A] = static_cast<uint8_t>(total >> 8);
}

// Additive into a partly transparent destination, with s the source's alpha 0..255.
inline void CompositeAdditive(uint8_t* d, const CChannels& c, int32_t s)
{
    const int32_t da = d[A];
    const int32_t most = std::max(da, s);
    for (int32_t i = 0; i < 3; ++i)
        d[i] = static_cast<uint8_t>(Saturate((c.m_Value[i] * s + d[i] * da) / most));
    d[A] = static_cast<uint8_t>(most);
}

// Normal blend into an opaque destination (N1, N2).
struct CNormal {
    void Blend(uint8_t* d, const agg::rgba8& color, const CStrength& s) const
    {
        const CChannels c = Channels(color);
        const int32_t a = s.Value();
        if (a <= s.Scaled(4))
            return;
        if (a >= s.Scaled(251))
            Store(d, c, c.m_Alpha);
        else
            Mix(d, c, a, s.Shift());
    }
};

// Additive into an opaque destination (A1, A2).
struct CAdditive {
    void Blend(uint8_t* d, const agg::rgba8& color, const CStrength& s) const
    {
        if (s.Value() > s.Scaled(4))
            AddScaled(d, Channels(color), s.Value(), s.Shift());
    }
};

// Normal blend into a destination with alpha (D1, D2).
struct CNormalDestAlpha {
    void Blend(uint8_t* d, const agg::rgba8& color, const CStrength& s) const
    {
        const CChannels c = Channels(color);
        const int32_t a = s.Value();
        if (a <= s.Scaled(1))
            return;
        if (a >= s.Scaled(254))
            Store(d, c, c.m_Alpha);
        else if (d[A] == 0)
            Store(d, c, s.Byte());
        else if (d[A] == 255)
            Mix(d, c, a, s.Shift());
        else if (s.IsFull())
            CompositeNormalFull(d, c, a);
        else
            CompositeNormal(d, c, a);
    }

    // Over a partly transparent destination at full coverage, with a the colour's alpha.
    static void CompositeNormalFull(uint8_t* d, const CChannels& c, int32_t a)
    {
        const int32_t da = d[A];
        const int32_t total = (256 - a) * da + (a << 8);
        for (int32_t i = 0; i < 3; ++i)
            d[i] = static_cast<uint8_t>((d[i] * (255 - a) * da + c.m_Value[i] * a * 255) / total);
        d[A] = static_cast<uint8_t>(total >> 8);
    }
};

// Additive into a destination with alpha (E1, E2).
struct CAdditiveDestAlpha {
    void Blend(uint8_t* d, const agg::rgba8& color, const CStrength& s) const
    {
        BlendByte(d, Channels(color), s.Byte());
    }

    // With s the strength as an alpha byte.
    static void BlendByte(uint8_t* d, const CChannels& c, int32_t s)
    {
        if (s <= 1)
            return;
        if (d[A] == 0)
            Store(d, c, s);
        else if (d[A] == 255)
            AddScaled(d, c, s, 8);
        else
            CompositeAdditive(d, c, s);
    }
};

// Image spans times a tint, normal, into an opaque destination (T1, T2). Full strength leaves an alpha byte of 0.
struct CTinted {
    agg::rgba8 m_Tint;

    void Blend(uint8_t* d, const agg::rgba8& color, const CStrength& s) const
    {
        const int32_t a = s.Tinted(m_Tint.a, false);
        if (a <= 1020)
            return;
        const CChannels m = Tinted(color, m_Tint, false);
        if (a >= 64005)
            Store(d, m, 0);
        else
            Mix(d, m, a, 16);
    }
};

// Image spans times a tint, added to an opaque destination (U1, U2).
struct CTintedAdditive {
    agg::rgba8 m_Tint;

    void Blend(uint8_t* d, const agg::rgba8& color, const CStrength& s) const
    {
        const int32_t a = s.Tinted(m_Tint.a, false);
        if (a > 1020)
            AddScaled(d, Tinted(color, m_Tint, false), a, 16);
    }
};

// Image spans times a tint, normal, into a destination with alpha (V1, V2).
struct CTintedDestAlpha {
    agg::rgba8 m_Tint;

    void Blend(uint8_t* d, const agg::rgba8& color, const CStrength& s) const
    {
        const int32_t a = s.Tinted(m_Tint.a, true);
        if (a <= 255)
            return;
        const CChannels m = Tinted(color, m_Tint, true);
        if (a >= 64770)
            Store(d, m, 255);
        else if (d[A] == 0)
            Store(d, m, (a + 255) >> 8);
        else if (d[A] == 255)
            Mix(d, m, a, 16);
        else
            CompositeNormal(d, m, a);
    }
};

// Image spans times a tint, added to a destination with alpha (W1, W2). At full coverage the tinted strength goes
// through the additive rule's byte form; under a coverage it keeps its own thresholds.
struct CTintedAdditiveDestAlpha {
    agg::rgba8 m_Tint;

    void Blend(uint8_t* d, const agg::rgba8& color, const CStrength& s) const
    {
        const CChannels m = Tinted(color, m_Tint, false);
        if (s.IsFull()) {
            CAdditiveDestAlpha::BlendByte(d, m, (color.a * m_Tint.a + 255) >> 8);
            return;
        }
        const int32_t a = s.Tinted(m_Tint.a, false);
        if (a <= 255)
            return;
        if (d[A] == 0)
            Store(d, m, (a + 255) >> 8);
        else if (d[A] == 255)
            AddScaled(d, m, a, 16);
        else
            CompositeAdditive(d, m, (a + 255) >> 8);
    }
};

// Premultiplied image spans into an opaque destination (P1); the result is opaque.
struct CPremultiplied {
    void Blend(uint8_t* d, const agg::rgba8& color, const CStrength& s) const
    {
        const CChannels c = Channels(color);
        const int32_t k = s.Coverage();
        if (c.m_Alpha == 0)
            return;
        if (k == 255) {
            if (c.m_Alpha == 255) {
                Store(d, c, 255);
                return;
            }
            for (int32_t i = 0; i < 3; ++i)
                d[i] = static_cast<uint8_t>(std::min(255, (c.m_Value[i] * 255 + d[i] * (255 - c.m_Alpha)) >> 8));
            d[A] = 255;
            return;
        }
        const int32_t v = (c.m_Alpha * (k + 1)) >> 8;
        if (v == 0)
            return;
        if (v == 255) {
            Store(d, c, 255);
            return;
        }
        for (int32_t i = 0; i < 3; ++i)
            d[i] = static_cast<uint8_t>(std::min(255, (d[i] * (255 - v) + k * c.m_Value[i]) >> 8));
        d[A] = 255;
    }
};

// Premultiplied image spans into a destination with alpha (Q1).
struct CPremultipliedDestAlpha {
    void Blend(uint8_t* d, const agg::rgba8& color, const CStrength& s) const
    {
        const CChannels c = Channels(color);
        const int32_t k = s.Coverage();
        if (c.m_Alpha == 0)
            return;
        const int32_t da = d[A];
        if (k == 255) {
            if (c.m_Alpha == 255) {
                Store(d, c, 255);
                return;
            }
            const int32_t m = ((255 - c.m_Alpha) * da + 255) >> 8;
            const int32_t total = c.m_Alpha + m;
            for (int32_t i = 0; i < 3; ++i)
                d[i] = static_cast<uint8_t>(std::min(255, (c.m_Value[i] * 255 + d[i] * m) / total));
            d[A] = static_cast<uint8_t>(total);
            return;
        }
        const int32_t v = (c.m_Alpha * (k + 1)) >> 8;
        if (v == 0)
            return;
        if (v == 255) {
            Store(d, c, 255);
            return;
        }
        const int32_t o = ((255 - v) * da + 255) >> 8;
        const int32_t total = v + o;
        for (int32_t i = 0; i < 3; ++i)
            d[i] = static_cast<uint8_t>(std::min(255, (d[i] * o + k * c.m_Value[i]) / total));
        d[A] = static_cast<uint8_t>(total);
    }
};

} // namespace PixelBlendRules
