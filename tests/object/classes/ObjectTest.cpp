/*
 * Checks that objects can be copied, cloned, compared, reset, described and visited through the
 * properties their class records list. A typical test changes members directly or feeds text to a
 * property found by name, runs one operation, then reads the members back. Dynamic values go
 * through two helpers, which find the "Comment" property in the root class's registry and store
 * its text on a single object. Registry and class records are shared by the whole process, while
 * the values belong to the objects each test builds.
 */
#include "../TestObjects.h"

#include "core/files/File.h"
#include "core/files/FileOpenFlags.h"
#include "core/files/MemFileBuf.h"
#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/ObjectVisitor.h"
#include "object/dynamic/DynamicPropertyRegistry.h"
#include "object/dynamic/DynamicPropertyValues.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/Property.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

CProperty* FindCommentProperty()
{
    return CObject::SGetClassInfo()->GetDynamicPropertyRegistry()->Find("Comment");
}

// AddDynamicValue has to come first, because FromText writes into the block it returns. Calling
// this again for the same object overwrites the text in the same block.
void SetComment(CObject& object, const char* text)
{
    FindCommentProperty()->FromText(FindCommentProperty()->AddDynamicValue(&object), CJString(text), nullptr);
}

TEST(Object, CopiesThePropertiesOfTheNearestSharedClassAndResetsTheRest)
{
    CTestDerived derived;
    derived.ResetToDefaults();
    derived.m_Count = 12;
    derived.m_Name = "derived";
    derived.m_Speed = 9.0f;

    CTestBase base;
    base.CopyFrom(derived);
    EXPECT_EQ(base.m_Count, 12);
    EXPECT_STREQ(base.m_Name.GetText(), "derived");

    CTestDerived fromBase;
    // 3.0 differs from the default of 1.5, so a member that CopyFrom left untouched would show up.
    fromBase.m_Speed = 3.0f;
    fromBase.CopyFrom(base);
    EXPECT_EQ(fromBase.m_Count, 12);
    EXPECT_EQ(fromBase.m_Speed, 1.5f) << "the derived property is reset";

    CTestOther sibling;
    // Set against its default for the same reason: only a reset can turn it back to true.
    sibling.m_Open = false;
    sibling.CopyFrom(derived);
    EXPECT_EQ(sibling.m_Count, 12) << "CTestBase is shared";
    EXPECT_TRUE(sibling.m_Open) << "reset to its default";
}

TEST(Object, ClonesCompareEqualAndStayIndependent)
{
    CTestAllKinds original;
    original.m_Int = 77;
    original.m_Text = "shared?";
    // The text of an array property is its element count, so "2" creates elements 0 and 1. This
    // must run before m_Words[0] is written.
    CTestAllKinds::SGetClassInfo()->FindProperty("Words")->FromText(&original, CJString("2"), nullptr);
    original.m_Words[0] = "alpha";
    SetComment(original, "a note");

    std::unique_ptr<CObject> clone(original.Clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->IsEqual(original));
    auto& copy = static_cast<CTestAllKinds&>(*clone);
    // Both edits go to the clone, one in an array element and one inside a string's text. SetAt
    // changes a single character in place, so it would reach the original if the two strings still
    // shared their text.
    copy.m_Words[0] = "beta";
    copy.m_Text.SetAt(0, 'S');
    EXPECT_STREQ(original.m_Words[0].GetText(), "alpha");
    EXPECT_STREQ(original.m_Text.GetText(), "shared?");
    EXPECT_TRUE(clone->IsNotEqual(original));

    const auto* const comment = static_cast<const CJStringProperty*>(FindCommentProperty());
    EXPECT_STREQ(comment->GetStringValue(clone.get()).GetText(), "a note");
    // The two notes read the same but sit in different blocks, one per object.
    EXPECT_NE(clone->GetDynamicValueOffset(comment), original.GetDynamicValueOffset(comment));
    EXPECT_FALSE(CTestBase().IsEqual(CTestDerived())) << "different classes";
}

TEST(Object, ResetGivesEveryPropertyItsDefault)
{
    CTestDerived derived;
    derived.ResetToDefaults();
    EXPECT_TRUE(derived.AreAllPropertiesDefault());
    derived.m_Speed = 4.0f;
    SetComment(derived, "x");
    EXPECT_FALSE(derived.AreAllPropertiesDefault());
    derived.ResetToDefaults();
    EXPECT_TRUE(derived.AreAllPropertiesDefault());
    // A reset drops the whole record of dynamic values, not only its contents.
    EXPECT_EQ(derived.GetDynamicValues(), nullptr);

    CTestAllKinds object;
    object.m_Point[1] = 40;
    object.ResetToDefaults();
    EXPECT_EQ(object.m_Point[1], 4);
    EXPECT_EQ(object.m_Shades.GetCount(), 3) << "one element per item name";
}

