/*
 * Checks copying and pasting of objects through the clipboard. An object is copied as text, and a
 * paste builds a new object from that text, so the tests compare the copy with the original or put
 * hand-made text on the clipboard first. Live editing is a switch on the one shared clipboard
 * object and decides which copies a paste can find. The fixture turns it off after each test,
 * because the setting would otherwise carry over into the next one.
 */
#include "../TestObjects.h"
#include "../TextSupport.h"

#include "core/files/CurrentObjectFile.h"
#include "core/input/TextClipboard.h"
#include "core/strings/JString.h"
#include "core/system/SystemServices.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/StringWrappedInAnObject.h"
#include "object/streams/ObjectClipboard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The extra byte in the size sends the terminating zero along with the text.
void PutText(const std::string& text)
{
    CopyToClipboard("Text", text.c_str(), static_cast<int>(text.size() + 1));
}

// Outside live editing, whatever the test left.
class ObjectClipboardTest : public testing::Test {
protected:
    // The destructor runs even when a failed ASSERT has left the test early.
    ~ObjectClipboardTest() override { GetObjectClipboard().SetLiveEditing(false); }
};

TEST_F(ObjectClipboardTest, AnObjectCopiedPastesBackAsAnEqualNewObject)
{
    CTestDerived original;
    original.m_Count = 12;
    original.m_Name = "Feathered hat";
    original.m_Speed = 0.25f;
    GetObjectClipboard().CopyObject(&original);

    CJString text;
    ASSERT_TRUE(GetTextClipboard().GetText(text)) << "plain text for other programs";
    EXPECT_EQ(std::string(text.GetText()), WriteText(original));
    EXPECT_EQ(GetObjectClipboard().GetClassOnClipboard(), CTestDerived::SGetClassInfo());
    // A class matches when it is the copied object's own or a base of it, so a CTestDerived also
    // counts as a CTestBase, but not as a CTestOther.
    EXPECT_TRUE(GetObjectClipboard().HasObjectOfClassOnClipboard(CTestBase::SGetClassInfo()));
    EXPECT_FALSE(GetObjectClipboard().HasObjectOfClassOnClipboard(CTestOther::SGetClassInfo()));

    // Paste hands over a new object that the caller has to delete.
    const std::unique_ptr<CObject> pasted(GetObjectClipboard().Paste(false));
    ASSERT_NE(pasted, nullptr);
    EXPECT_NE(pasted.get(), &original);
    EXPECT_TRUE(pasted->IsEqual(original));
    EXPECT_STREQ(GetCurrentObjectFileName().GetText(), "Program.EXE") << "the source name is restored";
}

TEST_F(ObjectClipboardTest, CopiesOfOneEditingModeAreNotFoundInTheOther)
{
    CTestBase object;
    object.m_Count = 3;
    GetObjectClipboard().SetLiveEditing(true);
    GetObjectClipboard().CopyObject(&object);
    GetObjectClipboard().SetLiveEditing(false);
    // The copy is still on the clipboard; going back to live editing finds it below.
    EXPECT_EQ(GetObjectClipboard().Paste(false), nullptr);
    GetObjectClipboard().SetLiveEditing(true);
    std::unique_ptr<CObject> pasted(GetObjectClipboard().Paste(false));
    ASSERT_NE(pasted, nullptr);
    EXPECT_TRUE(pasted->IsEqual(object));

    GetObjectClipboard().SetLiveEditing(false);
    GetObjectClipboard().CopyObject(&object);
    GetObjectClipboard().SetLiveEditing(true);
    EXPECT_EQ(GetObjectClipboard().Paste(false), nullptr);

    // A block under the old format is taken in both modes.
    const std::string text = WriteText(object);
    // This size leaves out the terminating zero, unlike the one in PutText.
    CopyToClipboard("CObject", text.data(), static_cast<int>(text.size()));
    for (const bool live : {true, false}) {
        GetObjectClipboard().SetLiveEditing(live);
        pasted.reset(GetObjectClipboard().Paste(false));
        ASSERT_NE(pasted, nullptr) << live;
        EXPECT_TRUE(pasted->IsEqual(object));
    }
}

TEST_F(ObjectClipboardTest, APasteOfWhatIsNoUsableObjectIsQuietlyNull)
{
    CTestBase base;
    const std::string valid = WriteText(base);
    std::string abstract = valid;
    // Just the class name is exchanged, so the body stays valid and the abstract class is what
    // makes the paste fail.
    abstract.replace(0, std::string("CTestBase").size(), "CTestAbstract");
    // The rows cover a class that does not exist, an abstract one, a body cut in half with stray
    // braces after it, a quote that is not closed, and no text at all.
    const std::string cases[] = {
        "CNoSuchClass\r\n{\r\n}\r\n",
        abstract,
        valid.substr(0, valid.size() / 2) + "\r\n{{{",
        std::string("CTestBase\r\n{\r\nName=\"unterminated\r\n"),
        "",
    };
    for (const std::string& text : cases) {
        PutText(text);
        EXPECT_EQ(GetObjectClipboard().Paste(false), nullptr) << text;
    }
    PutText(abstract);
    EXPECT_FALSE(GetObjectClipboard().HasObjectOfClassOnClipboard(CTestBase::SGetClassInfo()));
}

TEST_F(ObjectClipboardTest, TextTravelsAsWrappedStrings)
{
    CStringWrappedInAnObject wrapped(CJString("Three spools of thread"));
    // A wrapped string is copied as its bare text, without the class name and braces other objects
    // get.
    GetObjectClipboard().CopyObject(&wrapped);
    CJString text;
    ASSERT_TRUE(GetTextClipboard().GetText(text));
    EXPECT_STREQ(text.GetText(), "Three spools of thread");
    EXPECT_EQ(GetObjectClipboard().Paste(false), nullptr) << "text is no object";

    // Passing true lets plain text be pasted by wrapping it in a new object; the same clipboard
    // gave null with false.
    const std::unique_ptr<CObject> pasted(GetObjectClipboard().Paste(true));
    ASSERT_NE(pasted, nullptr);
    ASSERT_EQ(pasted->GetClassInfo(), CStringWrappedInAnObject::SGetClassInfo());
    CJString description;
    pasted->GetDescription(description, nullptr);
    EXPECT_STREQ(description.GetText(), "Three spools of thread");
}

} // namespace
