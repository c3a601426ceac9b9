/*
 * Checks properties that own an object through a pointer, where the class name is written as the
 * value and the object's own values follow in a block. One holder class has slots for a limited
 * class, a defaulted class, another holder and any object, plus an attached object kept outside
 * its members. Tests send holders through text, binary and copies, or call a property directly
 * with a class name and a stream that holds only the block. Others cover refused classes, nesting
 * limits, objects that replace themselves after a read, and how defaults are made and reset.
 */
#include "../TestObjects.h"
#include "../TextSupport.h"

#include "core/files/FileOpenFlags.h"
#include "core/files/MemFileBuf.h"
#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/dynamic/DynamicPropertyRegistry.h"
#include "object/forms/ObjectFile.h"
#include "object/pointers/GenericTypedCObjectPointer.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/PObjectProperty.h"
#include "object/streams/ObjectStream.h"

#include "support/TestClasses.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// Owns objects through pointers: any CTestBase, options made of a default class, another holder, and any object.
class CTestHolder : public CObject {
    TATTERLY_DECLARE_CLASS(CTestHolder)

public:
    CTestHolder()
    {
        ConstructMembers();
        // The reset makes m_Options a CTestDerived through that property's default class. The
        // other pointers have no default and stay null.
        ResetToDefaults();
    }
    ~CTestHolder() override { DestroyMembers(); }

    CTestBase* m_Child = nullptr;
    CTestBase* m_Options = nullptr;
    CTestHolder* m_Inner = nullptr;
    CObject* m_Anything = nullptr;
    CJString m_Label;
    int32_t m_AnythingChanges = 0;

    // A change callback for the Anything slot: counts its calls and takes the object given.
    void TakeAnything(CObject* object)
    {
        ++m_AnythingChanges;
        // The old object is released only when a different one arrives. Deleting it when the same
        // pointer comes back would leave the slot pointing at freed memory.
        if (object != m_Anything)
            delete m_Anything;
        m_Anything = object;
    }
};

// Learns after a read which slot holds it, and may put a plain CTestBase there in its place.
class CTestSlotAware : public CTestBase {
    TATTERLY_DECLARE_CLASS(CTestSlotAware)

public:
    CTestSlotAware() { ConstructMembers(); }
    ~CTestSlotAware() override { DestroyMembers(); }

    void AfterRead(CGenericTypedCObjectPointer* handle) override
    {
        // Without a handle null is recorded. With one, this is the class the slot accepts, not the
        // class of the object in it: CTestBase for a CTestSlotAware held in Child.
        s_RequiredClass = handle ? handle->GetRequiredClassInfo() : nullptr;
        if (handle && m_Count < 0) {
            auto* const replacement = new CTestBase;
            replacement->ResetToDefaults();
            handle->Set(replacement);
            // Has to be the last step: the slot already has the replacement, and no member may be
            // touched once this object is gone.
            delete this;
        }
    }

    // Static so that a test can read it even after the object has deleted itself. Each AfterRead
    // overwrites it.
    static inline CClassInfo* s_RequiredClass = nullptr;
};

TATTERLY_IMPLEMENT_CLASS(CTestSlotAware, CTestBase, 1.0f, nullptr)

CPObjectProperty* g_Attached = nullptr;

