/*
 * Checks how skin themes travel between text files, the global theme list and the windows that use
 * them. A test writes .JWindowSkin files into a temporary data root, opens the list on that
 * folder, fetches a theme by name and compares its fields. A theme holds pictures and fonts as
 * indexes into lists of their own, so tests that need them open those lists before the themes. The
 * theme list outlives a test, which is why the fixture empties it at the end.
 */
#include "ui/themes/SkinThemeList.h"

#include "ThemeTestSupport.h"

#include "core/files/DataPath.h"
#include "core/files/FileOpenFlags.h"
#include "core/files/MemFileBuf.h"
#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/libraries/NewFileOptions.h"
#include "object/streams/ObjectStream.h"
#include "text/fonts/FontList.h"
#include "ui/themes/AlphaSkinBorder.h"
#include "ui/themes/ClassicSkinBorder.h"
#include "ui/themes/JWindowAlphaTheme.h"
#include "ui/themes/JWindowClassicTheme.h"
#include "ui/ThemeSpecifier.h"

#include "support/LibraryEntriesScope.h"
#include "support/SourceTree.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

const char kThemeFolder[] = "Resources/Interface/JWindowSkins";

// The game's theme list opened on a data root of the test's own, emptied again when the test ends.
class SkinThemeListTest : public SkinResourceTest {
protected:
    // This destructor runs before that of SkinResourceTest, so the themes are gone before the
    // pictures they index and the folder they came from.
    ~SkinThemeListTest() override { GetSkinThemeList()->ClearEntries(); }

    void WriteTheme(const std::string& name, const std::string& text)
    {
        m_Folder.Write(std::string(kThemeFolder) + "/" + name + ".JWindowSkin", text);
    }
    void OpenThemes() { GetSkinThemeList()->Open("Skin Themes", kThemeFolder, 0); }
    CSkinTheme* Theme(const char* name)
    {
        CSkinThemeList& list = *GetSkinThemeList();
        // Find gives back the -1 it is handed when the name is unknown; that becomes null here so
        // that a test can stop at an ASSERT instead of indexing with -1.
        const int32_t index = list.Find(name, -1);
        return index < 0 ? nullptr : list.GetAt(index);
    }
};

} // namespace

TEST_F(SkinThemeListTest, ReadsAnAlphaThemeByNameWithItsOptionsAndBorders)
{
    WriteImage("Felt", {"A"});
    OpenImages();
    WriteTheme("Plain", "CJWindowClassicTheme\r\n{\r\n}\r\n");
    // A nested object starts with its class name, so the file itself picks the border class: the
    // window border is read as CAlphaSkinBorder, the button border as CClassicSkinBorder. Keys
    // left out keep their defaults, which the checks on vertical spacing and the list box border
    // rely on.
    WriteTheme("Spanwright", "CJWindowAlphaTheme\r\n{\r\n"
                             "Options=CAlphaSkinData\r\n{\r\n"
                             "Select Color=1,2,3,255\r\n"
                             "Margin=6\r\n"
                             "Frame Window Icon Offset=3,-4\r\n"
                             "Window Border=CAlphaSkinBorder\r\n{\r\nBackground Texture=Felt\r\n}\r\n"
                             "Button Border=CClassicSkinBorder\r\n{\r\nTexture Margin=3\r\n}\r\n"
                             "Apply Button Text Offset When Pressed=0\r\n"
                             "}\r\n}\r\n");
    OpenThemes();
    CJString listName;
    EXPECT_STREQ(GetSkinThemeList()->GetListName(listName).GetText(), "Skin Themes");
    ASSERT_EQ(GetSkinThemeList()->GetCount(), 2u);
    EXPECT_TRUE(Theme("Plain")->IsKindOf(CJWindowClassicTheme::SGetClassInfo()));

    // The file is named Spanwright; asking in lower case shows that the lookup ignores case. The
    // cast comes before the class check, so fields may be read only after the two asserts below.
    auto* const theme = static_cast<CJWindowAlphaTheme*>(Theme("spanwright"));
    ASSERT_NE(theme, nullptr);
    ASSERT_TRUE(theme->IsKindOf(CJWindowAlphaTheme::SGetClassInfo()));
    const CAlphaSkinData& options = theme->m_Options;
    // Written as red, green, blue, alpha and packed with alpha on top: 1,2,3,255 becomes FF 01 02
    // 03.
    EXPECT_EQ(options.m_SelectColor.GetWord(), 0xFF010203u);
    EXPECT_EQ(options.m_Margin, 6);
    EXPECT_EQ(options.m_FrameWindowIconOffset[0], 3);
    EXPECT_EQ(options.m_FrameWindowIconOffset[1], -4);
    // No key in the file sets this, so 8 is the default.
    EXPECT_EQ(options.m_VerticalSpaceBetweenControls, 8);
    EXPECT_FALSE(options.m_ApplyButtonTextOffsetWhenPressed);
    ASSERT_NE(options.m_WindowBorder, nullptr);
    ASSERT_TRUE(options.m_WindowBorder->IsKindOf(CAlphaSkinBorder::SGetClassInfo()));
    EXPECT_EQ(options.m_WindowBorder->m_BackgroundTexture, ImageIndex("Felt"));
    auto* const button = static_cast<CClassicSkinBorder*>(options.m_ButtonBorder);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->m_TextureMargin, 3);
    EXPECT_EQ(options.m_ListBoxBorder, nullptr);
}

