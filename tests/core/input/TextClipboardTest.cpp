/*
 * Copies texts through the clipboard service and reads them back, checking that a plain text stays
 * plain, a wide one stays wide, and that data in another format is not taken for text.
 */
#include "core/input/TextClipboard.h"

#include "core/strings/JString.h"
#include "core/system/SystemServices.h"

#include <gtest/gtest.h>

namespace {

TEST(TextClipboard, CarriesPlainAndWideTexts)
{
    CTextClipboard& clipboard = GetTextClipboard();
    CJString read;

    clipboard.SetText(CJString("Ruffled collar"));
    ASSERT_TRUE(clipboard.GetText(read));
    EXPECT_FALSE(read.IsWide());
    EXPECT_STREQ(read.GetText(), "Ruffled collar");

    const unsigned short units[] = {'H', 0x00E9, 0x20AC, 0x3A9, 0};
    const CJString wide(units);
    clipboard.SetText(wide);
    ASSERT_TRUE(clipboard.GetText(read));
    ASSERT_TRUE(read.IsWide());
    EXPECT_EQ(read.Compare(wide), 0);
    int size = 0;
    EXPECT_TRUE(PasteFromClipboard("UnicodeText", &size));
    // The size is in bytes: five units of two bytes each.
    EXPECT_EQ(size, 10) << "four units and the terminator";

    CopyToClipboard("Tatterly Objects", "x", 1);
    read = "kept";
    EXPECT_FALSE(clipboard.GetText(read)) << "neither text format on the clipboard";
}

} // namespace
