#pragma once

#include "graphics/blit/BlitTables.h"

#include <agg_color_rgba.h>

#include <algorithm>
#include <cstdint>

// The per-pixel rules by which anti-aliased drawing lands in a 32-bit frame (bytes blue, green, red, alpha). Each
// rule has a form with a coverage byte k and a form at full coverage; the premultiplied rules have one form that
// takes k = 255 as full. All arithmetic is integer: thresholds skip nearly transparent coverage without touching
// memory and turn nearly opaque coverage into a 4-byte store (1020 = 4 * 255, 64005 = 251 * 255,
// 64770 = 254 * 255).
namespace PixelBlendRules {

enum : int32_t { B = 0, G = 1, R = 2, A = 3 };

struct CChannels {
    int32_t m_Value[3]; // blue, green, red
    int32_t m_Alpha;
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
    void Cover(uint8_t* d, const agg::rgba8& color, int32_t k) const
    {
        const CChannels c = Channels(color);
        const int32_t a = c.m_Alpha * k;
        if (a <= 1020)
            return;
        if (a >= 64005)
            Store(d, c, c.m_Alpha);
        else
            Mix(d, c, a, 16);
    }
    void Full(uint8_t* d, const agg::rgba8& color) const
    {
        const CChannels c = Channels(color);
        const int32_t a = c.m_Alpha;
        if (a <= 4)
            return;
        if (a >= 251)
            Store(d, c, a);
        else
            Mix(d, c, a, 8);
    }
};

// Additive into an opaque destination (A1, A2).
struct CAdditive {
    void Cover(uint8_t* d, const agg::rgba8& color, int32_t k) const
    {
        const CChannels c = Channels(color);
        const int32_t a = c.m_Alpha * k;
        if (a > 1020)
            AddScaled(d, c, a, 16);
    }
    void Full(uint8_t* d, const agg::rgba8& color) const
    {
        const CChannels c = Channels(color);
        if (c.m_Alpha > 4)
            AddScaled(d, c, c.m_Alpha, 8);
    }
};

// Normal blend into a destination with alpha (D1, D2).
struct CNormalDestAlpha {
    void Cover(uint8_t* d, const agg::rgba8& color, int32_t k) const
    {
        const CChannels c = Channels(color);
        const int32_t a = c.m_Alpha * k;
        if (a <= 255)
            return;
        if (a >= 64770)
            Store(d, c, c.m_Alpha);
        else if (d[A] == 0)
            Store(d, c, (a + 255) >> 8);
        else if (d[A] == 255)
            Mix(d, c, a, 16);
        else
            CompositeNormal(d, c, a);
    }
    void Full(uint8_t* d, const agg::rgba8& color) const
    {
        const CChannels c = Channels(color);
        const int32_t a = c.m_Alpha;
        if (a <= 1)
            return;
        if (a >= 254 || d[A] == 0) {
            Store(d, c, a);
        } else if (d[A] == 255) {
            Mix(d, c, a, 8);
        } else {
            const int32_t da = d[A];
            const int32_t total = (256 - a) * da + (a << 8);
            for (int32_t i = 0; i < 3; ++i)
                d[i] = static_cast<uint8_t>((d[i] * (255 - a) * da + c.m_Value[i] * a * 255) / total);
            d[A] = static_cast<uint8_t>(total >> 8);
        }
    }
};

// Additive into a destination with alpha (E1, E2).
struct CAdditiveDestAlpha {
    static void Blend(uint8_t* d, const CChannels& c, int32_t s)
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
    void Cover(uint8_t* d, const agg::rgba8& color, int32_t k) const
    {
        Blend(d, Channels(color), (color.a * k + 255) >> 8);
    }
    void Full(uint8_t* d, const agg::rgba8& color) const { Blend(d, Channels(color), color.a); }
};

// Image spans times a tint, normal, into an opaque destination (T1, T2). Full strength leaves an alpha byte of 0.
struct CTinted {
    agg::rgba8 m_Tint;

    void Blend(uint8_t* d, const agg::rgba8& color, int32_t a) const
    {
        if (a <= 1020)
            return;
        const CChannels m = Tinted(color, m_Tint, false);
        if (a >= 64005)
            Store(d, m, 0);
        else
            Mix(d, m, a, 16);
    }
    void Cover(uint8_t* d, const agg::rgba8& color, int32_t k) const
    {
        Blend(d, color, (color.a * m_Tint.a * k) >> 8);
    }
    void Full(uint8_t* d, const agg::rgba8& color) const { Blend(d, color, color.a * m_Tint.a); }
};

// Image spans times a tint, added to an opaque destination (U1, U2).
struct CTintedAdditive {
    agg::rgba8 m_Tint;

    void Blend(uint8_t* d, const agg::rgba8& color, int32_t a) const
    {
        if (a > 1020)
            AddScaled(d, Tinted(color, m_Tint, false), a, 16);
    }
    void Cover(uint8_t* d, const agg::rgba8& color, int32_t k) const
    {
        Blend(d, color, (color.a * m_Tint.a * k) >> 8);
    }
    void Full(uint8_t* d, const agg::rgba8& color) const { Blend(d, color, color.a * m_Tint.a); }
};

// Image spans times a tint, normal, into a destination with alpha (V1, V2).
struct CTintedDestAlpha {
    agg::rgba8 m_Tint;

    void Blend(uint8_t* d, const agg::rgba8& color, int32_t a) const
    {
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
    void Cover(uint8_t* d, const agg::rgba8& color, int32_t k) const
    {
        Blend(d, color, (color.a * m_Tint.a * k + 255) >> 8);
    }
    void Full(uint8_t* d, const agg::rgba8& color) const { Blend(d, color, color.a * m_Tint.a); }
};

// Image spans times a tint, added to a destination with alpha (W1, W2).
struct CTintedAdditiveDestAlpha {
    agg::rgba8 m_Tint;

    void Cover(uint8_t* d, const agg::rgba8& color, int32_t k) const
    {
        const int32_t a = (color.a * m_Tint.a * k) >> 8;
        if (a <= 255)
            return;
        const CChannels m = Tinted(color, m_Tint, false);
        if (d[A] == 0)
            Store(d, m, (a + 255) >> 8);
        else if (d[A] == 255)
            AddScaled(d, m, a, 16);
        else
            CompositeAdditive(d, m, (a + 255) >> 8);
    }
    void Full(uint8_t* d, const agg::rgba8& color) const
    {
        CAdditiveDestAlpha::Blend(d, Tinted(color, m_Tint, false), (color.a * m_Tint.a + 255) >> 8);
    }
};

// Premultiplied image spans into an opaque destination (P1); the result is opaque.
struct CPremultiplied {
    void Cover(uint8_t* d, const agg::rgba8& color, int32_t k) const
    {
        const CChannels c = Channels(color);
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
    void Full(uint8_t* d, const agg::rgba8& color) const { Cover(d, color, 255); }
};

// Premultiplied image spans into a destination with alpha (Q1).
struct CPremultipliedDestAlpha {
    void Cover(uint8_t* d, const agg::rgba8& color, int32_t k) const
    {
        const CChannels c = Channels(color);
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
    void Full(uint8_t* d, const agg::rgba8& color) const { Cover(d, color, 255); }
};

} // namespace PixelBlendRules