TEST_F(SkinThemeListTest, TheOlderSingleSpacingKeySetsBothSpacings)
{
    WriteTheme("Old", "CJWindowAlphaTheme\r\n{\r\nOptions=CAlphaSkinData\r\n{\r\n"
                      "Space Between Controls=5\r\n}\r\n}\r\n");
    OpenThemes();
    const auto* const theme = static_cast<CJWindowAlphaTheme*>(Theme("Old"));
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->m_Options.m_VerticalSpaceBetweenControls, 5);
    EXPECT_EQ(theme->m_Options.m_HorizontalSpaceBetweenControls, 5);
}

TEST_F(SkinThemeListTest, AnUnsetPictureStaysUnsetThroughASaveAndARead)
{
    // With pictures in the list, index 0 stands for a real one, so an unset field that came back
    // as 0 would show up as a wrong picture.
    WriteImage("First", {"A"});
    WriteImage("Second", {"B"});
    OpenImages();
    CJWindowAlphaTheme theme;
    auto* const border = new CAlphaSkinBorder;
    border->m_TopLeftHighlight = ImageIndex("Second");
    theme.m_Options.m_WindowBorder = border;
    const std::string path = m_Folder / (std::string(kThemeFolder) + "/Saved.JWindowSkin");
    // WriteTheme has not run in this test, so nothing has made the theme folder yet.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(theme.SaveToFile(path.c_str(), 0));
    OpenThemes();
    const auto* const read = static_cast<CJWindowAlphaTheme*>(Theme("Saved"));
    ASSERT_NE(read, nullptr);
    const auto* const readBorder = static_cast<const CAlphaSkinBorder*>(read->m_Options.m_WindowBorder);
    ASSERT_NE(readBorder, nullptr);
    EXPECT_EQ(readBorder->m_TopLeftHighlight, ImageIndex("Second"));
    EXPECT_EQ(readBorder->m_BackgroundTexture, -1) << "none must not read back as the first picture";
    EXPECT_EQ(readBorder->m_TopRightHighlight, -1);

    CObjectStream binary;
    ASSERT_TRUE(binary.OpenMemory(std::make_unique<CMemFileBuf>(), kOpenCreate | kOpenWrite, true));
    border->WriteBin(binary);
    // Writing leaves the stream at the end of the data; reading has to start from the beginning
    // again.
    ASSERT_TRUE(binary.Seek(0));
    CAlphaSkinBorder fromBinary;
    ASSERT_TRUE(fromBinary.ReadBin(binary));
    EXPECT_EQ(fromBinary.m_TopLeftHighlight, ImageIndex("Second"));
    EXPECT_EQ(fromBinary.m_BackgroundTexture, -1) << "nor in the binary form";
}

