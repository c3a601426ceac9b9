/*
 * Declares a class that holds one vector shape and registers it as the listed property "Shape",
 * with an empty non-zero shape as the default.
 */
#include "graphics/blit/shapes/Shape2DContainer.h"

#include "object/classes/ClassInfo.h"
#include "object/classes/NormalClassInfo.h"
#include "graphics/blit/shapes/Shape2DProperty.h"

namespace {

void RegisterShape2DContainer(CClassInfo* classInfo)
{
    // Static because the property keeps just the pointer to its default shape.
    static const Corvane::CShape2D s_EmptyShape(Corvane::CShape2D::NonZero, 10);
    classInfo->AddProperty(new CShape2DProperty("Shape", TATTERLY_MEMBER(CShape2DContainer, m_Shape), kPropertyListed,
                                                &s_EmptyShape));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS_WITHOUT_PARENT(CShape2DContainer, 1.0f, &RegisterShape2DContainer)

CShape2DContainer::CShape2DContainer() : m_Shape(Corvane::CShape2D::NonZero, 10)
{
    ConstructMembers();
}

CShape2DContainer::~CShape2DContainer()
{
    DestroyMembers();
}
