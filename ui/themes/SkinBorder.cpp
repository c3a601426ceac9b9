/*
 * Registers the texture and colour that concrete borders inherit, and makes the shared
 * remove-border flag. The texture and colour are bound to their members by offset, while the flag
 * is a dynamic property attached to the class at run time, with no member of CSkinBorder behind
 * it.
 */
#include "ui/themes/SkinBorder.h"

#include "object/classes/ClassInfo.h"
#include "object/dynamic/DynamicPropertyRegistry.h"
#include "object/properties/BoolProperty.h"
#include "graphics/frames/colours/ColorProperty.h"
#include "graphics/frames/sequences/DefaultFrameList.h"
#include "ui/themes/OptionalListProperty.h"

namespace {

void RegisterSkinBorderProperties(CClassInfo* classInfo)
{
    classInfo->AddProperty(new COptionalListProperty("Background Texture",
                                                     TATTERLY_MEMBER(CSkinBorder, m_BackgroundTexture),
                                                     &GetDefaultFrameList(), kPropertyListed));
    auto* const color = new CColorProperty("Background Color", TATTERLY_MEMBER(CSkinBorder, m_BackgroundColor),
                                           kPropertyListed, 255, 255, 255, 24);
    color->SetHasAlpha(1);
    classInfo->AddProperty(color);
}

} // namespace

TATTERLY_IMPLEMENT_ABSTRACT_CLASS(CSkinBorder, CObject, 1.0f, &RegisterSkinBorderProperties)

CSkinBorder::CSkinBorder()
{
    ConstructMembers();
    // The colour property is registered with these same values as its default; change both
    // together, or a new border will differ from that default.
    m_BackgroundColor.SetRGBA(255, 255, 255, 24);
}

CSkinBorder::~CSkinBorder()
{
    DestroyMembers();
}

const CProperty& GetRemoveButtonBorderProperty()
{
    // The static's initialiser runs once, so later calls answer the same property without
    // registering it again.
    static const CProperty* const property = [] {
        auto* const made = new CBoolProperty("Remove Button Border", 0, static_cast<int32_t>(sizeof(bool)),
                                             kPropertyListed, false, nullptr);
        RegisterDynamicProperty(made, CSkinBorder::SGetClassInfo(), kDynamicPropertyInsertable, nullptr);
        return made;
    }();
    return *property;
}