TEST_F(SkinThemeListTest, NewThemesAreChosenAmongTheThemeClassesAndSavedAsThemeFiles)
{
    std::filesystem::create_directories(m_Folder.Path() / kThemeFolder);
    OpenThemes();
    // The test owns the options. The chooser below is the same object seen as its derived class,
    // so it must not be deleted as well.
    const std::unique_ptr<CNewFileOptions> options(GetSkinThemeList()->CreateNewItemOptions());
    auto* const chooser = dynamic_cast<CNewFileOptionsCObject*>(options.get());
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->m_BaseClass, CSkinTheme::SGetClassInfo());
    EXPECT_STREQ(chooser->m_Extension.GetText(), ".JWindowSkin");
    chooser->m_ResultPath = "Night.JWindowSkin";
    // So far the test has set a path but no class. The failed add returns -1 and leaves the
    // chooser usable for the second try.
    EXPECT_EQ(GetSkinThemeList()->AddItemFromOptions(chooser), -1) << "the abstract base makes no theme";
    chooser->m_ChosenClass = CJWindowAlphaTheme::SGetClassInfo();
    ASSERT_GE(GetSkinThemeList()->AddItemFromOptions(chooser), 0);
    EXPECT_TRUE(std::filesystem::exists(m_Folder.Path() / kThemeFolder / "Night.JWindowSkin"));
    EXPECT_TRUE(Theme("Night")->IsKindOf(CJWindowAlphaTheme::SGetClassInfo()));
}

using SkinThemeListDeathTest = SkinThemeListTest;

// Opening happens outside EXPECT_EXIT and passes, so the class is checked when the theme is
// fetched, not when the folder is opened. The exit must have code 255 and the message must name
// the class found.
TEST_F(SkinThemeListDeathTest, RefusesAFileHoldingAnotherClass)
{
    WriteTheme("Stray", "CClassicSkinBorder\r\n{\r\n}\r\n");
    OpenThemes();
    EXPECT_EXIT(Theme("Stray"), testing::ExitedWithCode(255), "File contains invalid class type of CClassicSkinBorder");
}

TEST_F(SkinThemeListTest, TheSampleThemeSpanwrightReadsFromTheGamesDataWithEveryPictureFound)
{
    // Only names are resolved: no picture is loaded, so no cache is written into the source tree.
    SetDataRoot(SourcePath("data").c_str());
    OpenImages();
    const LibraryEntriesScope fonts(GetFontList());
    // The theme keeps its general font as an index into this list, so the list is opened before
    // the theme is fetched.
    GetFontList().Open("Fonts", "Resources|Fonts", 0);
    OpenThemes();
    const auto* const theme = static_cast<CJWindowAlphaTheme*>(Theme("Spanwright"));
    ASSERT_NE(theme, nullptr);
    ASSERT_TRUE(theme->IsKindOf(CJWindowAlphaTheme::SGetClassInfo()));
    const auto* const border = static_cast<const CAlphaSkinBorder*>(theme->m_Options.m_WindowBorder);
    ASSERT_NE(border, nullptr);
    // An unset picture is -1, so the check for 0 or more shows that the field was filled.
    const int32_t pictures[] = {border->m_BackgroundTexture, border->m_TopLeftAlpha,   border->m_TopRightAlpha,
                                border->m_BottomLeftAlpha,   border->m_BottomRightAlpha, border->m_TopCenterHighlight,
                                border->m_TitlePlate};
    for (const int32_t picture : pictures)
        EXPECT_GE(picture, 0);
    EXPECT_NE(theme->m_Options.m_ButtonBorder, nullptr);
    EXPECT_EQ(theme->m_Options.m_SpaceAroundText, 3);
    EXPECT_GE(theme->m_Options.m_GeneralFont, 0);
}

TEST_F(SkinThemeListTest, AThemeSpecifierLendsTheNamedThemeToTheWindowsBuiltUnderIt)
{
    WriteTheme("Plain", "CJWindowClassicTheme\r\n{\r\n}\r\n");
    WriteTheme("Spanwright", "CJWindowAlphaTheme\r\n{\r\n}\r\n");
    OpenThemes();
    CSkinTheme* const spanwright = Theme("Spanwright");
    ASSERT_NE(spanwright, nullptr);

    CThemeSpecifier byName(nullptr, "spanwright");
    EXPECT_EQ(byName.GetTheme(), spanwright);
    CJWindow child(&byName);
    EXPECT_EQ(child.GetTheme(), spanwright);
    CThemeSpecifier byIndex(nullptr, GetSkinThemeList()->Find("Plain", -1));
    EXPECT_EQ(byIndex.GetTheme(), Theme("Plain"));

    // A window with no parent and no theme of its own shows what the two failing specifiers fall
    // back to. Index 99 lies outside a list of two themes.
    CJWindow plain(nullptr);
    CThemeSpecifier unknown(nullptr, "Missing");
    EXPECT_EQ(unknown.GetTheme(), plain.GetTheme()) << "an unknown name keeps the inherited theme";
    CThemeSpecifier outOfRange(nullptr, 99);
    EXPECT_EQ(outOfRange.GetTheme(), plain.GetTheme());
}
