/*
 * Checks the delta form, in which an object is sent as its differences from a reference that the
 * receiver also has, or whole when there is none. WriteDelta fills a message buffer, Deliver hands
 * its bytes to a second one, and ReadDelta applies them to the receiver's object, which must start
 * out equal to the sender's reference. The tests cover whole objects, changes, unchanged objects,
 * cut messages and messages built bit by bit.
 */
#include "../FormFixtures.h"
#include "../TestObjects.h"

#include "object/classes/ClassInfo.h"
#include "object/classes/ClassInfoList.h"
#include "object/classes/Object.h"
#include "object/properties/PObjectProperty.h"
#include "object/streams/MessageBuffer.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>

namespace {

// What arrives at the other computer: the sender's bytes in a buffer of their own.
void Deliver(const CMessageBuffer& sent, CMessageBuffer& received, int32_t length = -1)
{
    // A negative length stands for the whole message; a smaller one than the message's own cuts
    // off its tail.
    received.SetData(sent.GetData(), length < 0 ? sent.GetLength() : length);
}

// With no reference there is nothing to compare with, so the receiver can be a new object made
// like the original.
TEST(DeltaForm, ObjectsSentWithoutAReferenceArriveWhole)
{
    for (const FormCase& c : std::span(kFormCases, kFormCaseCount)) {
        const std::unique_ptr<CObject> original = ReadObject(c.className, c.body);
        ASSERT_NE(original, nullptr);
        CMessageBuffer sent;
        original->WriteDelta(sent, nullptr);
        CMessageBuffer received;
        Deliver(sent, received);
        const std::unique_ptr<CObject> copy = CreateLike(*original);
        EXPECT_TRUE(copy->ReadDelta(received)) << c.className;
        EXPECT_TRUE(copy->IsEqual(*original)) << c.className << "\n" << c.body;
        // Messages travel in whole bytes while the form is written in bits. Up to 7 bits of
        // padding may remain; 8 or more would mean that the read stopped early.
        EXPECT_LT(received.GetBitsLeft(), 8) << c.className;
    }
}

// The receiver is built a second time from the reference's text, not shared with it: the delta is
// computed against one object and applied to its equal, as on two computers.
TEST(DeltaForm, ADeltaTurnsTheReceiversReferenceIntoTheSendersObject)
{
    struct Case {
        const char* what;
        const char* className;
        const char* reference;
        const char* changed;
    } const cases[] = {
        {"values back to their defaults", "CTestAllKinds", kFormCases[0].body, ""},
        {"values away from their defaults", "CTestAllKinds", "", kFormCases[0].body},
        {"one element and one dynamic value", "CTestAllKinds",
         "Numbers=Array\r\n{\r\nNumber=1\r\nNumber=2\r\nNumber=3\r\n}\r\nComment=a\r\n",
         "Numbers=Array\r\n{\r\nNumber=1\r\nNumber=5\r\nNumber=3\r\n}\r\nComment=b\r\n"},
        {"a held object of another class", "CTestHolder", "Child=CTestDerived\r\n{\r\nCount=1\r\n}\r\n",
         "Child=CTestOther\r\n{\r\nOpen=0\r\n}\r\n"},
        {"a held object of the same class", "CTestHolder", "Child=CTestBase\r\n{\r\nCount=1\r\n}\r\nLabel=a\r\n",
         "Child=CTestBase\r\n{\r\nCount=2\r\n}\r\nLabel=a\r\n"},
        {"a held object dropped", "CTestHolder", "Child=CTestBase\r\n{\r\n}\r\n", "Child=\r\n"},
        {"dynamic values in another order", "CTestHolder",
         "Comment=x\r\nAttached=CTestBase\r\n{\r\nCount=1\r\n}\r\n",
         "Attached=CTestBase\r\n{\r\nCount=1\r\n}\r\nComment=x\r\n"},
        {"dynamic values dropped", "CTestHolder", "Comment=x\r\n", ""},
        {"list choices", "CTestChooser", "Font=Bold 14\r\n", "Font=Plain Black 10\r\nMood Font=Bold 14\r\n"},
        {"embedded object and classes", "CTestOwner", "Part=CTestBase\r\n{\r\nCount=4\r\n}\r\nKind=CTestOther\r\n",
         "Part=CTestBase\r\n{\r\nName=part\r\n}\r\nKind=\r\nMaybe=CTestDerived\r\n"},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<CObject> reference = ReadObject(c.className, c.reference);
        const std::unique_ptr<CObject> changed = ReadObject(c.className, c.changed);
        const std::unique_ptr<CObject> receiver = ReadObject(c.className, c.reference);
        ASSERT_TRUE(reference && changed && receiver) << c.what;
        // Keeps a case from passing for nothing: two texts that gave equal objects would send no
        // change at all.
        ASSERT_FALSE(changed->IsEqual(*reference)) << c.what;
        CMessageBuffer sent;
        changed->WriteDelta(sent, reference.get());
        CMessageBuffer received;
        Deliver(sent, received);
        EXPECT_TRUE(receiver->ReadDelta(received)) << c.what;
        EXPECT_TRUE(receiver->IsEqual(*changed)) << c.what;
    }
}

// A set bit means "same as the reference", so an unchanged object takes one bit per property,
// rounded up to bytes: 10 properties take (10 + 7) / 8 = 2 bytes.
TEST(DeltaForm, AnObjectEqualToItsReferenceCostsOneSetBitPerProperty)
{
    for (const FormCase& c : std::span(kFormCases, kFormCaseCount)) {
        const std::unique_ptr<CObject> object = ReadObject(c.className, c.body);
        const std::unique_ptr<CObject> reference = ReadObject(c.className, c.body);
        CMessageBuffer sent;
        object->WriteDelta(sent, reference.get());
        const int32_t properties = object->GetClassInfo()->GetPropertyCount();
        ASSERT_EQ(sent.GetLength(), (properties + 7) / 8) << c.className;
        CMessageBuffer received;
        Deliver(sent, received);
        // With 5 properties the expected value is (1 << 5) - 1 = 31. This works for fewer than 32
        // properties, since a shift by the full width of the type is undefined.
        EXPECT_EQ(received.ReadBits(properties), (1u << properties) - 1) << c.className;
    }
}

// The message is cut at each whole byte, from empty to one byte short, and a new copy is made per
// cut so that no earlier partial read counts.
TEST(DeltaForm, EveryTruncationOfADeltaFailsTheRead)
{
    for (const FormCase& c : std::span(kFormCases, kFormCaseCount)) {
        const std::unique_ptr<CObject> original = ReadObject(c.className, c.body);
        CMessageBuffer sent;
        original->WriteDelta(sent, nullptr);
        for (int32_t length = 0; length < sent.GetLength(); ++length) {
            CMessageBuffer received;
            Deliver(sent, received, length);
            const std::unique_ptr<CObject> copy = CreateLike(*original);
            EXPECT_FALSE(copy->ReadDelta(received)) << c.className << " cut at " << length;
        }
    }
}

// Writes the bits of a delta by hand, because these messages describe objects that the property
// may not hold or that the receiver lacks. The bits must follow the order in which ReadDelta takes
// them.
TEST(DeltaForm, AHeldObjectIsMadeOnlyOfAConcreteClassThePropertyAllows)
{
    struct Case {
        const char* what;
        const char* property;
        bool sameClass;
        CClassInfo* sent;
    } const cases[] = {
        {"a class outside the required one", "Child", false, CTestEmpty::SGetClassInfo()},
        {"an abstract class", "Anything", false, CTestAbstract::SGetClassInfo()},
        {"the same class as nothing held", "Child", true, nullptr},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<CObject> receiver = ReadObject("CTestHolder", "");
        const CClassInfo* const classInfo = receiver->GetClassInfo();
        // FindProperty also gives the property's position, which is the number of "unchanged" bits
        // that have to come before its own.
        int32_t index = -1;
        const auto* const property = static_cast<const CPObjectProperty*>(classInfo->FindProperty(c.property, &index));
        ASSERT_NE(property, nullptr);
        CMessageBuffer sent;
        for (int32_t i = 0; i < index; ++i)
            sent.WriteBit(true);
        // A cleared bit says that this property differs from the reference, so its value follows.
        sent.WriteBit(false);
        sent.WriteBit(true);
        // Tells whether the object is of the class the receiver already holds. If it is set, no
        // class follows, and here the receiver holds nothing to take the class from.
        sent.WriteBit(c.sameClass);
        if (!c.sameClass) {
            sent.WriteBit(false);
            // A class travels as its index in the class list, so sender and receiver must have the
            // same list in the same order.
            sent.WriteListIndex(GetClassInfoList().IndexOf(c.sent), GetClassInfoList());
        }
        CMessageBuffer received;
        Deliver(sent, received);
        EXPECT_FALSE(receiver->ReadDelta(received)) << c.what;
        // A refused read may leave the property empty or holding something allowed. What must not
        // be there is an object outside the required class or of the class that was sent.
        const CObject* const held = property->GetObject(receiver.get());
        EXPECT_TRUE(!held || held->IsKindOf(property->GetRequiredClass())) << c.what;
        EXPECT_TRUE(!held || !c.sent || held->GetClassInfo() != c.sent) << c.what;
    }
}

} // namespace
