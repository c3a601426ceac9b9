/*
 * Exercises the list of frames that a resource folder holds, from naming the images to reading,
 * creating and saving frames. A test writes pictures into a temporary data root and opens a list
 * on the folder, which collects names; a picture is read when GetAt first asks for its entry,
 * through the load filter chain the list holds by then. Saving goes the other way, from a frame to
 * the properties file beside its picture. The last two tests need no folder: they cover how a
 * browser draws a frame and how cache files are named.
 */
#include "graphics/frames/sequences/FrameList.h"

#include "../ResourceFolderTest.h"

#include "core/strings/JString.h"
#include "object/libraries/NewFileOptions.h"
#include "object/classes/ClassInfo.h"
#include "object/libraries/ObjectFileHooks.h"
#include "object/properties/Property.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/filters/FrameFilter.h"
#include "graphics/frames/frame/FrameSettings.h"
#include "graphics/frames/frame/StandAloneFrame.h"
#include "support/TempFolder.h"
#include "support/BitDepthScope.h"
#include "support/FrameEncodingScope.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using FrameListTest = ResourceFolderTest;

} // namespace

TEST_F(FrameListTest, ListsImagesByNameAndReadsEachThroughTheDefaultChainOnFirstUse)
{
    Write("Resources/UI/Button.TGA", MakeSolidTga(2, 2, 0xFF2040FF));
    Write("Resources/UI/-Cape.TGA", MakeSolidTga(1, 1, 0xFFFFFFFF));
    Write("Resources/UI/Sub/Hat.TGA", MakeSolidTga(1, 1, 0xFFFFFFFF));
    Write("Resources/UI/Notes.txt", "not an image");
    CFrameList list(CStandAloneFrame::SGetClassInfo());
    list.Open(nullptr, "Resources/UI", 0);
    // The leading dash of -Cape is dropped, an image in a subfolder keeps the folder as a prefix,
    // and Notes.txt is passed over because it is no image.
    EXPECT_EQ(ListNames(list), "Button,Cape,Sub/Hat");
    struct Case {
        const char* name;
        const char* path;
    } const cases[] = {{"Button", "Resources/UI/Button.txt"}, {"Sub/Hat", "Resources/UI/Sub/Hat.txt"}};
    for (const Case& c : cases) {
        CJString path;
        EXPECT_STREQ(list.GetFilePath(path, list.Find(c.name, -1)).GetText(), c.path);
    }

    // Opening alone sets no chain. The first GetAt installs the default one, which is why the same
    // question is asked again after the read.
    EXPECT_FALSE(list.IsLoadFilterSet());
    CFrame* const button = list.GetAt(list.Find("Button", -1));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->IsKindOf(CStandAloneFrame::SGetClassInfo()));
    EXPECT_EQ(button->GetWidth(), 2);
    EXPECT_TRUE(list.IsLoadFilterSet());
    EXPECT_TRUE(list.GetLoadFilter().Has(kFilterRemoveDeadAlpha));
    // The test wrote no Button.txt, so this file comes from reading the frame, which saves its
    // properties beside the picture.
    EXPECT_TRUE(std::filesystem::exists(m_Folder / "Resources/UI/Button.txt"));
}

TEST_F(FrameListTest, KeepsTheChainItIsGiven)
{
    Write("Resources/UI/Button.TGA", MakeSolidTga(2, 2, 0xFF2040FF));
    CFrameList list(CStandAloneFrame::SGetClassInfo());
    CFrameFilter given;
    given.Add(12);
    // The chain has to be in place before the first GetAt, because a list without one takes the
    // default chain there, and that would bring kFilterRemoveDeadAlpha with it.
    list.SetLoadFilter(given);
    list.Open(nullptr, "Resources/UI", 0);
    ASSERT_NE(list.GetAt(0), nullptr);
    EXPECT_TRUE(list.GetLoadFilter().Has(kFilterChangeBitDepth));
    EXPECT_FALSE(list.GetLoadFilter().Has(kFilterRemoveDeadAlpha));
}

TEST_F(FrameListTest, CreatesNewFramesAsTheirPropertyFiles)
{
    Write("Resources/UI/Button.TGA", MakeSolidTga(2, 2, 0xFF2040FF));
    CFrameList list(CStandAloneFrame::SGetClassInfo());
    // Saves find their files through the registered libraries.
    list.Open("Test Textures", "Resources/UI", 0);
    // The unique_ptr keeps the ownership of the options, and the cast below is just a typed view
    // of the same object, valid as long as it lives.
    const std::unique_ptr<CNewFileOptions> offered(list.CreateNewItemOptions());
    auto* const options = dynamic_cast<CNewFileOptionsCObject*>(offered.get());
    ASSERT_NE(options, nullptr);
    EXPECT_STREQ(options->m_RootFolder.GetText(), "Resources/UI");
    EXPECT_STREQ(options->m_Extension.GetText(), ".txt");
    // The class offered is the base CFrame, although the list was made for CStandAloneFrame.
    EXPECT_EQ(options->m_ChosenClass, CFrame::SGetClassInfo());

    options->m_Name = "Knob";
    // The path is put together from the fields, so this has to follow the setting of the name and
    // come before the list is handed the options: Resources/UI, Knob and .txt give
    // Resources/UI/Knob.txt.
    options->BuildResultPath();
    const int32_t knob = list.AddItemFromOptions(options);
    ASSERT_GE(knob, 0);
    EXPECT_STREQ(list.GetItemName(knob), "Knob");
    EXPECT_TRUE(std::filesystem::exists(m_Folder.Path() / "Resources/UI/Knob.txt"));
}

