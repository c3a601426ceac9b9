/*
 * Lets a vector shape be an object member: it constructs, copies, compares, resets and destroys
 * the shape in place, and turns it into one line of text and back. ShapeToText walks the commands
 * and the points side by side, while ShapeFromText finds the colons and hands what follows to
 * ReadSegment. The two must agree on letters and number counts.
 */
#include "graphics/blit/shapes/Shape2DProperty.h"

#include "core/strings/JString.h"
#include "graphics/blit/shapes/Shape2D.h"

#include <cstdio>
#include <cstring>
#include <new>

namespace {

// New shapes, array elements included, start with the non-zero rule and room for ten points.
constexpr uint32_t kInitialPointCapacity = 10;

// Scans `count` comma-separated numbers that follow a segment letter.
bool ScanNumbers(const char* text, int count, float* numbers)
{
    // A blank in the format matches any run of white space, even none, but the comma must follow
    // its number directly. Fewer numbers than asked for, such as "3" where two are wanted, give
    // false.
    switch (count) {
    case 2:
        return std::sscanf(text, " %f, %f", &numbers[0], &numbers[1]) == 2;
    case 4:
        return std::sscanf(text, " %f, %f, %f, %f", &numbers[0], &numbers[1], &numbers[2], &numbers[3]) == 4;
    case 6:
        return std::sscanf(text, " %f, %f, %f, %f, %f, %f", &numbers[0], &numbers[1], &numbers[2], &numbers[3],
                           &numbers[4], &numbers[5]) == 6;
    default:
        return false;
    }
}

// Reads the segment whose letter starts `text`; a segment whose numbers do not all scan is left out.
void ReadSegment(Corvane::CShape2D& shape, const char* text)
{
    float n[6];
    switch (text[0]) {
    case 'M':
        if (ScanNumbers(text + 1, 2, n))
            shape.MoveTo(n[0], n[1]);
        break;
    case 'L':
        if (ScanNumbers(text + 1, 2, n))
            shape.LineTo(n[0], n[1]);
        break;
    // Files have always used "C" for the quadratic curve and "Q" for the cubic one.
    case 'C':
        if (ScanNumbers(text + 1, 4, n))
            shape.QuadraticTo(n[0], n[1], n[2], n[3]);
        break;
    case 'Q':
        if (ScanNumbers(text + 1, 6, n))
            shape.CubicTo(n[0], n[1], n[2], n[3], n[4], n[5]);
        break;
    case 'X':
        shape.ClosePath();
        break;
    default:
        break;
    }
}

} // namespace

CShape2DProperty::CShape2DProperty(const char* displayName, int32_t memberOffset, int32_t valueSize, int32_t kind,
                                   const Corvane::CShape2D* defaultShape)
    : CPlainValueProperty(displayName, nullptr, memberOffset, valueSize, kind), m_Default(defaultShape)
{
}

void CShape2DProperty::ShapeToText(const Corvane::CShape2D& shape, CJString& out)
{
    out = shape.GetFillRule() == Corvane::CShape2D::EvenOdd ? "[EVEN_ODD]" : "[ ]";
    uint32_t point = 0;
    const uint32_t pointCount = shape.GetPointCount();
    for (uint32_t i = 0; i < shape.GetCommandCount(); ++i) {
        const int32_t command = shape.GetCommand(i);
        const uint32_t owned = Corvane::CShape2D::GetPointsOwned(command);
        // A command whose points would run past the array is skipped without moving `point`. With
        // 3 points and 1 already used, a cubic that owns 3 is dropped because 1 + 3 > 3.
        if (owned == 0 || point + owned > pointCount)
            continue;
        const CShape2DPoint* const p = shape.GetPoints() + point;
        point += owned;
        switch (command) {
        // %g keeps six significant digits, so 0.1234567 is saved as 0.123457.
        case Corvane::CShape2D::Move:
            out.AppendFormat(" :M %g, %g", p[0].m_X, p[0].m_Y);
            break;
        case Corvane::CShape2D::Line:
            out.AppendFormat(" :L %g, %g", p[0].m_X, p[0].m_Y);
            break;
        // Q for cubic and C for quadratic mirror ReadSegment; changing one side alone would
        // misread or drop saved curves.
        case Corvane::CShape2D::Cubic:
            out.AppendFormat(" :Q %g, %g, %g, %g, %g, %g", p[0].m_X, p[0].m_Y, p[1].m_X, p[1].m_Y, p[2].m_X,
                             p[2].m_Y);
            break;
        case Corvane::CShape2D::Quadratic:
            out.AppendFormat(" :C %g, %g, %g, %g", p[0].m_X, p[0].m_Y, p[1].m_X, p[1].m_Y);
            break;
        default:
            break;
        }
    }
}

