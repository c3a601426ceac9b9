/*
 * Writes small pictures and background style sheets into a temporary resource folder, opens the
 * background library over them and checks listing, loading, creation of new files and drawing in
 * the browser. The fixture opens the sequence list first, because a style sheet holds its picture
 * as an index into that list. Each test then writes its own files before it opens the background
 * library, since the listing comes from the folder. Drawing goes to a spy frame that records the
 * blits, so positions can be compared without a screen.
 */
#include "game/shop/backgrounds/BackgroundStyleSheet.h"

#include "core/files/FileListList.h"
#include "core/strings/JString.h"
#include "object/libraries/NewFileOptions.h"
#include "graphics/frames/ResourceFolderTest.h"
#include "graphics/frames/sequences/Sequence.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "graphics/frames/SpyFrame.h"
#include "game/shop/backgrounds/BackgroundStyleSheetBrowserItem.h"
#include "game/shop/stations/StationType.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

// The length comes back through the out parameter and bounds the string, so nothing depends on a
// terminator in the buffer.
std::string ObjectText(CObject& object)
{
    uint32_t size = 0;
    const std::unique_ptr<uint8_t[]> text = object.WriteToMemory(size);
    return std::string(reinterpret_cast<const char*>(text.get()), size);
}

// The line ends and the tab have to match what the object writer produces, because the same text
// serves both as input and as the expected output of a load and write.
std::string StyleSheetText(const char* image)
{
    return std::string("CBackgroundStyleSheet\r\n{\r\n\tBackground Image=") + image + "\r\n}\r\n";
}

// Two pictures, Shop (6 x 4) and Street (3 x 2), each with its hot spot at its centre, and the game's sequence and background libraries over them,
// emptied again when the test ends so the next test lists its own folder.
class BackgroundStyleSheetTest : public ResourceFolderTest {
protected:
    BackgroundStyleSheetTest()
    {
        Write("Resources/-Shop.TGA", MakeSolidTga(6, 4, 0xFF0000FF));
        Write("Resources/-Street.TGA", MakeSolidTga(3, 2, 0xFFFF0000));
        GetSequenceList().Open(nullptr, "Resources", 0);
    }
    // Backgrounds refer to sequences by index, so they are emptied before the sequence list is.
    ~BackgroundStyleSheetTest() override
    {
        GetBackgroundStyleSheetArray()->ClearEntries();
        GetBackgroundStyleSheetArray()->Open(nullptr, "", 0);
        GetSequenceList().ClearEntries();
    }

    static CBackgroundStyleSheetArray& Backgrounds() { return *GetBackgroundStyleSheetArray(); }
    // A name that is not listed gives nullptr, so that GetAt is never called with a negative
    // index.
    static CBackgroundStyleSheet* Entry(const char* name)
    {
        const int32_t index = Backgrounds().Find(name, -1);
        return index < 0 ? nullptr : Backgrounds().GetAt(index);
    }
};

} // namespace

TEST_F(BackgroundStyleSheetTest, OpensAsTheBackgroundLibraryAndReadsStyleSheetsWithTheirPictures)
{
    Write("Resources/Boutique.Background.txt", StyleSheetText("Street"));
    Write("Resources/Mall/Atrium.Background.txt", StyleSheetText("Shop"));
    // This file shares the base name Boutique but has another type in its extension, so it must
    // not show up in the list of backgrounds.
    Write("Resources/Boutique.StationType.txt", "CStationType\r\n{\r\n}\r\n");

    CBackgroundStyleSheetArray& backgrounds = Backgrounds();
    EXPECT_EQ(GetBackgroundStyleSheetArray(), &backgrounds);
    backgrounds.Open("Background", "Resources", 0);
    // Opening under a name also registers the library in the global file list, together with the
    // factory that makes its browser items.
    const int32_t registered = GetFileListList().IndexOfObject(&backgrounds);
    ASSERT_GE(registered, 0);
    EXPECT_STREQ(GetFileListList().GetItemName(registered), "Background");
    EXPECT_EQ(GetFileListList().GetItem(registered).m_BrowserItemFactory, &CreateBackgroundStyleSheetBrowserItem);

    // Entry names are paths below the resource folder, with a slash for subfolders and without the
    // type extension.
    EXPECT_EQ(ListNames(backgrounds), "Boutique,Mall/Atrium");
    // The lower-case spelling is deliberate: the lookup ignores case.
    CBackgroundStyleSheet* const atrium = Entry("mall/atrium");
    ASSERT_NE(atrium, nullptr);
    EXPECT_TRUE(atrium->IsKindOf(CBackgroundStyleSheet::SGetClassInfo()));
    EXPECT_EQ(atrium->m_BackgroundImage, GetSequenceList().Find("Shop", -1));
    EXPECT_EQ(atrium->GetBackgroundSequence(), GetSequenceList().GetAt(GetSequenceList().Find("Shop", -1)));
    EXPECT_EQ(ObjectText(*atrium), StyleSheetText("Shop"));
}