TEST(Object, DynamicValuesKeepOneBlockPerPropertyAndEmptyRecordsCountAsNone)
{
    CTestBase object;
    SetComment(object, "one");
    void* const block = object.GetDynamicValueOffset(FindCommentProperty());
    SetComment(object, "two");
    EXPECT_EQ(object.GetDynamicValueOffset(FindCommentProperty()), block);
    EXPECT_EQ(object.GetDynamicValues()->GetCount(), 1);

    // Unlike a reset, Remove takes out the value and leaves an empty record behind. The checks
    // below compare it with an object that was given no values.
    object.GetDynamicValues()->Remove(FindCommentProperty());
    EXPECT_FALSE(object.HasDynamicValue(FindCommentProperty()));
    const CProperty* const dynamicProperties = CObject::SGetClassInfo()->GetProperty(0);
    EXPECT_FALSE(dynamicProperties->ShouldWrite(&object));
    EXPECT_TRUE(object.IsEqual(CTestBase())) << "an empty record holds no values";

    // Asked directly, it writes its count alone: a reader takes no block after a count of 0.
    CFile file;
    file.AttachBuffer(std::make_unique<CMemFileBuf>(), kOpenCreate | kOpenWrite);
    dynamicProperties->WriteText(&object, file);
    // The file owns the buffer after AttachBuffer, so this reference is good only while the file
    // lives. The string is built from pointer and size, which needs no terminating zero.
    const auto& memory = static_cast<const CMemFileBuf&>(*file.GetBuffer());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(memory.GetData()), memory.GetSize()), "0\r\n");
}

TEST(Object, ConstructsAndDestroysOnlyTheMembersItsClassAdded)
{
    // Arrays belong to their properties: every level builds and releases exactly its own, so nothing leaks or is
    // released twice (the sanitizers watch this test).
    for (int i = 0; i < 3; ++i) {
        auto object = std::make_unique<CTestAllKinds>();
        // "40" makes indices 0 to 39 valid, so the write below touches the last element. The
        // object dies at the end of each pass, with its array and its comment still filled.
        CTestAllKinds::SGetClassInfo()->FindProperty("Words")->FromText(object.get(), CJString("40"), nullptr);
        object->m_Words[39] = "last";
        SetComment(*object, "comment");
    }
    CTestDerived derived;
    EXPECT_EQ(derived.GetDynamicValues(), nullptr);
}

TEST(Object, DescribesItselfByDisplayNameAndTwoListedValues)
{
    CTestBase object;
    object.m_Count = 4;
    object.m_Name = "Hat";
    CJString description;
    // The expected text has two spaces in the middle because the empty first value still gets its
    // separator: "Test Base ", then " ", then "4 ". The name "Hat" does not appear.
    object.GetDescription(description, nullptr);
    // "Dynamic Properties" is listed too; it has no values, so its text is empty.
    EXPECT_STREQ(description.GetText(), "Test Base  4 ");
}

// Counts what a walk meets.
class CCountingVisitor : public CObjectVisitor {
public:
    bool Enter(CObject* object) override
    {
        m_Entered.push_back(object);
        return true;
    }
    // Answers the opposite of Enter, so the false that Visit returns can only have come from here.
    bool Leave(CObject*) override { return false; }

    // Plain pointers to the visited objects, which the visitor does not own.
    std::vector<CObject*> m_Entered;
};

TEST(Object, VisitEntersTheObjectAndAnswersWhatLeaveAnswers)
{
    CTestBase object;
    CCountingVisitor visitor;
    EXPECT_FALSE(object.Visit(visitor));
    ASSERT_EQ(visitor.m_Entered.size(), 1u);
    EXPECT_EQ(visitor.m_Entered[0], &object);
    EXPECT_EQ(visitor.GetCurrentObject(), nullptr) << "restored after the walk";
}

TEST(Object, ChangeCallbacksReceiveCopiedValuesInsteadOfTheMember)
{
    CTestWithCallback source;
    source.m_Level = 6;
    CTestWithCallback destination;
    // The copied 6 goes to the callback, which records it in m_Changes. The member itself stays 0,
    // since nothing but the callback would store it.
    destination.CopyFrom(source);
    EXPECT_EQ(destination.m_Level, 0) << "the callback decides";
    ASSERT_EQ(destination.m_Changes.size(), 1u);
    EXPECT_EQ(destination.m_Changes[0], 6);
    CTestWithCallback::SGetClassInfo()->FindProperty("Level")->FromText(&destination, CJString("25"), nullptr);
    EXPECT_EQ(destination.m_Changes.back(), 10) << "clamped before the callback";
}

} // namespace