void CShape2DProperty::ShapeFromText(Corvane::CShape2D& shape, const char* text)
{
    shape.Clear();
    shape.SetFillRule(Corvane::CShape2D::NonZero);
    // For "[EVEN_ODD] :M 0, 0" the bracket closes at index 9 and the word is the 8 characters
    // after the opening one. Without a closing bracket the rest of the text is searched.
    if (text[0] == '[') {
        const char* const close = std::strchr(text, ']');
        const size_t length = close ? static_cast<size_t>(close - text) : std::strlen(text);
        const CJString word(text + 1, static_cast<int>(length > 0 ? length - 1 : 0));
        if (word.FindString("EVEN_ODD") >= 0)
            shape.SetFillRule(Corvane::CShape2D::EvenOdd);
    }
    // The letter must come right after the colon. A colon at the very end hands over the
    // terminator, which ReadSegment ignores, and the next search stops there.
    for (const char* section = std::strchr(text, ':'); section; section = std::strchr(section + 1, ':'))
        ReadSegment(shape, section + 1);
}

CProperty* CShape2DProperty::Clone() const
{
    return new CShape2DProperty(*this);
}

// Each side is located by its own property, since the member may sit at a different offset in the
// source object.
void CShape2DProperty::Copy(void* destination, const void* source, const CProperty& sourceProperty) const
{
    MemberAs<Corvane::CShape2D>(destination).CopyFrom(sourceProperty.MemberAs<Corvane::CShape2D>(source));
}

bool CShape2DProperty::Compare(const void* a, const void* b, const CProperty& propertyOfB) const
{
    return MemberAs<Corvane::CShape2D>(a) == propertyOfB.MemberAs<Corvane::CShape2D>(b);
}

// Placement new into the member's existing storage; Destroy is its counterpart and runs the
// destructor without freeing that storage.
void CShape2DProperty::Construct(void* object) const
{
    ::new (MemberOf(object)) Corvane::CShape2D(Corvane::CShape2D::NonZero, kInitialPointCapacity);
}

void CShape2DProperty::Destroy(void* object) const
{
    MemberAs<Corvane::CShape2D>(object).~CShape2D();
}

void CShape2DProperty::Reset(void* object) const
{
    Corvane::CShape2D& shape = MemberAs<Corvane::CShape2D>(object);
    shape.Clear();
    if (m_Default)
        shape.CopyFrom(*m_Default);
}

void CShape2DProperty::ToText(const void* object, CJString& out) const
{
    ShapeToText(MemberAs<Corvane::CShape2D>(object), out);
}

void CShape2DProperty::FromText(void* object, const CJString& text, CObjectStream*) const
{
    ShapeFromText(MemberAs<Corvane::CShape2D>(object), text.GetEightBitForm().GetText());
}

bool CShape2DProperty::IsDefault(const void* object) const
{
    const Corvane::CShape2D& shape = MemberAs<Corvane::CShape2D>(object);
    // Without a default shape, the test is for no commands and no points; the fill rule is not
    // considered.
    if (m_Default)
        return shape == *m_Default;
    return shape.GetCommandCount() == 0 && shape.GetPointCount() == 0;
}

void CShape2DProperty::WriteBin(const void*, CObjectStream&) const {}

// Consumes nothing, matching WriteBin; reading even one byte here would shift whatever follows in
// the stream.
bool CShape2DProperty::ReadBin(void*, CObjectStream&) const
{
    return true;
}
