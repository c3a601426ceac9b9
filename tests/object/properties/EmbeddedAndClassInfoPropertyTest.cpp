/*
 * Checks two kinds of property, one for an object embedded by value and one for a choice of class.
 * A single owner class carries both, and its registration function ties the members to their
 * names. Tests fill an owner and search the text written from it, or read a hand-written body and
 * inspect the owner that comes back. Naming a class that is not allowed gives null in a quiet read
 * and ends the process in a content read.
 */
#include "../TestObjects.h"
#include "../TextSupport.h"

#include "core/files/FileOpenFlags.h"
#include "core/files/MemFileBuf.h"
#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/properties/ObjectProperty.h"
#include "object/properties/PClassInfoProperty.h"
#include "object/streams/ObjectStream.h"

#include "support/TestClasses.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Embeds a CTestBase and chooses classes derived from it.
class CTestOwner : public CObject {
    TATTERLY_DECLARE_CLASS(CTestOwner)

public:
    CTestOwner()
    {
        ConstructMembers();
        ResetToDefaults();
    }
    ~CTestOwner() override { DestroyMembers(); }

    // Chosen per object, so one class covers both kinds of stream. When true, writing leaves out a
    // part that is still at its defaults.
    bool UsesReferenceTable() override { return m_Tracked; }

    CTestBase m_Part;
    CClassInfo* m_Kind = nullptr;
    CClassInfo* m_Maybe = nullptr;
    bool m_Tracked = false;
};

void RegisterTestOwner(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CObjectProperty("Part", TATTERLY_MEMBER(CTestOwner, m_Part), kPropertyListed));
    // The class after the member limits what may be chosen, and the last argument is the default:
    // a fresh owner holds CTestDerived here and null in Maybe.
    classInfo->AddProperty(new CPClassInfoProperty("Kind", TATTERLY_MEMBER(CTestOwner, m_Kind),
                                                   CTestBase::SGetClassInfo(), kPropertyListed,
                                                   CTestDerived::SGetClassInfo()));
    classInfo->AddProperty(new CPClassInfoProperty("Maybe", TATTERLY_MEMBER(CTestOwner, m_Maybe),
                                                   CTestBase::SGetClassInfo(), kPropertyListed, nullptr));
}

TATTERLY_IMPLEMENT_CLASS(CTestOwner, CObject, 1.0f, &RegisterTestOwner)

const bool g_OwnerClassesRegistered = RegisterTestClasses({&CTestOwner::SGetClassInfo});

std::unique_ptr<CTestOwner> Read(const std::string& body)
{
    // The outer class name is fixed, which makes the downcast valid, and a failed read stays null
    // through it.
    return std::unique_ptr<CTestOwner>(static_cast<CTestOwner*>(ReadText("CTestOwner\r\n{\r\n" + body + "}\r\n")));
}

TEST(EmbeddedObjectProperty, WritesTheObjectsBlockAndReadsItInPlace)
{
    CTestOwner owner;
    owner.m_Part.m_Count = 7;
    owner.m_Part.m_Name = "inside";
    const std::string text = WriteText(owner);
    EXPECT_NE(text.find("Part=CTestBase\r\n"), std::string::npos) << text;
    const std::unique_ptr<CObject> read(ReadText(text));
    ASSERT_NE(read, nullptr) << text;
    EXPECT_TRUE(read->IsEqual(owner));
    EXPECT_EQ(static_cast<CTestOwner&>(*read).m_Part.m_Count, 7);
}

TEST(EmbeddedObjectProperty, IsLeftOutOfTrackedStreamsOnlyWhileAtItsDefaults)
{
    CTestOwner owner;
    owner.m_Tracked = true;
    std::string text = WriteText(owner);
    EXPECT_EQ(text.find("Part="), std::string::npos) << text;
    EXPECT_NE(text.find("Kind=CTestDerived\r\n"), std::string::npos) << "class choices are written at their default";
    owner.m_Part.m_Count = 2;
    text = WriteText(owner);
    EXPECT_NE(text.find("Part=CTestBase\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Count=2\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Name="), std::string::npos) << "only the part's changed values: " << text;
}

TEST(EmbeddedObjectProperty, CopiesIntoTheEmbeddedObjectItself)
{
    CTestOwner source;
    source.m_Part.m_Count = 5;
    source.m_Kind = CTestOther::SGetClassInfo();
    CTestOwner copy;
    const CTestBase* const part = &copy.m_Part;
    copy.CopyFrom(source);
    EXPECT_EQ(&copy.m_Part, part);
    EXPECT_EQ(copy.m_Part.m_Count, 5);
    EXPECT_EQ(copy.m_Kind, CTestOther::SGetClassInfo());
    EXPECT_TRUE(copy.IsEqual(source));
}

