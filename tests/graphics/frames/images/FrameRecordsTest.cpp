/*
 * Checks the class records that the run-time registry holds for the frame classes. One test walks
 * a table of expected names, parents, signatures and abstractness and tries the by-name factory on
 * each entry; the next settles which kinds a frame belongs to; the last looks into the dynamic
 * property registry of the frame class for its Palette entry. The tests share no variables and can
 * run in any order.
 */
#include "graphics/frames/frame/Frame.h"

#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/ClassInfoList.h"
#include "object/classes/Object.h"
#include "object/dynamic/DynamicPropertyRegistry.h"
#include "object/properties/PObjectProperty.h"
#include "object/properties/Property.h"
#include "graphics/frames/colours/PaletteHolder.h"
#include "graphics/frames/frame/FrameInterface.h"
#include "graphics/frames/frame/RenderableObject.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace {

// The parent's signature is folded into the child's, so a change to a parent also shows in the
// classes below it. With no properties of their own, CFrame gives 2 + 3 x 2 = 8 and a child of
// CObject gives 1 + 3 x 7 = 22.
TEST(FrameRecords, NameVersionParentAndFactoryOfEachClass)
{
    // Signatures: version + 7 x own properties + 3 x the parent's; the root's is 7.
    const struct {
        const char* name;
        CClassInfo* record;
        const char* parent;
        float signature;
        bool isAbstract;
    } cases[] = {
        {"CFrameInterface", CFrameInterface::SGetClassInfo(), nullptr, 2.0f, true},
        {"CFrame", CFrame::SGetClassInfo(), "CFrameInterface", 8.0f, false},
        {"CRenderableObject", CRenderableObject::SGetClassInfo(), "CObject", 22.0f, true},
        {"CPaletteHolder", CPaletteHolder::SGetClassInfo(), "CObject", 22.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(c.record->GetName(), c.name);
        EXPECT_EQ(GetClassInfoList().Find(c.name), c.record);
        // A null parent marks a root class, which has to be tested apart because there is no
        // parent to ask for a name.
        if (c.parent) {
            EXPECT_STREQ(c.record->GetParent()->GetName(), c.parent);
        } else {
            EXPECT_EQ(c.record->GetParent(), nullptr);
        }
        EXPECT_EQ(c.record->GetVersionSignature(), c.signature);
        EXPECT_EQ(c.record->IsAbstract(), c.isAbstract);
        EXPECT_EQ(c.record->GetPropertyCount() - c.record->GetInheritedCount(), 0) << "no properties of its own";

        // The unique_ptr takes over the raw pointer and deletes the object at the end of each
        // pass. Abstract classes must give null, so the record check below runs for the concrete
        // ones alone.
        const std::unique_ptr<CObject> made(GetClassInfoList().CreateObject(c.name, 0, -1, false));
        EXPECT_EQ(made != nullptr, !c.isAbstract);
        if (made) {
            EXPECT_EQ(made->GetClassInfo(), c.record);
        }
    }
}

TEST(FrameRecords, FramesFormAFamilyOfTheirOwn)
{
    // The frame family hangs under no class of the registry.
    CFrame frame;
    EXPECT_TRUE(frame.IsKindOf(CFrameInterface::SGetClassInfo()));
    EXPECT_FALSE(frame.IsKindOf(CObject::SGetClassInfo()));
    EXPECT_FALSE(CFrame::SGetClassInfo()->IsDerivedFrom(CRenderableObject::SGetClassInfo()));
}

TEST(FrameRecords, PaletteIsASetByCodeDynamicPropertyOfEveryFrame)
{
    // Registered on the frame and so on every class derived from it, and on nothing beside the frame family.
    const CDynamicPropertyRegistry* const registry = CFrame::SGetClassInfo()->GetDynamicPropertyRegistry();
    // -1 stands for not found; the ASSERT_GE below ends the test there, before the index is used.
    int32_t index = -1;
    for (uint32_t i = 0; i < registry->GetCount(); ++i)
        if (CJString(registry->GetItemName(static_cast<int32_t>(i))).CompareNoCase("Palette") == 0)
            index = static_cast<int32_t>(i);
    ASSERT_GE(index, 0);
    EXPECT_EQ(registry->GetRegistryKind(index), kDynamicPropertySetByCode);
    // The cast gives null for any other kind of property, so the assertion must come before the
    // first dereference.
    const auto* const property = dynamic_cast<const CPObjectProperty*>(registry->GetProperty(index));
    ASSERT_NE(property, nullptr);
    EXPECT_EQ(property->GetVisibility(), kPropertyReadOnly);
    EXPECT_EQ(property->GetRequiredClass(), CPaletteHolder::SGetClassInfo());
    EXPECT_EQ(property->GetDefaultClass(), nullptr);
    EXPECT_EQ(property->GetValueSize(), static_cast<int32_t>(sizeof(CPaletteHolder*)));
    EXPECT_EQ(property->GetMemberOffset(), 0);

    EXPECT_EQ(CFrameInterface::SGetClassInfo()->GetDynamicPropertyRegistry()->Find("Palette"), nullptr);
    EXPECT_EQ(CObject::SGetClassInfo()->GetDynamicPropertyRegistry()->Find("Palette"), nullptr);
}

} // namespace
