/*
 * Runs the layout library and its browser preview against small layout and picture files written
 * beneath each test's own folder. The first tests open a list of their own, look entries up by
 * name and then load or create them. The preview tests go through the shared sequence and layout
 * libraries instead, since a browser item is handed only an entry number; their fixture fills both
 * libraries and empties them again. SpotLayout supplies the layout text, and PixelWord reads back
 * what was drawn.
 */
#include "text/overlays/FrameOverlayOptionsList.h"

#include "OverlayTestKinds.h"

#include "core/strings/JString.h"
#include "object/libraries/NewFileOptions.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/ResourceFolderTest.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "graphics/frames/SpyFrame.h"
#include "text/overlays/FrameOverlayBrowserItem.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/TextSubstitutionList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// A layout holding one spot, a white 4 x 4 square at the position.
std::string SpotLayout(const char* id, int x, int y, const char* previewFrame = nullptr)
{
    std::string text = "CFrameOverlayOptions\r\n{\r\n";
    // Without a preview frame the key is left out altogether, so the preview has to choose its
    // frame in another way.
    if (previewFrame)
        text += std::string("Frame To Preview On=") + previewFrame + "\r\n";
    // The three closing braces end the spot, the array and the layout, in that order.
    text += "Text Overlays=Array\r\n{\r\nArray Item=CTestSpotOverlay\r\n{\r\nID=" + std::string(id) +
            "\r\nPosition=" + std::to_string(x) + "," + std::to_string(y) + "\r\n}\r\n}\r\n}\r\n";
    return text;
}

using FrameOverlayOptionsListTest = ResourceFolderTest;

} // namespace

TEST_F(FrameOverlayOptionsListTest, ReadsLayoutFilesByTheirNames)
{
    // The extension counts in either case, while the txt file must stay out of the list. A name is
    // the path below the root folder without its extension, so Resources/Menus/Pause.foo is listed
    // as Menus/Pause.
    Write("Resources/HUD.FOO", SpotLayout("Score", 1, 1));
    Write("Resources/Menus/Pause.foo", SpotLayout("Resume", 2, 2));
    Write("Resources/Notes.txt", "not a layout");
    CFrameOverlayOptionsList layouts;
    layouts.Open("Frame Overlay Options", "Resources", 0);

    EXPECT_EQ(ListNames(layouts), "HUD,Menus/Pause");
    // The search ignores case, as the entry itself is spelled Menus/Pause.
    const int32_t pause = layouts.Find("menus/pause", -1);
    ASSERT_GE(pause, 0);
    CFrameOverlayOptions* const layout = layouts.GetAt(pause);
    ASSERT_NE(layout, nullptr);
    EXPECT_NE(layout->FindOverlay("Resume", nullptr, nullptr), nullptr);
    CJString path;
    EXPECT_STREQ(layouts.GetFilePath(path, layouts.Find("HUD", -1)).GetText(), "Resources/HUD.FOO");
}

using FrameOverlayOptionsListDeathTest = FrameOverlayOptionsListTest;

TEST_F(FrameOverlayOptionsListDeathTest, RefusesOtherRootClassesAndReportsMissingLayouts)
{
    CTextSubstitutionList notALayout;
    Write("Resources/Wrong.FOO", WriteObjectText(notALayout));
    CFrameOverlayOptionsList layouts;
    layouts.Open("Frame Overlay Options", "Resources", 0);

    // GetAt loads the file and ends the process on a wrong root class, so the call runs in a death
    // test's child process, where the exit code and the error text are matched.
    EXPECT_EXIT(layouts.GetAt(layouts.Find("Wrong", -1)), testing::ExitedWithCode(255),
                "Fatal Error: Error loading file \"[^\"]*Wrong\\.FOO\"\\.  File contains invalid class type of "
                "CTextSubstitutionList");
    EXPECT_EXIT(layouts.FindOrReportMissing("Nowhere", -1), testing::ExitedWithCode(255), "Nowhere");
}

TEST_F(FrameOverlayOptionsListTest, CreatesLayoutFilesWithOrWithoutTheKindInTheName)
{
    std::filesystem::create_directories(m_Folder.Path() / "Resources");
    CFrameOverlayOptionsList layouts;
    layouts.Open("Frame Overlay Options", "Resources", 0);

    const int32_t menu = layouts.CreateItem(CJString("Menu.FOO"));
    ASSERT_GE(menu, 0);
    // The name with its extension and the name without it lead to one entry: the second call
    // returns the first index instead of adding another.
    EXPECT_EQ(layouts.CreateItem(CJString("Menu")), menu);
    EXPECT_EQ(ListNames(layouts), "Menu");
    // Creating the entry also writes its file, which must hold exactly the text that the loaded
    // layout writes.
    EXPECT_EQ(ReadWholeFile(m_Folder / "Resources/Menu.FOO"), WriteObjectText(*layouts.GetAt(menu)));

    const std::unique_ptr<CNewFileOptions> offered(layouts.CreateNewItemOptions());
    auto* const options = dynamic_cast<CNewFileOptionsCObject*>(offered.get());
    ASSERT_NE(options, nullptr);
    EXPECT_STREQ(options->m_RootFolder.GetText(), "Resources");
    EXPECT_STREQ(options->m_Extension.GetText(), ".FOO");
    EXPECT_STREQ(options->m_DefaultClassName.GetText(), "FrameOverlayOptions");
    EXPECT_EQ(options->m_BaseClass, CFrameOverlayOptions::SGetClassInfo());
    EXPECT_EQ(options->m_ChosenClass, CFrameOverlayOptions::SGetClassInfo());
    options->m_Name = "Title";
    // The name has to be set before the path is built from the options; adding them then creates
    // Resources/Title.FOO.
    options->BuildResultPath();
    const int32_t title = layouts.AddItemFromOptions(options);
    ASSERT_GE(title, 0);
    EXPECT_STREQ(layouts.GetItemName(title), "Title");
    EXPECT_TRUE(std::filesystem::exists(m_Folder.Path() / "Resources/Title.FOO"));
}

