/*
 * Pins down the registration, saving and conversion of the containers that hold sprite plug-ins.
 * Helpers turn results into strings (own property names, the children's labels in order, a
 * translator's offer), so that expectations can stand in tables. Translators are looked up in the
 * global list by source and target class, asked what they offer for an object, and then made to
 * translate it. Translate takes over the object it is given, so the tests pass a raw or released
 * pointer and hold the result in a unique_ptr. Labelled test steps serve as children and show
 * whether order and identity are kept.
 */
#include "PlugInTestSupport.h"

#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/ClassInfoList.h"
#include "object/classes/Translator.h"
#include "object/properties/Property.h"
#include "game/framework/plugins/SpritePlugInRandomOrderSequence.h"
#include "game/framework/plugins/SpritePlugInSequence.h"
#include "game/framework/plugins/SpritePlugInSimultaneous.h"
#include "game/framework/plugins/SpritePlugInTranslators.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Joins the names with "|" in index order, skipping the inherited ones that come first; a class
// that adds no property gives an empty string.
std::string OwnPropertyNames(const CClassInfo& classInfo)
{
    std::string names;
    for (int32_t i = classInfo.GetInheritedCount(); i < classInfo.GetPropertyCount(); ++i)
        names += (names.empty() ? "" : "|") + std::string(classInfo.GetProperty(i)->GetName());
    return names;
}

// Reads the children's labels in order, so steps "A" and "B" give "AB". The cast is unchecked:
// every child must be a CSpritePlugInTestStep.
std::string Labels(const CSpritePlugInProxy& container)
{
    std::string labels;
    for (int32_t i = 0; i < container.GetChildCount(); ++i)
        labels += static_cast<CSpritePlugInTestStep*>(container.GetChild(i))->m_Label.GetText();
    return labels;
}

// The translator that makes `target` from objects of `source`, by menu text.
CTranslator* FindPlugInTranslator(CClassInfo* source, CClassInfo* target)
{
    // Both classes are compared by identity, so a translator registered for a base class is not
    // found by asking for a derived one. The random order sequence is therefore converted by way
    // of the translators whose source is the plain sequence.
    for (CTranslator* translator = GetTranslatorList(); translator; translator = translator->GetNext())
        if (translator->GetSourceBaseClass() == source && translator->GetTargetClass() == target)
            return translator;
    return nullptr;
}

// A refusal comes back as null, which a std::string cannot be built from; "-" stands for it in the
// tables.
std::string Offer(CTranslator& translator, CObject& object)
{
    const char* const text = translator.CanTranslate(&object, nullptr);
    return text ? text : "-";
}

} // namespace

TEST(PlugInClasses, RegisterTheirNamesParentsAndPropertiesInOrder)
{
    struct Case {
        CClassInfo* classInfo;
        const char* parent;
        bool isAbstract;
        const char* category;
        const char* properties;
    } const cases[] = {
        {CSpritePlugIn::SGetClassInfo(), "CObject", true, "Miscellaneous", ""},
        {CSpritePlugInProxy::SGetClassInfo(), "CSpritePlugIn", true, "Script", ""},
        {CSpritePlugInSimultaneous::SGetClassInfo(), "CSpritePlugInProxy", false, "Script", "Simultaneous PlugIns"},
        {CSpritePlugInSequence::SGetClassInfo(), "CSpritePlugInProxy", false, "Script",
         "Steps|Current Step Index|When Done"},
        {CSpritePlugInRandomOrderSequence::SGetClassInfo(), "CSpritePlugInSequence", false, "Script", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.classInfo->GetName());
        // Looking the name up in the list must give the very same object, not merely one with an
        // equal name.
        EXPECT_EQ(GetClassInfoList().Find(c.classInfo->GetName(), nullptr), c.classInfo);
        EXPECT_STREQ(c.classInfo->GetParent()->GetName(), c.parent);
        EXPECT_EQ(c.classInfo->IsAbstract(), c.isAbstract);
        EXPECT_EQ(c.classInfo->GetCategory().GetText(), std::string(c.category));
        EXPECT_EQ(OwnPropertyNames(*c.classInfo), c.properties);
        // The signature is built from the count of own properties and the parent's signature, so a
        // property added to a class also changes the signature of the classes below it. If the
        // sequence, with three own properties, has signature S, the random order sequence, with
        // none, has 1 + 3 * S.
        const float ownCount = static_cast<float>(c.classInfo->GetPropertyCount() - c.classInfo->GetInheritedCount());
        EXPECT_FLOAT_EQ(c.classInfo->GetVersionSignature(),
                        1.0f + 7.0f * ownCount + 3.0f * c.classInfo->GetParent()->GetVersionSignature());
    }
    // The step index is registered, so it can be saved and read, but it is kept out of the listed
    // properties.
    const CProperty* const current = CSpritePlugInSequence::SGetClassInfo()->FindProperty("Current Step Index");
    EXPECT_FALSE(current->IsListed());
    EXPECT_STREQ(current->GetUnits().GetText(), "0 based");
}

