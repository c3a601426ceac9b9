/*
 * Builds a small arrow shape in a container and takes it through two round trips, one over the
 * text written to memory and one over the object clipboard, comparing the shape read back with the
 * source each time. Both readers hand back a bare object pointer, so the test takes ownership and
 * checks the class before it casts.
 */
#include "graphics/blit/shapes/Shape2DContainer.h"

#include "object/classes/ClassInfo.h"
#include "object/forms/ObjectFile.h"
#include "object/streams/ObjectClipboard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

void DrawArrow(Corvane::CShape2D& shape)
{
    shape.SetFillRule(Corvane::CShape2D::EvenOdd);
    shape.MoveTo(0, 0);
    shape.LineTo(10, 5);
    shape.QuadraticTo(5, 7.5f, 0, 10);
    // Closing appends a line back to the first point, which is why the expected text ends in ":L
    // 0, 0".
    shape.ClosePath();
}

TEST(Shape2DContainer, KeepsItsShapeThroughTheTextFormAndTheClipboard)
{
    EXPECT_STREQ(CShape2DContainer::SGetClassInfo()->GetName(), "CShape2DContainer");
    EXPECT_EQ(CShape2DContainer::SGetClassInfo()->GetParent(), nullptr);

    CShape2DContainer container;
    DrawArrow(container.m_Shape);
    uint32_t size = 0;
    const std::unique_ptr<uint8_t[]> bytes = container.WriteToMemory(size);
    const std::string text(reinterpret_cast<const char*>(bytes.get()), size);
    EXPECT_NE(text.find("Shape=[EVEN_ODD] :M 0, 0 :L 10, 5 :C 5, 7.5, 0, 10 :L 0, 0"), std::string::npos) << text;

    const std::unique_ptr<CObject> read(ReadObjectFromMemory(text.data(), size));
    ASSERT_NE(read, nullptr);
    ASSERT_TRUE(read->IsKindOf(CShape2DContainer::SGetClassInfo()));
    EXPECT_TRUE(static_cast<CShape2DContainer&>(*read).m_Shape == container.m_Shape);

    GetObjectClipboard().CopyObject(&container);
    const std::unique_ptr<CObject> pasted(GetObjectClipboard().Paste(false));
    ASSERT_NE(pasted, nullptr);
    ASSERT_TRUE(pasted->IsKindOf(CShape2DContainer::SGetClassInfo()));
    EXPECT_TRUE(static_cast<CShape2DContainer&>(*pasted).m_Shape == container.m_Shape);
}

} // namespace