void RegisterTestHolder(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CPObjectProperty("Child", TATTERLY_MEMBER(CTestHolder, m_Child),
                                                CTestBase::SGetClassInfo(), kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(new CPObjectProperty("Options", TATTERLY_MEMBER(CTestHolder, m_Options),
                                                CTestBase::SGetClassInfo(), kPropertyListed,
                                                CTestDerived::SGetClassInfo(), nullptr));
    classInfo->AddProperty(new CPObjectProperty("Inner", TATTERLY_MEMBER(CTestHolder, m_Inner),
                                                CTestHolder::SGetClassInfo(), kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(new CPObjectProperty("Anything", TATTERLY_MEMBER(CTestHolder, m_Anything),
                                                CObject::SGetClassInfo(), kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(new CJStringProperty("Label", TATTERLY_MEMBER(CTestHolder, m_Label), kPropertyListed,
                                                nullptr, nullptr, 1));
    // No member backs this property, so its offset is 0 and its value is reached through the
    // dynamic calls. The pointer is kept for the tests and stays null until this function has run.
    g_Attached = new CPObjectProperty("Attached", 0, sizeof(CObject*), CTestBase::SGetClassInfo(), kPropertyListed,
                                      nullptr, nullptr);
    RegisterDynamicProperty(g_Attached, classInfo, kDynamicPropertySetByCode, nullptr);
}

TATTERLY_IMPLEMENT_CLASS(CTestHolder, CObject, 1.0f, &RegisterTestHolder)

const bool g_HolderClassesRegistered =
    RegisterTestClasses({&CTestSlotAware::SGetClassInfo, &CTestHolder::SGetClassInfo});

const CPObjectProperty& Property(const char* name)
{
    // The name must be registered as a pointer property, because neither the lookup nor the cast
    // is checked. Label is a string property and does not qualify.
    return static_cast<const CPObjectProperty&>(*CTestHolder::SGetClassInfo()->FindProperty(name));
}

std::unique_ptr<CTestHolder> ReadHolder(const std::string& body)
{
    return std::unique_ptr<CTestHolder>(static_cast<CTestHolder*>(ReadText("CTestHolder\r\n{\r\n" + body + "}\r\n")));
}

CTestDerived* MakeDerived(int32_t count, float speed)
{
    auto* const derived = new CTestDerived;
    // Comes before the two values are set, since a later reset would overwrite them. The caller
    // owns the result until it is put in a slot.
    derived->ResetToDefaults();
    derived->m_Count = count;
    derived->m_Speed = speed;
    return derived;
}

// A quiet read-write stream over the text, as the clipboard reads.
std::unique_ptr<CObjectStream> StreamOver(const std::string& text)
{
    auto stream = std::make_unique<CObjectStream>();
    EXPECT_TRUE(stream->OpenMemory(std::make_unique<CMemFileBuf>(), kOpenCreate | kOpenWrite | kOpenRead, true));
    stream->WriteTextRaw(CJString(text.c_str()));
    EXPECT_TRUE(stream->Seek(0));
    // Keeps a refused class from ending the test process, so that the failure can be read from the
    // stream.
    stream->SetQuiet(true);
    return stream;
}

TEST(PObjectProperty, OwnedObjectsRoundTripByClassName)
{
    CTestHolder holder;
    ASSERT_NE(holder.m_Options, nullptr) << "the default class makes the options";
    EXPECT_EQ(holder.m_Options->GetClassInfo(), CTestDerived::SGetClassInfo());
    holder.m_Child = MakeDerived(3, 2.5f);
    holder.m_Inner = new CTestHolder;
    holder.m_Inner->m_Label = "nested";
    g_Attached->SetDynamicObject(&holder, MakeDerived(9, 0.5f));

    const std::string text = WriteText(holder);
    EXPECT_NE(text.find("Child=CTestDerived\r\n"), std::string::npos) << text;
    const std::unique_ptr<CObject> read(ReadText(text));
    ASSERT_NE(read, nullptr) << text;
    EXPECT_TRUE(read->IsEqual(holder)) << text;
    const auto& readHolder = static_cast<const CTestHolder&>(*read);
    ASSERT_NE(readHolder.m_Inner, nullptr);
    EXPECT_STREQ(readHolder.m_Inner->m_Label.GetText(), "nested");
    const CObject* const attached = g_Attached->GetDynamicValue(read.get());
    ASSERT_NE(attached, nullptr);
    EXPECT_EQ(static_cast<const CTestDerived*>(attached)->m_Count, 9);
    // An attached object belongs to the one holder it was set on, so the inner holder has none.
    EXPECT_EQ(g_Attached->GetDynamicValue(&holder.m_Inner[0]), nullptr);
}

TEST(PObjectProperty, AnEmptyValueNullsTheMemberAndLeavesTheNextLine)
{
    // A fresh holder already has an options object, so null here shows that the empty value
    // removed it. The Label line must not be taken for the start of a block.
    const std::unique_ptr<CTestHolder> read = ReadHolder("Options=\r\nLabel=next\r\n");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->m_Options, nullptr);
    EXPECT_STREQ(read->m_Label.GetText(), "next");

    // A class named without its block: the object keeps its defaults, and the line after is the holder's again.
    const std::unique_ptr<CTestHolder> bare = ReadHolder("Child=CTestDerived\r\nLabel=after\r\n");
    ASSERT_NE(bare, nullptr);
    ASSERT_NE(bare->m_Child, nullptr);
    EXPECT_EQ(bare->m_Child->GetClassInfo(), CTestDerived::SGetClassInfo());
    EXPECT_STREQ(bare->m_Label.GetText(), "after");
}

TEST(PObjectProperty, ASameClassNameKeepsTheObjectAndAnotherReplacesIt)
{
    CTestHolder holder;
    CTestDerived* const kept = MakeDerived(1, 3.0f);
    holder.m_Child = kept;
    // Two blocks back to back, one for each FromText call. The first call must stop right after
    // its closing brace, or the second would not start at the block with Open.
    const std::unique_ptr<CObjectStream> stream = StreamOver("{\r\nCount=4\r\n}\r\n{\r\nOpen=0\r\n}\r\n");
    // The class name matches in any case, so the child already there is reused. Count becomes 4,
    // and Speed goes from 3.0 to its default 1.5 because the block does not mention it.
    Property("Child").FromText(&holder, CJString("ctestderived"), stream.get());
    EXPECT_EQ(holder.m_Child, kept);
    EXPECT_EQ(kept->m_Count, 4);
    EXPECT_FLOAT_EQ(kept->m_Speed, 1.5f) << "reset before the block is read";

    // An object of another class cannot be reused, so the slot gets a new CTestOther. The pointer
    // in kept must not be used after this call.
    Property("Child").FromText(&holder, CJString("CTestOther"), stream.get());
    ASSERT_NE(holder.m_Child, nullptr);
    ASSERT_EQ(holder.m_Child->GetClassInfo(), CTestOther::SGetClassInfo());
    EXPECT_FALSE(static_cast<CTestOther*>(holder.m_Child)->m_Open);
    EXPECT_FALSE(stream->HasFailed());
}

TEST(PObjectProperty, AnObjectWrittenWithoutItsBlockIsReadInline)
{
    // Count and Name are not properties of the holder. They go to a child made of the slot's own
    // class, CTestBase, and Label is the holder's again.
    const std::unique_ptr<CTestHolder> read = ReadHolder("Count=5\r\nName=inline\r\nLabel=after\r\n");
    ASSERT_NE(read, nullptr);
    ASSERT_NE(read->m_Child, nullptr);
    EXPECT_EQ(read->m_Child->GetClassInfo(), CTestBase::SGetClassInfo());
    EXPECT_EQ(read->m_Child->m_Count, 5);
    EXPECT_STREQ(read->m_Child->m_Name.GetText(), "inline");
    EXPECT_STREQ(read->m_Label.GetText(), "after");
}

TEST(PObjectProperty, ClassesThatAreNotAllowedFailAQuietRead)
{
    struct Case {
        const char* line;
        const char* error;
    } const cases[] = {
        {"Child=CNoSuchClass", "Tried to use an unknown class CNoSuchClass"},
        {"Child=CTestEmpty", "Tried to use a CTestEmpty for a Child when a CTestBase is expected."},
        {"Anything=CTestAbstract", "Tried to use the abstract class \"CTestAbstract\" for a \"Anything\" (CObject)."},
    };
    // Each case runs twice: inside a whole holder, where the read gives null, and through the
    // property alone, where the error text can be examined.
    for (const Case& c : cases) {
        const std::string text = std::string("CTestHolder\r\n{\r\n") + c.line + "\r\n{\r\n}\r\nLabel=x\r\n}\r\n";
        EXPECT_EQ(ReadText(text), nullptr) << c.line;
        const std::unique_ptr<CObjectStream> stream = StreamOver("{\r\n}\r\n");
        CTestHolder holder;
        const char* const equals = std::strchr(c.line, '=');
        const std::string name(c.line, equals);
        Property(name.c_str()).FromText(&holder, CJString(equals + 1), stream.get());
        EXPECT_TRUE(stream->HasFailed()) << c.line;
        // A backward search from position 0 can match only at the start, so the message must begin
        // with the expected words and may go on after them.
        EXPECT_EQ(std::string(stream->GetErrorText().GetText()).rfind(c.error, 0), 0u)
            << c.line << ": " << stream->GetErrorText().GetText();
        EXPECT_EQ(Property(name.c_str()).GetObject(&holder), nullptr);
    }
}

TEST(PObjectPropertyDeathTest, ContentNamingAClassThatIsNotAllowedIsTheInvalidClassReport)
{
    // The report follows the file name with the slots passed on the way down. The refused Child is
    // in the third holder, two Inner slots below the outermost, hence :Inner:Inner.
    EXPECT_EXIT(ReadContent("CTestHolder\r\n{\r\nInner=CTestHolder\r\n{\r\nInner=CTestHolder\r\n{\r\n"
                            "Child=CTestEmpty\r\n{\r\n}\r\n}\r\n}\r\n}\r\n"),
                testing::ExitedWithCode(255), "Invalid class type(.|\n)*CTestEmpty for a Child when a CTestBase "
                                              "is expected. Last file opened = \"[^\"]*:Inner:Inner\"");
    EXPECT_EXIT(ReadContent("CTestHolder\r\n{\r\nAnything=CTestAbstract\r\n}\r\n"), testing::ExitedWithCode(255),
                "Invalid class type(.|\n)*abstract class \"CTestAbstract\"");
    EXPECT_EXIT(ReadContent("CTestHolder\r\n{\r\nChild=CNoSuchClass\r\n}\r\n"), testing::ExitedWithCode(255),
                "Invalid class type(.|\n)*unknown class \"CNoSuchClass\" for a \"Child\" \\(CTestBase\\)");
}

// Holders each inside the one before, `depth` in all, written as text.
std::string NestedHolderText(int depth)
{
    // The outermost holder counts as the first, so a depth of 3 gives two Inner lines and three
    // closing braces. The depth must be at least 1, or the braces do not balance.
    std::string text = "CTestHolder\r\n{\r\n";
    for (int i = 1; i < depth; ++i)
        text += "Inner=CTestHolder\r\n{\r\n";
    for (int i = 0; i < depth; ++i)
        text += "}\r\n";
    return text;
}

// The same holders as objects, written in the binary form and read back.
bool ReadsBackFromBinary(int depth)
{
    CTestHolder outermost;
    CTestHolder* holder = &outermost;
    for (int i = 1; i < depth; ++i) {
        holder->m_Inner = new CTestHolder;
        holder = holder->m_Inner;
    }
    CObjectStream written;
    EXPECT_TRUE(written.OpenMemory(std::make_unique<CMemFileBuf>(), kOpenCreate | kOpenWrite, true));
    outermost.WriteBin(written);
    uint32_t size = 0;
    // The first stream was not opened for reading, so its bytes are taken out and a second stream
    // is opened over them. They are declared before that stream and so outlive it.
    const std::unique_ptr<uint8_t[]> bytes = written.DetachBuffer()->DetachData(&size);
    CObjectStream stream;
    EXPECT_TRUE(stream.OpenMemory(std::make_unique<CMemFileBuf>(bytes.get(), size), kOpenRead, true));
    CTestHolder read;
    return read.ReadBin(stream);
}

TEST(PObjectProperty, ObjectsNestNoDeeperThanTheReadersGo)
{
    const int deepest = CObjectStream::kDeepestNesting;
    EXPECT_NE(std::unique_ptr<CObject>(ReadText(NestedHolderText(deepest))), nullptr);
    EXPECT_EQ(std::unique_ptr<CObject>(ReadText(NestedHolderText(deepest + 1))), nullptr);
    // Nesting far deeper than the stack would carry is refused the same way.
    EXPECT_EQ(std::unique_ptr<CObject>(ReadText(NestedHolderText(100000))), nullptr);
    // The binary form writes each holder's options object too, one level further in.
    EXPECT_TRUE(ReadsBackFromBinary(deepest - 1));
    // With a limit of 256, 255 holders and the innermost one's options object make 256 levels and
    // pass, while 256 holders make 257 and fail. The text above has no Options lines, so there 256
    // holders still fit.
    EXPECT_FALSE(ReadsBackFromBinary(deepest));
}

TEST(PObjectPropertyDeathTest, ContentNestedTooDeepIsAFatalReport)
{
    EXPECT_EXIT(ReadContent(NestedHolderText(CObjectStream::kDeepestNesting + 1)), testing::ExitedWithCode(255),
                "Fatal Error: Found objects nested more than 256 deep while parsing class \"CTestHolder\" in file "
                "\"[^\"]*:Inner:Inner:");
}

// Reads that track references give no handles, so these come from a file-like, untracked read.
std::unique_ptr<CTestHolder> ReadUntracked(const std::string& body)
{
    const std::string text = "CTestHolder\r\n{\r\n" + body + "}\r\n";
    const CMemFileBuf memory(text.data(), static_cast<uint32_t>(text.size()));
    return std::unique_ptr<CTestHolder>(
        static_cast<CTestHolder*>(LoadObjectFromMemoryFile(memory, 0, nullptr, false, false, nullptr)));
}

TEST(PObjectProperty, AReadObjectLearnsItsSlotAndMayReplaceItself)
{
    std::unique_ptr<CTestHolder> read = ReadUntracked("Child=CTestSlotAware\r\n{\r\nCount=2\r\n}\r\n");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->m_Child->GetClassInfo(), CTestSlotAware::SGetClassInfo());
    EXPECT_EQ(CTestSlotAware::s_RequiredClass, CTestBase::SGetClassInfo());

    // A count of -1 makes the child put a plain CTestBase in its slot and delete itself. Whoever
    // reads a child must therefore take the pointer from the slot after the read and not keep an
    // earlier one.
    read = ReadUntracked("Child=CTestSlotAware\r\n{\r\nCount=-1\r\n}\r\n");
    ASSERT_NE(read, nullptr);
    ASSERT_NE(read->m_Child, nullptr);
    EXPECT_EQ(read->m_Child->GetClassInfo(), CTestBase::SGetClassInfo());
}

TEST(PObjectProperty, CopiesCopyIntoTheSameClassAndCloneAnotherOne)
{
    CTestHolder source;
    source.m_Child = MakeDerived(6, 4.0f);
    CTestHolder sameClass;
    CTestDerived* const kept = MakeDerived(0, 0.0f);
    sameClass.m_Child = kept;
    // Both children are CTestDerived, so the values go into the existing object and a pointer such
    // as kept stays valid.
    sameClass.CopyFrom(source);
    EXPECT_EQ(sameClass.m_Child, kept);
    EXPECT_EQ(kept->m_Count, 6);

    CTestHolder otherClass;
    otherClass.m_Child = new CTestOther;
    // The slot holds a CTestOther, so it gets a new object of the source's class. Sharing the
    // source's pointer instead would make two holders own, and later delete, the same object.
    otherClass.CopyFrom(source);
    ASSERT_NE(otherClass.m_Child, nullptr);
    EXPECT_NE(otherClass.m_Child, source.m_Child);
    EXPECT_TRUE(otherClass.m_Child->IsEqual(*source.m_Child));
    EXPECT_TRUE(otherClass.IsEqual(source));
}

TEST(PObjectProperty, DefaultsDecideWhatCountsAsDefault)
{
    CTestHolder holder;
    EXPECT_TRUE(Property("Child").IsDefault(&holder)) << "no default and null";
    EXPECT_FALSE(Property("Options").IsDefault(&holder)) << "written even when equal to a fresh default";

    // A stored default object: its text is kept, so later changes to the object do not touch it.
    CPObjectProperty templated("Templated", 0, sizeof(CObject*), CTestBase::SGetClassInfo(), kPropertyListed,
                               nullptr, nullptr);
    CTestDerived* const model = MakeDerived(12, 0.25f);
    templated.SetDefaultObject(model);
    model->m_Count = 0;
    // Cloned after the model's count went to 0 and before the model is deleted. The property and
    // its clone both still make objects with a count of 12, so neither looks at the model again.
    const std::unique_ptr<CProperty> copy(templated.Clone());
    delete model;
    for (const CPObjectProperty* property : {static_cast<const CPObjectProperty*>(&templated), static_cast<const CPObjectProperty*>(copy.get())}) {
        const std::unique_ptr<CObject> made(property->CreateDefaultObject());
        ASSERT_NE(made, nullptr);
        ASSERT_EQ(made->GetClassInfo(), CTestDerived::SGetClassInfo());
        EXPECT_EQ(static_cast<CTestDerived&>(*made).m_Count, 12);
        EXPECT_FLOAT_EQ(static_cast<CTestDerived&>(*made).m_Speed, 0.25f);
        // The property has offset 0, so the address of a bare pointer can take the place of a
        // whole object.
        CObject* emptySlot = nullptr;
        EXPECT_FALSE(property->IsDefault(&emptySlot)) << "a default text makes null differ";
    }
    // Also drops the stored default text, so nothing is left to make an object from.
    templated.SetDefaultClass(nullptr);
    EXPECT_EQ(templated.CreateDefaultObject(), nullptr);
}

} // namespace

// A reset leaves the member at its default from every state: emptied where there is no default, made afresh from the
// default class, and handed through the change callback even when the member is empty already.
TEST(PObjectProperty, ResetsTheMemberToItsDefaultFromEveryState)
{
    CTestHolder holder;
    Property("Child").Reset(&holder);
    EXPECT_EQ(holder.m_Child, nullptr) << "empty stays empty";
    holder.m_Child = MakeDerived(3, 1.0f);
    Property("Child").Reset(&holder);
    EXPECT_EQ(holder.m_Child, nullptr) << "a held object is released";

    // The member is set to null along with the delete, or the reset would meet a pointer to a
    // freed object instead of an empty member.
    delete holder.m_Options;
    holder.m_Options = nullptr;
    Property("Options").Reset(&holder);
    ASSERT_NE(holder.m_Options, nullptr) << "the default class is made into an empty member";
    EXPECT_EQ(holder.m_Options->GetClassInfo(), CTestDerived::SGetClassInfo());

    // Built here because the registered Anything property has no callback. The cast turns a
    // CTestHolder method into one called on a CObject, so this property may be used only on
    // holders.
    const CPObjectProperty called("Called", TATTERLY_MEMBER(CTestHolder, m_Anything), CObject::SGetClassInfo(),
                                  kPropertyListed, nullptr,
                                  static_cast<CPObjectProperty::ChangeCallback>(&CTestHolder::TakeAnything));
    called.Reset(&holder);
    EXPECT_EQ(holder.m_AnythingChanges, 1) << "an empty member still goes through the callback";
    EXPECT_EQ(holder.m_Anything, nullptr);
}