// Names match in any case and also without the leading C, so TestBase finds CTestBase. A new owner
// starts with CTestDerived, so the nulls come from the lines themselves. An unknown name does not
// fail the read.
TEST(ClassInfoProperty, ReadsClassNamesEmptyValuesAndUnknownNames)
{
    struct Case {
        const char* line;
        CClassInfo* kind;
    } const cases[] = {
        {"Kind=ctestother", CTestOther::SGetClassInfo()},
        {"Kind=TestBase", CTestBase::SGetClassInfo()},
        {"Kind=", nullptr},
        {"Kind=CNoSuchClass", nullptr},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<CTestOwner> read = Read(std::string(c.line) + "\r\n");
        ASSERT_NE(read, nullptr) << c.line;
        EXPECT_EQ(read->m_Kind, c.kind) << c.line;
    }
    CTestOwner owner;
    owner.m_Kind = nullptr;
    const std::string text = WriteText(owner);
    // The tab before and the line end after show that a null class is written as an empty value,
    // not left out.
    EXPECT_NE(text.find("\tKind=\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\tMaybe=\r\n"), std::string::npos) << text;
}

// The stored form is one class name. An unknown name is accepted as null, but a known class
// outside CTestBase and a name of 100 characters make ReadBin return false.
TEST(ClassInfoProperty, TheBinaryFormRefusesDamageAndClassesOutsideTheBase)
{
    const std::string longName(100, 'C');
    struct Case {
        std::string stored;
        bool read;
        CClassInfo* kind;
    } const cases[] = {
        {"CTestDerived", true, CTestDerived::SGetClassInfo()},
        {"", true, nullptr},
        {"CNoSuchClass", true, nullptr},
        {"CTestEmpty", false, nullptr},
        {longName, false, nullptr},
    };
    const CProperty& kind = *CTestOwner::SGetClassInfo()->FindProperty("Kind");
    for (const Case& c : cases) {
        CObjectStream stream;
        ASSERT_TRUE(stream.OpenMemory(std::make_unique<CMemFileBuf>(), kOpenCreate | kOpenWrite | kOpenRead, true));
        stream.WriteString(c.stored.c_str());
        ASSERT_TRUE(stream.Seek(0));
        CTestOwner owner;
        // No case stores CTestOther, so an expected value cannot be left over from before the
        // read. After a refused read the member is not checked.
        owner.m_Kind = CTestOther::SGetClassInfo();
        EXPECT_EQ(kind.ReadBin(&owner, stream), c.read) << c.stored;
        if (c.read) {
            EXPECT_EQ(owner.m_Kind, c.kind) << c.stored;
        }
    }
}

TEST(EmbeddedAndClassInfoProperties, ClassesThatAreNotAllowedFailAQuietRead)
{
    EXPECT_EQ(Read("Kind=CTestEmpty\r\n"), nullptr);
    // The part lives in the owner's own memory, which has room for exactly a CTestBase, so even a
    // derived class is refused. Kind only points at class information and may name CTestDerived.
    EXPECT_EQ(Read("Part=CTestDerived\r\n{\r\nCount=1\r\n}\r\n"), nullptr);
    EXPECT_EQ(Read("Part=CNoSuchClass\r\n{\r\n}\r\n"), nullptr);
}

TEST(EmbeddedAndClassInfoPropertiesDeathTest, ContentNamingAClassThatIsNotAllowedIsTheInvalidClassReport)
{
    // The quiet read above returns null for this body, while here the process exits with code 255.
    // The middle of the pattern lets the message run over line breaks.
    EXPECT_EXIT(ReadContent("CTestOwner\r\n{\r\nKind=CTestEmpty\r\n}\r\n"), testing::ExitedWithCode(255),
                "Invalid class type(.|\n)*Tried to use a CTestEmpty for a Kind when a CTestBase is expected");
    EXPECT_EXIT(ReadContent("CTestOwner\r\n{\r\nPart=CTestDerived\r\n{\r\n}\r\n}\r\n"), testing::ExitedWithCode(255),
                "Invalid class type(.|\n)*Tried to use a CTestDerived for a Part when a CTestBase is expected");
}

} // namespace