TEST(PlugInClasses, SequenceKeepsItsStepsChoiceAndPlaceInItsFile)
{
    CSpritePlugInSequence fresh;
    fresh.ResetToDefaults();
    // Properties still at their defaults are left out of the text, so a fresh sequence mentions
    // neither its choice nor its place.
    const std::string plain = WritePlugInTestText(fresh);
    EXPECT_EQ(plain.find("When Done"), std::string::npos) << plain;
    EXPECT_EQ(plain.find("Current Step Index"), std::string::npos) << plain;

    CSpritePlugInSequence sequence;
    sequence.ResetToDefaults();
    sequence.Append(new CSpritePlugInTestStep("A", 1));
    sequence.Append(new CSpritePlugInTestStep("B", 2));
    // Both values differ from the defaults; otherwise they would not be written, and reading them
    // back would prove nothing.
    sequence.m_CurrentStepIndex = 1;
    sequence.m_WhenDone = CSpritePlugInSequence::kStop;
    const std::string text = WritePlugInTestText(sequence);
    EXPECT_NE(text.find("When Done=Stop"), std::string::npos) << text;
    EXPECT_NE(text.find("Current Step Index=1"), std::string::npos) << text;

    const std::unique_ptr<CObject> read(ReadPlugInTestText(text));
    ASSERT_NE(read, nullptr) << text;
    auto& copy = static_cast<CSpritePlugInSequence&>(*read);
    // The reader returns a plain CObject and the cast above checks nothing, so the class is
    // confirmed before the copy's members are used.
    ASSERT_TRUE(read->IsKindOf(CSpritePlugInSequence::SGetClassInfo()));
    EXPECT_EQ(Labels(copy), "AB");
    EXPECT_EQ(copy.m_CurrentStepIndex, 1u);
    EXPECT_EQ(copy.m_WhenDone, CSpritePlugInSequence::kStop);
    EXPECT_TRUE(copy.IsEqual(sequence));
    // Writing the copy again must give the same text, which would also show a difference that
    // IsEqual passes over.
    EXPECT_EQ(WritePlugInTestText(copy), text);

    // A running sequence read back goes on at its saved step.
    PlugInTestLog().clear();
    CPlugInUpdateInfo info{1.0f / 60.0f, false};
    copy.Update(info);
    // Index 1 is the second child, so B is updated and A is not.
    EXPECT_EQ(PlugInTestLogText(), "B:update");
}