namespace {

// The game's layout and sequence libraries over a data root of the test's own: two pictures, Backdrop (6 x 4,
// blue) and Shop (3 x 2, red), and layouts that draw a spot over them.
class FrameOverlayBrowserItemTest : public ResourceFolderTest {
protected:
    FrameOverlayBrowserItemTest()
    {
        // The files are written before the two libraries open the folder that holds them.
        Write("Resources/-Backdrop.TGA", MakeSolidTga(6, 4, 0xFF0000FF));
        Write("Resources/-Shop.TGA", MakeSolidTga(3, 2, 0xFFFF0000));
        Write("Resources/Shop.FOO", SpotLayout("Spot", 0, 0));
        Write("Resources/Plain.FOO", SpotLayout("Spot", 0, 0));
        Write("Resources/Framed.FOO", SpotLayout("Spot", 0, 0, "Shop"));
        GetSequenceList().Open(nullptr, "Resources", 0);
        GetFrameOverlayOptionsList().Open("Frame Overlay Options", "Resources", 0);
    }
    ~FrameOverlayBrowserItemTest() override
    {
        // Both libraries outlive the test, so entries left in them would still point into this
        // test's folder when the next test runs.
        GetFrameOverlayOptionsList().ClearEntries();
        GetSequenceList().ClearEntries();
    }

    static int32_t Entry(const char* name) { return GetFrameOverlayOptionsList().Find(name, -1); }
};

uint32_t PixelWord(const CFrame& frame, int32_t x, int32_t y)
{
    CColor color;
    frame.GetPixelColor(x, y, color);
    return color.GetWord();
}

} // namespace

// Framed names Shop as its frame, Shop has no such key but shares its name with a picture, and
// Plain has neither, so it falls back to Backdrop, the first frame.
TEST_F(FrameOverlayBrowserItemTest, PreviewsTheLayoutOverItsFrameTheFrameOfItsNameOrTheFirstFrame)
{
    struct Case {
        const char* layout;
        int32_t width, height;
        uint32_t background;
    } const cases[] = {
        {"Framed", 3, 2, 0xFFFF0000},
        {"Shop", 3, 2, 0xFFFF0000},
        {"Plain", 6, 4, 0xFF0000FF},
    };
    for (const Case& c : cases) {
        const int32_t entry = Entry(c.layout);
        ASSERT_GE(entry, 0) << c.layout;
        const std::unique_ptr<CImageBrowserItemBridge> item(CreateFrameOverlayBrowserItem(nullptr, entry));
        const CFrame* const preview = static_cast<CFrameOverlayBrowserItem&>(*item).GetPreview();
        ASSERT_NE(preview, nullptr) << c.layout;
        CRect bounds;
        item->GetBounds(bounds);
        EXPECT_EQ(bounds, (CRect{0, 0, c.width, c.height})) << c.layout;
        EXPECT_EQ(PixelWord(*preview, 0, 0), 0xFFFFFFFFu) << c.layout;
        // The spot covers 4 x 4 pixels from the corner. It hides a 3 x 2 picture completely, so
        // the last pixel is white there, while (5, 3) of the 6 x 4 picture still shows the
        // background.
        EXPECT_EQ(PixelWord(*preview, c.width - 1, c.height - 1), c.width > 4 ? c.background : 0xFFFFFFFFu)
            << c.layout;
    }
}

TEST_F(FrameOverlayBrowserItemTest, RedrawsThePreviewThreeTimesASecond)
{
    const int32_t entry = Entry("Plain");
    CFrameOverlayBrowserItem item(nullptr, entry);
    auto* const spot = static_cast<CTestSpotOverlay*>(
        GetFrameOverlayOptionsList().GetAt(entry)->FindOverlay("Spot", nullptr, nullptr));
    ASSERT_NE(spot, nullptr);
    // The item has drawn its first preview with the spot at (0, 0). Moving the spot in the
    // library's layout shows only once the item redraws.
    spot->m_Position = CRect::CPoint{4, 2};

    // 0.2 s is less than a third of a second, so the old picture stays; the second step brings the
    // sum to 0.4 s and the preview is redrawn, background included, which clears the spot's old
    // place.
    item.Update(0.2f);
    EXPECT_EQ(PixelWord(*item.GetPreview(), 5, 3), 0xFF0000FFu);
    item.Update(0.2f);
    EXPECT_EQ(PixelWord(*item.GetPreview(), 5, 3), 0xFFFFFFFFu);
    EXPECT_EQ(PixelWord(*item.GetPreview(), 0, 0), 0xFF0000FFu);

    CSpyFrame browser(20, 20);
    item.Draw(browser, CRect::CPoint{7, 8});
    ASSERT_EQ(browser.m_Blits.size(), 1u);
    // The 6 x 4 preview drawn at (7, 8) ends at (13, 12).
    EXPECT_EQ(browser.m_Blits[0].m_DestinationRect, (CRect{7, 8, 13, 12}));
}
