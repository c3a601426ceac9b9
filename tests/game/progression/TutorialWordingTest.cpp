/*
 * Checks how a message picks between two wordings for a female or a male customer. Each text is
 * run twice, once with the flag true for her and once with false for him.
 */
#include "game/progression/tutorials/TutorialWording.h"

#include <gtest/gtest.h>

#include <string>

TEST(ChooseCustomerWording, TakesTheFirstChoiceForAWomanAndTheSecondForAMan)
{
    // Either side may be empty: "{|} empty {a|}{|b}" gives " empty a" for her, from "", "a" and
    // "", and " empty b" for him, from "", "" and "b".
    struct Case {
        const char* text;
        const char* forHer;
        const char* forHim;
    } const cases[] = {
        {"{She|He} frowns; watch {her|his} face.", "She frowns; watch her face.", "He frowns; watch his face."},
        {"Click {her|him}", "Click her", "Click him"},
        {"No choice here.", "No choice here.", "No choice here."},
        {"{|} empty {a|}{|b}", " empty a", " empty b"},
        // Braces that make no choice stay as text.
        {"a {brace} and {open", "a {brace} and {open", "a {brace} and {open"},
        {"a {b} c|d}", "a {b} c|d}", "a {b} c|d}"},
        {"{x|y", "{x|y", "{x|y"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(std::string(ChooseCustomerWording(CJString(c.text), true).GetText()), c.forHer) << c.text;
        EXPECT_EQ(std::string(ChooseCustomerWording(CJString(c.text), false).GetText()), c.forHim) << c.text;
    }
}