// The properties file beside a picture may be another reader's, the sequence's of the same picture: the frame took
// the defaults and left the file alone, and a save of the frame while it holds them (a look in the property window,
// which saves as it closes) leaves it alone too. Changed, the frame is saved over it, as a frame; a frame with no
// file, or one of its own, is saved to it.
TEST_F(FrameListTest, SavesAFrameOverAnotherClassesPropertiesFileOnlyOnceItIsChanged)
{
    const std::string sequence = "CSequence\r\n{\r\n\tFrames Per Second=15\r\n}\r\n";
    for (const char* picture : {"Button", "Knob"})
        Write(std::string("Resources/UI/") + picture + ".TGA", MakeSolidTga(1, 1, 0xFFFFFFFF));
    Write("Resources/UI/Button.txt", sequence);
    CFrameList list(CStandAloneFrame::SGetClassInfo());
    // Saves find their files through the registered libraries.
    list.Open("Test Textures", "Resources/UI", 0);
    CFrame* const button = list.GetAt(list.Find("Button", -1));
    CFrame* const knob = list.GetAt(list.Find("Knob", -1));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(knob, nullptr);
    const std::string buttonFile = (m_Folder.Path() / "Resources/UI/Button.txt").string();
    // A save that leaves the other class's file alone still reports success, so the file's text
    // has to be compared to see what happened.
    EXPECT_TRUE(SaveObjectFile(button));
    EXPECT_EQ(ReadWholeFile(buttonFile), sequence);
    EXPECT_TRUE(SaveObjectFile(knob));
    EXPECT_NE(ReadWholeFile((m_Folder.Path() / "Resources/UI/Knob.txt").string()).find("CStandAloneFrame"),
              std::string::npos);

    const CProperty* const mipmap = button->GetClassInfo()->FindProperty("Mipmap For Native Version");
    ASSERT_NE(mipmap, nullptr);
    CJString shown;
    mipmap->ToText(button, shown);
    // The new value is the opposite of the one shown, so the frame really changes whatever the
    // default is; setting the same value again might not count as a change.
    mipmap->FromText(button, CJString(shown.Compare("0") == 0 ? "1" : "0"), nullptr);
    EXPECT_TRUE(SaveObjectFile(button));
    EXPECT_NE(ReadWholeFile(buttonFile).find("CStandAloneFrame"), std::string::npos);
}

TEST_F(FrameListTest, ListsTheFrameCacheWhenTheFolderHoldsNoImage)
{
    // An empty file is enough, since listing goes by file names and reads no contents.
    Write("Cache/Resources/UI/Knob.FRAME", "");
    CFrameList list(CStandAloneFrame::SGetClassInfo());
    list.Open(nullptr, "Resources/UI", 0);
    EXPECT_EQ(ListNames(list), "Knob");
}

TEST_F(FrameListTest, TwoImagesOfOneNameListOnceAndBuildingThemIsFatal)
{
    Write("Resources/UI/Button.TGA", MakeSolidTga(1, 1, 0xFFFFFFFF));
    Write("Resources/UI/Button.PNG", "not read");
    CFrameList list(CStandAloneFrame::SGetClassInfo());
    list.Open(nullptr, "Resources/UI", 0);
    EXPECT_EQ(ListNames(list), "Button");
    // Listing merges the two files into one entry without complaint; the clash is reported when
    // the entry is built. That ends the process, so the check runs the call in a child process and
    // looks at its exit code and error text.
    EXPECT_EXIT(list.GetAt(0), testing::ExitedWithCode(255), "more than one image file");
}

TEST(FrameBrowserItem, DrawsAFrameWithTheTransparentMaskAndTellsItsBounds)
{
    CFrame frame;
    ASSERT_TRUE(frame.Create(2, 2, 32));
    CColor colour;
    colour.SetRGBA(10, 20, 30, 255);
    frame.Fill(colour);
    // The frame's own coordinates now run from -1 to 0 on both axes, with the hot spot at (0, 0).
    // Drawn at (2, 2) it covers target pixels 1 and 2, so (1, 1) shows its first pixel and (3, 3)
    // stays clear.
    frame.SetCornerOffset(-1, -1);
    CFrameBrowserItem item(&frame);
    CFrame target;
    ASSERT_TRUE(target.Create(4, 4, 32));
    target.Clear();
    item.Draw(target, CRect::CPoint{2, 2});
    EXPECT_EQ(target.GetPixel(1, 1), frame.GetPixel(-1, -1));
    EXPECT_EQ(target.GetPixel(3, 3), 0u);
    CRect bounds;
    item.GetBounds(bounds);
    EXPECT_EQ(bounds.m_Left, -1);
    // The right and bottom edges are exclusive: a top of -1 plus a height of 2 gives 1.
    EXPECT_EQ(bounds.m_Bottom, 1);
}

TEST(FrameList, NamesCacheFilesByCompressionAndBitDepth)
{
    struct Case {
        bool compressed;
        int32_t depth;
        const char* extension;
    } const cases[] = {
        {true, 16, "FRAME"}, {false, 8, "frm"}, {false, 16, "frm16"}, {false, 24, "frm24"}, {false, 32, "frm32"},
    };
    // Compression and bit depth are settings of the whole process, so these scopes are made before
    // the loop changes either of them.
    const FrameEncodingScope encoding;
    const BitDepthScope depth;
    for (const Case& c : cases) {
        SetFrameCompression(c.compressed);
        SetDefaultBitDepth(c.depth);
        EXPECT_STREQ(GetFrameCacheExtension(), c.extension) << c.compressed << " " << c.depth;
    }
}
