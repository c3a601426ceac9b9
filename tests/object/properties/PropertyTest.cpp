/*
 * Checks what single-value properties do with names, visibility, text and stored bits. Some tests
 * build a property directly from constructor arguments; others look one up in CTestAllKinds and
 * apply it to a fresh object. The table tests for numbers and points push text in through
 * ReadAllKindsProperty and compare what TextOf gives back, so each row covers reading, range
 * handling and formatting together. Properties found through the class info are shared between
 * tests, so a test that changes one has to put it back.
 */
#include "../TestObjects.h"

#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/Formula.h"
#include "object/properties/IntProperty.h"
#include "object/properties/Property.h"
#include "object/properties/TemplateValueProperty.h"
#include "object/properties/UintProperty.h"
#include "object/services/GameOptionsService.h"
#include "object/streams/ObjectStream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The name must be one that CTestAllKinds registers, because the result is handed out as a
// reference.
const CProperty& AllKindsProperty(const char* name)
{
    const CProperty* const property = CTestAllKinds::SGetClassInfo()->FindProperty(name);
    EXPECT_NE(property, nullptr) << name;
    return *property;
}

// The returned std::string is a copy, so it stays valid after the local CJString is gone.
std::string TextOf(const CTestAllKinds& object, const char* name)
{
    CJString text;
    AllKindsProperty(name).ToText(&object, text);
    return text.GetText();
}

void ReadAllKindsProperty(CTestAllKinds& object, const char* name, const char* text)
{
    AllKindsProperty(name).FromText(&object, CJString(text), nullptr);
}

TEST(Property, SplitsTheDisplayNameAtTheFirstSlash)
{
    // Without a slash the category is empty, except that a debug property falls back to "Debug".
    // "A/B/C" is cut once, which leaves "B/C" as the name. Debug properties are kept out of both
    // the text and the binary form, so one expected flag serves both checks.
    struct Case {
        const char* displayName;
        int32_t kind;
        const char* category;
        const char* name;
        bool savedInText;
    } const cases[] = {
        {"Margins and Folding/Initial Left Margin", kPropertyListed, "Margins and Folding", "Initial Left Margin", true},
        {"A/B/C", kPropertyListed, "A", "B/C", true},
        {"Plain", kPropertyListed, "", "Plain", true},
        {"Hidden Counter", kPropertyDebug, "Debug", "Hidden Counter", false},
        {"Tools/Hidden Counter", kPropertyDebug, "Tools", "Hidden Counter", false},
    };
    for (const Case& c : cases) {
        const CIntProperty property(c.displayName, 0, 4, c.kind, 0, nullptr, 0, 0);
        EXPECT_STREQ(property.GetCategory(), c.category) << c.displayName;
        EXPECT_STREQ(property.GetName(), c.name) << c.displayName;
        EXPECT_EQ(property.IsSavedInText(), c.savedInText) << c.displayName;
        EXPECT_EQ(property.IsSavedInBinary(), c.savedInText) << c.displayName;
    }
}

TEST(Property, CorvaneOnlyPropertiesAreListedOnlyWhenTheGameSaysSo)
{
    const CIntProperty property("Secret", 0, 4, kPropertyCorvaneOnly, 0, nullptr, 0, 0);
    const CIntProperty readOnly("Shown", 0, 4, kPropertyReadOnly, 0, nullptr, 0, 0);
    // Nothing has been bound to the options service yet, so this covers the answer given without a
    // game.
    EXPECT_EQ(property.GetVisibility(), kPropertyHidden) << "no game object";

    // Options that are on exactly when they are named in the set.
    class COptions final : public CNoGameOptions {
    public:
        bool IsOptionEnabled(const char* option) const override { return std::strcmp(option, m_On) == 0; }
        const char* m_On = "";
    } options;
    // The options object is declared before the binding and is therefore destroyed after it, so
    // the binding does not outlive what it refers to.
    const CServiceBinding<CGameOptionsService> binding(GetGameOptionsService(), options);
    options.m_On = "Corvane Only Property";
    // The property was built before the options existed and its answer follows each change of
    // m_On, so visibility is worked out on each call and not fixed at construction.
    EXPECT_EQ(property.GetVisibility(), kPropertyListed);
    EXPECT_EQ(readOnly.GetVisibility(), kPropertyReadOnly);
    options.m_On = "Some Other Option";
    EXPECT_EQ(property.GetVisibility(), kPropertyHidden);
    EXPECT_EQ(readOnly.GetVisibility(), kPropertyReadOnly);
    // A debug property stays hidden here, as the one option that is on does not concern it.
    EXPECT_EQ(CIntProperty("Debug Only", 0, 4, kPropertyDebug, 0, nullptr, 0, 0).GetVisibility(), kPropertyHidden);
}

