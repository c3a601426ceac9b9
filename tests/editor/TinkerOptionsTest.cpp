// The tinker options: the engine's three switches registered under their categories, each ticked and cleared through
// its own check box (the switch the engine reads follows at once, and a keyed option keeps it in the settings),
// read back from the settings, and options that come and go with their owners.
#include "core/settings/IniSection.h"
#include "core/settings/TinkerOptions.h"
#include "ui/JWindow.h"
#include "ui/controls/JCheckBox.h"
#include "editor/tinker/TinkerCheckBox.h"
#include "editor/tinker/TinkerOption.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

// Compares the text of the names, not their addresses. Returns null when no option has the name,
// and also when the first that has it is not a check box.
CTinkerCheckBox* FindTinkerCheckBox(const char* name)
{
    for (CTinkerOption* const option : GetTinkerOptions())
        if (std::string(option->GetName()) == name)
            return dynamic_cast<CTinkerCheckBox*>(option);
    return nullptr;
}

struct TinkerCase {
    const char* name;
    const char* category;
    const char* description;
    // The settings key, empty for an option kept for the run only.
    const char* key;
    // The engine's own accessors, so the tests see the switch as the engine does and not through
    // the option.
    bool (*engineReads)();
    void (*engineSets)(bool);
};

// Only the first has a key, so each loop over this table covers both the kept and the unkept kind.
const TinkerCase kEngineSwitches[] = {
    {"Enable Loading Messages", "Debug", "", "Enable Loading Messages", &GetEnableLoadingMessages,
     &SetEnableLoadingMessages},
    {"Draw safe zone rect", "Toolkit", "SZ", "", &GetDrawSafeZoneRect, &SetDrawSafeZoneRect},
    {"Skip BlitX DrawPrimitive", "Performance", "", "", &GetSkipBlitXDrawPrimitive, &SetSkipBlitXDrawPrimitive},
};

TEST(TinkerOptions, EachEngineSwitchIsRegisteredOffUnderItsCategory)
{
    for (const TinkerCase& c : kEngineSwitches) {
        SCOPED_TRACE(c.name);
        CTinkerCheckBox* const option = FindTinkerCheckBox(c.name);
        ASSERT_NE(option, nullptr);
        EXPECT_STREQ(option->GetCategory().GetText(), c.category);
        EXPECT_STREQ(option->GetDescription(), c.description);
        // Holds in whatever order the tests run, because the others switch everything off again
        // before they end.
        EXPECT_FALSE(c.engineReads());
        EXPECT_STREQ(option->GetValueText().GetText(), "No");
    }
}

TEST(TinkerOptions, TheCheckBoxSwitchesWhatTheEngineReadsAndKeepsKeyedOptionsInTheSettings)
{
    for (const TinkerCase& c : kEngineSwitches) {
        SCOPED_TRACE(c.name);
        // Used without a null check: the switch must already be registered, which the test above
        // verifies.
        CTinkerCheckBox& option = *FindTinkerCheckBox(c.name);
        const auto parent = std::make_unique<CJWindow>(nullptr);
        option.CreateControl(parent.get());
        CJCheckBox* const box = option.GetCheckBox();
        ASSERT_NE(box, nullptr);
        EXPECT_STREQ(box->GetTextCStr(), c.name);
        EXPECT_EQ(box->IsChecked(), 0);

        // Another code, or another window, is not the option's.
        box->SetChecked(1);
        // Ticking the box changes nothing by itself; the option acts only on ChildActivated from
        // its own box, and its return value tells whether it took the command.
        EXPECT_FALSE(option.OnControlCommand(box, CJWindow::ChildChanged));
        EXPECT_FALSE(option.OnControlCommand(parent.get(), CJWindow::ChildActivated));
        EXPECT_FALSE(c.engineReads());

        EXPECT_TRUE(option.OnControlCommand(box, CJWindow::ChildActivated));
        EXPECT_TRUE(c.engineReads());
        EXPECT_STREQ(option.GetValueText().GetText(), "Yes");
        // The fallback is the opposite of the expected value here and in the check after
        // unticking, so a missing setting cannot pass for a stored one.
        if (*c.key)
            EXPECT_TRUE(GetIniSection().GetBool(c.key, false));
        else
            EXPECT_FALSE(GetIniSection().GetBool(c.name, false)) << "an option without a key writes no setting";

        box->SetChecked(0);
        EXPECT_TRUE(option.OnControlCommand(box, CJWindow::ChildActivated));
        EXPECT_FALSE(c.engineReads());
        if (*c.key) {
            EXPECT_FALSE(GetIniSection().GetBool(c.key, true));
        }
        // Failed expectations do not stop the loop, so the switch is forced off for the tests that
        // follow.
        c.engineSets(false);
    }
}

TEST(TinkerOptions, LoadReadsAKeyedOptionFromTheSettingsAndLeavesTheOthersAsTheyAre)
{
    for (const TinkerCase& c : kEngineSwitches) {
        SCOPED_TRACE(c.name);
        CTinkerCheckBox& option = *FindTinkerCheckBox(c.name);
        if (*c.key) {
            // Writes the setting behind the option's back, so the switch can only come on through
            // Load.
            ASSERT_TRUE(GetIniSection().WriteBool(c.key, true));
        }
        option.Load();
        // A keyed switch comes on from the stored true; one without a key stays off, as it was
        // before Load.
        EXPECT_EQ(c.engineReads(), *c.key != '\0');
        if (*c.key) {
            // Left at true, the setting would switch the option on at any later Load.
            ASSERT_TRUE(GetIniSection().WriteBool(c.key, false));
        }
        c.engineSets(false);
    }
}

// At namespace scope, so the accessor lambdas below can reach it without a capture.
bool g_ScratchValue = false;

TEST(TinkerOptions, AnOptionJoinsTheListAsItIsMadeAndLeavesItWhenDestroyed)
{
    // The engine's own options are already in the list, so the test compares with this count and
    // not with zero.
    const size_t before = GetTinkerOptions().size();
    {
        // The inner block ends the option's life before the list is checked again. Its default is
        // true while the variable starts false, so the change shows that the constructor applied
        // it.
        CTinkerCheckBox scratch(
            "Scratch", "", "Sewing", true, "", [] { return g_ScratchValue; }, [](bool value) { g_ScratchValue = value; });
        EXPECT_TRUE(g_ScratchValue) << "the switch takes its default as the option is made";
        ASSERT_EQ(GetTinkerOptions().size(), before + 1);
        // New options go to the end of the list.
        EXPECT_EQ(GetTinkerOptions().back(), &scratch);
        EXPECT_STREQ(scratch.GetCategory().GetText(), "Sewing");
    }
    EXPECT_EQ(GetTinkerOptions().size(), before);
    // The size alone would not show which option left, so the name is looked for as well.
    EXPECT_EQ(std::count_if(GetTinkerOptions().begin(), GetTinkerOptions().end(),
                            [](const CTinkerOption* option) { return std::string(option->GetName()) == "Scratch"; }),
              0);
}

} // namespace