TEST(PlugInClasses, ConvertersOfferThemselvesOnlyWhereTheyChangeTheClass)
{
    CClassInfo* const sequenceClass = CSpritePlugInSequence::SGetClassInfo();
    CClassInfo* const randomClass = CSpritePlugInRandomOrderSequence::SGetClassInfo();
    CClassInfo* const setClass = CSpritePlugInSimultaneous::SGetClassInfo();
    CClassInfo* const plugInClass = CSpritePlugIn::SGetClassInfo();
    CTranslator* const toRandom = FindPlugInTranslator(sequenceClass, randomClass);
    // Source and target are the same class here: this one exists for the derived random order
    // sequence, which it turns back into a plain one.
    CTranslator* const toSequence = FindPlugInTranslator(sequenceClass, sequenceClass);
    CTranslator* const setToSequence = FindPlugInTranslator(setClass, sequenceClass);
    CTranslator* const toSet = FindPlugInTranslator(sequenceClass, setClass);
    CTranslator* const wrapInSequence = FindPlugInTranslator(plugInClass, sequenceClass);
    CTranslator* const wrapInSet = FindPlugInTranslator(plugInClass, setClass);
    // The table below dereferences these pointers, so a missing translator has to end the test
    // here.
    for (CTranslator* translator : {toRandom, toSequence, setToSequence, toSet, wrapInSequence, wrapInSet})
        ASSERT_NE(translator, nullptr);

    CSpritePlugInSequence sequence;
    CSpritePlugInRandomOrderSequence random;
    CSpritePlugInSimultaneous set;
    CSpritePlugInTestStep step;
    // One row per translator, with the menu text expected for each of the four objects, or "-" for
    // a refusal. A random order sequence is also a sequence, yet toRandom refuses it because its
    // class would not change. The wrappers name the object's class without its prefix, so
    // CSpritePlugInTestStep appears as "TestStep". A sequence may be wrapped in another sequence,
    // but a simultaneous container is not offered a second one around it.
    struct Case {
        CTranslator* translator;
        const char* sequence;
        const char* random;
        const char* set;
        const char* step;
    } const cases[] = {
        {toRandom, "Random Order Sequence", "-", "-", "-"},
        {toSequence, "-", "Sequence", "-", "-"},
        {setToSequence, "-", "-", "Sequence", "-"},
        {toSet, "Simultaneous", "Simultaneous", "-", "-"},
        {wrapInSequence, "Sequence(Sequence, ...)", "Sequence(RandomOrderSequence, ...)", "Sequence(Simultaneous, ...)",
         "Sequence(TestStep, ...)"},
        {wrapInSet, "Simultaneous(Sequence, ...)", "Simultaneous(RandomOrderSequence, ...)", "-",
         "Simultaneous(TestStep, ...)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Offer(*c.translator, sequence), c.sequence);
        EXPECT_EQ(Offer(*c.translator, random), c.random);
        EXPECT_EQ(Offer(*c.translator, set), c.set);
        EXPECT_EQ(Offer(*c.translator, step), c.step);
    }
}

TEST(PlugInClasses, ConvertersCarryTheChildrenAcross)
{
    CClassInfo* const sequenceClass = CSpritePlugInSequence::SGetClassInfo();
    CClassInfo* const setClass = CSpritePlugInSimultaneous::SGetClassInfo();

    auto* const set = new CSpritePlugInSimultaneous;
    set->Append(new CSpritePlugInTestStep("A"));
    set->Append(new CSpritePlugInTestStep("B"));
    // The set belongs to the translator from here on and must not be used or deleted afterwards.
    std::unique_ptr<CObject> sequence(FindPlugInTranslator(setClass, sequenceClass)->Translate(set));
    ASSERT_TRUE(sequence->IsKindOf(sequenceClass));
    EXPECT_EQ(Labels(static_cast<CSpritePlugInSequence&>(*sequence)), "AB");

    // A value other than the default, so that the check after the next conversion can tell a
    // carried-over choice from a freshly reset one.
    static_cast<CSpritePlugInSequence&>(*sequence).m_WhenDone = CSpritePlugInSequence::kStop;
    std::unique_ptr<CObject> random(FindPlugInTranslator(sequenceClass, CSpritePlugInRandomOrderSequence::SGetClassInfo())
                                        ->Translate(sequence.release()));
    // Compares the exact class, as IsKindOf with the sequence class would accept an unconverted
    // sequence too.
    ASSERT_EQ(random->GetClassInfo(), CSpritePlugInRandomOrderSequence::SGetClassInfo());
    EXPECT_EQ(Labels(static_cast<CSpritePlugInSequence&>(*random)), "AB");
    EXPECT_EQ(static_cast<CSpritePlugInSequence&>(*random).m_WhenDone, CSpritePlugInSequence::kStop);

    // The translator found for the plain sequence class also takes the derived random order
    // sequence, as the table of offers shows.
    std::unique_ptr<CObject> backToSet(FindPlugInTranslator(sequenceClass, setClass)->Translate(random.release()));
    ASSERT_EQ(backToSet->GetClassInfo(), setClass);
    EXPECT_EQ(Labels(static_cast<CSpritePlugInSimultaneous&>(*backToSet)), "AB");
}

TEST(PlugInClasses, WrappersPutThePlugInItselfIntoANewContainer)
{
    CClassInfo* const plugInClass = CSpritePlugIn::SGetClassInfo();
    for (CClassInfo* const container : {CSpritePlugInSequence::SGetClassInfo(), CSpritePlugInSimultaneous::SGetClassInfo()}) {
        auto* const step = new CSpritePlugInTestStep("A");
        // The step is handed over, but the raw pointer stays valid for the comparison below as
        // long as the container lives.
        std::unique_ptr<CObject> wrapped(FindPlugInTranslator(plugInClass, container)->Translate(step));
        ASSERT_EQ(wrapped->GetClassInfo(), container);
        const auto& proxy = static_cast<const CSpritePlugInProxy&>(*wrapped);
        ASSERT_EQ(proxy.GetChildCount(), 1);
        // Comparing the pointers rules out a copy: the wrapper must move the plug-in itself into
        // the container.
        EXPECT_EQ(proxy.GetChild(0), step) << "the very plug-in, now owned by the container";
    }
}