TEST(NumericProperties, ReadTextIntoTheirRangesAndNamedValues)
{
    // Int holds -1000 to 1000, so "2500" is stored as 1000, and a number too large for 32 bits
    // ends at the same limit. Named values are recognised before clamping: for Fraction, -0.25 is
    // raised to 0, but -1 is the value called Forever and is kept. A text without a number counts
    // as 0, which is why "yes" leaves Flag off.
    struct Case {
        const char* property;
        const char* text;
        const char* stored;
    } const cases[] = {
        {"Int", "250", "250"},
        {"Int", "2500", "1000"},
        {"Int", "-5000", "-1000"},
        {"Int", "99999999999", "1000"},
        {"Long", "99999999999", "2147483647"},   // no range: the 32-bit limit
        {"Long", "-99999999999", "-2147483648"},
        {"Long", "-5", "-5"},
        {"Long", "12abc", "12"},
        {"Uint", "Unlimited", "Unlimited"},      // a label reads as its value, 0
        {"Uint", "0", "Unlimited"},              // a named value is not clamped
        {"Uint", "5000", "999"},
        {"Uint", "", "Unlimited"},               // no number reads as 0, a named value
        {"Uint With Units", "4294967295", "4294967294"},
        {"Uint With Units", "-1", "4294967294"},
        {"Fraction", "1.5", "1"},
        {"Fraction", "-0.25", "0"},
        {"Fraction", "0.1", "0.10000000149"},
        {"Fraction", "Forever", "Forever"},
        {"Fraction", "-1", "Forever"},
        {"Free", "Forever", "0"},                // an unlimited range does not look at labels
        {"Free", "1e+30", "1.00000001505e+30"},
        {"Flag", "7", "1"},
        {"Flag", "0", "0"},
        {"Flag", "yes", "0"},
    };
    for (const Case& c : cases) {
        // A new object for each row keeps one row's stored value from hiding a failure in the
        // next.
        CTestAllKinds object;
        ReadAllKindsProperty(object, c.property, c.text);
        EXPECT_EQ(TextOf(object, c.property), c.stored) << c.property << " = " << c.text;
    }
    const CUintProperty plain("Plain", 0, 4, kPropertyListed, 0, nullptr, 0, 0);
    // The property works on the address it is given, so a bare uint32_t can take the place of an
    // object. "Uint With Units" stops one lower, at 4294967294.
    uint32_t value = 0;
    plain.FromText(&value, CJString("4294967295"), nullptr);
    EXPECT_EQ(value, 4294967295u) << "without units the whole range";
}