TEST_F(BackgroundStyleSheetTest, MakesNewFilesOfItsOwnClass)
{
    Write("Resources/Boutique.Background.txt", StyleSheetText("Street"));
    Backgrounds().Open("Background", "Resources", 0);

    // The caller owns the returned options, hence the unique_ptr.
    const std::unique_ptr<CNewFileOptions> offered(Backgrounds().CreateNewItemOptions());
    auto* const options = dynamic_cast<CNewFileOptionsCObject*>(offered.get());
    ASSERT_NE(options, nullptr);
    EXPECT_STREQ(options->m_Extension.GetText(), ".Background.txt");
    EXPECT_EQ(options->m_BaseClass, CBackgroundStyleSheet::SGetClassInfo());
    options->m_Name = "Loft";
    // The result path is built from the name, so the name has to be set first, and the path has to
    // exist before the options are handed to AddItemFromOptions.
    options->BuildResultPath();
    const int32_t loft = Backgrounds().AddItemFromOptions(options);
    ASSERT_GE(loft, 0);
    EXPECT_TRUE(Backgrounds().GetAt(loft)->IsKindOf(CBackgroundStyleSheet::SGetClassInfo()));
    EXPECT_TRUE(std::filesystem::exists(m_Folder.Path() / "Resources/Loft.Background.txt"));
}

using BackgroundStyleSheetDeathTest = BackgroundStyleSheetTest;

TEST_F(BackgroundStyleSheetDeathTest, RefusesAFileOfAnotherClass)
{
    Write("Resources/Wrong.Background.txt", "CStationType\r\n{\r\n}\r\n");
    Backgrounds().Open("Background", "Resources", 0);

    // Opening has already succeeded at this point; the class is checked when the entry is fetched.
    // EXPECT_EXIT runs the statement in a child process, so the exit does not end the test
    // program.
    EXPECT_EXIT(Backgrounds().GetAt(Backgrounds().Find("Wrong", -1)), testing::ExitedWithCode(255),
                "Fatal Error: Error loading file .*\\.  File contains invalid class type of CStationType");
}

TEST_F(BackgroundStyleSheetTest, BrowserItemDrawsThePictureAtItsPositionWithThePicturesBounds)
{
    Write("Resources/Boutique.Background.txt", StyleSheetText("Street"));
    Write("Resources/Mall.Background.txt", StyleSheetText("Shop"));
    Backgrounds().Open("Background", "Resources", 0);

    // Bounds are relative to the hot spot, which sits at half the size, rounded down. Street is 3
    // x 2 with its hot spot at (1, 1), giving -1, -1, 2, 1; Shop is 6 x 4 with (3, 2), giving -3,
    // -2, 3, 2.
    struct Case {
        const char* background;
        CRect bounds;
    } const cases[] = {
        {"Boutique", CRect{-1, -1, 2, 1}},
        {"Mall", CRect{-3, -2, 3, 2}},
    };
    for (const Case& c : cases) {
        const int32_t entry = Backgrounds().Find(c.background, -1);
        ASSERT_GE(entry, 0) << c.background;
        const std::unique_ptr<CImageBrowserItemBridge> item(CreateBackgroundStyleSheetBrowserItem(nullptr, entry));
        EXPECT_EQ(static_cast<CBackgroundStyleSheetBrowserItem&>(*item).GetStyleSheet(), Backgrounds().GetAt(entry));
        CRect bounds;
        item->GetBounds(bounds);
        EXPECT_EQ(bounds, c.bounds) << c.background;

        CSpyFrame browser(20, 20);
        item->Draw(browser, CRect::CPoint{7, 8});
        ASSERT_EQ(browser.m_Blits.size(), 1u) << c.background;
        // The bounds are shifted by the draw position. At (7, 8) Street covers 6, 7 to 9, 9 and
        // Shop covers 4, 6 to 10, 10.
        EXPECT_EQ(browser.m_Blits[0].m_DestinationRect, (CRect{7 + c.bounds.m_Left, 8 + c.bounds.m_Top,
                                                               7 + c.bounds.m_Right, 8 + c.bounds.m_Bottom}))
            << c.background;
    }
}

TEST_F(BackgroundStyleSheetTest, BrowserItemOfAnEmptyLibraryDrawsNothingAndHasNoBounds)
{
    Backgrounds().Open("Background", "Resources", 0);
    // Index 0 is already past the end of an empty library, and the item has to cope with that.
    CBackgroundStyleSheetBrowserItem item(nullptr, 0);
    EXPECT_EQ(item.GetStyleSheet(), nullptr);
    // Starts with values other than zero, so that a GetBounds that left the rectangle untouched
    // would be noticed.
    CRect bounds{1, 2, 3, 4};
    item.GetBounds(bounds);
    EXPECT_EQ(bounds, CRect());
    CSpyFrame browser(4, 4);
    item.Draw(browser, CRect::CPoint{0, 0});
    EXPECT_TRUE(browser.m_Blits.empty());
}