TEST(NumericProperties, TheSpinFieldTypesThroughTheFormulaWithoutClamping)
{
    CTestAllKinds object;
    const auto& fraction = static_cast<const CFloatProperty&>(AllKindsProperty("Fraction"));
    // The formula shows a fraction as a percentage, so a typed 250 is stored as 2.5. That is above
    // the limit of 1 that FromText applies to the same property.
    fraction.SetFromDisplayText(&object, CJString("250"));
    EXPECT_FLOAT_EQ(object.m_Fraction, 2.5f);
    EXPECT_FLOAT_EQ(fraction.GetFormula().ToDisplay(0.25f), 25.0f);
    EXPECT_FLOAT_EQ(GetDegreesFormula().ToDisplay(1.0f), 57.2957763671875f);
    // The stored value counts from 0 and the displayed one from 1.
    EXPECT_EQ(GetOneBasedFormula().ToDisplay(0u), 1u);
    EXPECT_FLOAT_EQ(GetSquareRootFormula().ToDisplay(16.0f), 4.0f);
    // Zero has to come back as exactly zero, hence the exact comparison.
    EXPECT_EQ(GetSquareFormula().FromDisplay(0.0f), 0.0f);
}

TEST(BitProperty, TouchesOnlyItsOwnBits)
{
    CTestAllKinds object;
    EXPECT_EQ(object.m_Flags, 0x4u) << "Bit Three's default is set";
    // This clears the bits of both properties and sets four bits that belong to neither, which
    // must survive each write below.
    object.m_Flags = 0xF0;
    ReadAllKindsProperty(object, "Bit Three", "1");
    EXPECT_EQ(object.m_Flags, 0xF4u);
    EXPECT_EQ(TextOf(object, "Bit Three"), "1");
    ReadAllKindsProperty(object, "Bit One", "1");
    ReadAllKindsProperty(object, "Bit Three", "0");
    // Setting Bit One turns 0xF4 into 0xF5, and clearing Bit Three then takes away 0x4, which
    // leaves 0xF1.
    EXPECT_EQ(object.m_Flags, 0xF1u);
    EXPECT_EQ(AllKindsProperty("Bit One").GetBitMask(), 0x1u);
}

TEST(PointProperties, ReadTwoNumbersOrKeepTheirValue)
{
    // A new object holds 3,4 in Point and 0.5,-1 in FPoint, so those results mean the text was
    // refused. Refusal covers both coordinates: "1,x" does not store the 1 either. Blanks are
    // accepted before a number but not before the comma, and a number too large for 32 bits stops
    // at the limit.
    struct Case {
        const char* property;
        const char* text;
        const char* stored;
    } const cases[] = {
        {"Point", "10,-20", "10,-20"},
        {"Point", " 7, 8", "7,8"},
        {"Point", "9", "3,4"},        // fewer than two numbers: unchanged
        {"Point", "", "3,4"},
        {"Point", "5 ,6", "3,4"},     // the comma follows the first number directly
        {"Point", "1,x", "3,4"},
        {"Point", "99999999999,1", "2147483647,1"},
        {"FPoint", "0.25,-3", "0.25,-3"},
        {"FPoint", "0.1,2", "0.10000000149,2"},
        {"FPoint", "1.5", "0.5,-1"},
    };
    for (const Case& c : cases) {
        CTestAllKinds object;
        ReadAllKindsProperty(object, c.property, c.text);
        EXPECT_EQ(TextOf(object, c.property), c.stored) << c.property << " = " << c.text;
    }
}

TEST(BoolProperty, IsLeftOutAtItsDefaultOnlyWithoutWriteWhenEmpty)
{
    CTestAllKinds object;
    // This is the shared property itself and not a copy, so the setting changed below applies to
    // the whole program.
    CProperty& flag = *CTestAllKinds::SGetClassInfo()->FindProperty("Flag");
    EXPECT_TRUE(flag.ShouldWrite(&object));
    flag.SetWriteWhenEmpty(false);
    EXPECT_FALSE(flag.ShouldWrite(&object));
    object.m_Flag = true;
    EXPECT_TRUE(flag.ShouldWrite(&object));
    // Later tests that write a CTestAllKinds would lose Flag at its default if this were left off.
    // The EXPECT checks above do not leave the function, so this line is reached even when one of
    // them fails.
    flag.SetWriteWhenEmpty(true);
}

} // namespace
