/*
 * Checks two ways of showing a flat list of file names as a tree, and how such a list is filled
 * from disk. CDirectoryTree splits the names at their slashes and makes folders, while the bridge
 * keeps them whole under one root. Both work on handles, where an item's handle is its index in
 * the list.
 */
#include "core/lists/DirectoryTree.h"

#include "core/files/EnumerateFilesCallback.h"
#include "core/files/FileEnumSpec.h"
#include "core/files/FileNameArray.h"
#include "core/lists/VirtualTreeToVirtualArrayBridge.h"

#include "../FileTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A file-name list with a name of its own, as the libraries name theirs.
class NamedFileList : public CFileNameArray {
public:
    // Keeps the order given, which fixes the item handles the tests below rely on.
    explicit NamedFileList(std::vector<std::string> names)
    {
        for (const std::string& name : names)
            AddEnumeratedFile(name.c_str(), CFileInformation());
    }
    CJString& GetListName(CJString& name) const override
    {
        name = "Sequences";
        return name;
    }
};

std::string Text(const CVirtualTree& tree, int32_t handle)
{
    CJString text;
    // The text is copied into the std::string before the local it comes from is destroyed.
    return tree.GetName(text, handle).GetText();
}

std::string Path(const CVirtualTree& tree, int32_t handle)
{
    CJString path;
    return tree.GetPath(path, handle).GetText();
}

// Names of the children of a handle, in order.
std::vector<std::string> Children(const CVirtualTree& tree, int32_t handle)
{
    std::vector<std::string> names;
    for (int32_t i = 0; i < tree.GetChildCount(handle); ++i)
        names.push_back(Text(tree, tree.GetChild(handle, i)));
    return names;
}

using FileNameArrayTest = DataFolderTest;

} // namespace

TEST(DirectoryTree, HangsEachItemInTheFolderItsPathNames)
{
    // Folder names match without regard to case, and both slashes separate. The first name creates
    // Walk and Left, the third goes into the same Walk and the fourth into the same Left, and the
    // first spelling is kept, so item 3 has the path Walk/Left/Jump.txt.
    NamedFileList list({"Walk/Left/Step.txt", "Intro.txt", "walk/Run.txt", "Walk\\left/Jump.txt"});
    CDirectoryTree tree(list);
    const int32_t root = tree.Root();
    EXPECT_TRUE(tree.IsFolder(root));
    EXPECT_EQ(Text(tree, root), "Sequences");
    EXPECT_EQ(tree.Parent(root), -1);
    EXPECT_EQ(Children(tree, root), (std::vector<std::string>{"Walk", "Intro.txt"}));

    const int32_t walk = tree.GetChild(root, 0);
    EXPECT_EQ(Children(tree, walk), (std::vector<std::string>{"Left", "Run.txt"}));
    const int32_t left = tree.GetChild(walk, 0);
    EXPECT_EQ(Children(tree, left), (std::vector<std::string>{"Step.txt", "Jump.txt"}));
    EXPECT_EQ(tree.GetChild(left, 0), 0);
    // Left has two children, so position 2 is past the end and gives -1.
    EXPECT_EQ(tree.GetChild(left, 2), -1);
    EXPECT_EQ(tree.Parent(3), left);
    EXPECT_EQ(Path(tree, 3), "Walk/Left/Jump.txt");
    EXPECT_EQ(Path(tree, walk), "Walk");
    EXPECT_EQ(Path(tree, root), "");
    // The tree answers the address of the list it was given, not of a copy.
    EXPECT_EQ(tree.GetSource(), &list);
    EXPECT_TRUE(tree.IsItemEnabled(walk));
    EXPECT_EQ(tree.GetItemWord(walk), 0u);
}

TEST(VirtualTreeToVirtualArrayBridge, ShowsAFlatListAsOneLevel)
{
    NamedFileList list({"a/x.txt", "b.txt"});
    CVirtualTreeToVirtualArrayBridge bridge(list);
    // The root is -1 here, so items can use 0 and up unchanged.
    EXPECT_EQ(bridge.Root(), -1);
    EXPECT_EQ(Text(bridge, -1), "Sequences");
    EXPECT_EQ(Children(bridge, -1), (std::vector<std::string>{"a/x.txt", "b.txt"}));
    EXPECT_EQ(bridge.GetChildCount(0), 0);
    EXPECT_EQ(bridge.Parent(1), -1);
    EXPECT_EQ(Path(bridge, 0), "a/x.txt");
    EXPECT_EQ(bridge.GetSource(), &list);
    EXPECT_TRUE(bridge.IsItemEnabled(-1));
}

TEST_F(FileNameArrayTest, IsFilledByAnEnumerationEachNameOnce)
{
    // Seven bytes, to be recognised as the size in the record below.
    const std::string bytes(7, 'x');
    Put("Data/Resources/Fonts/DejaVu.ttf", bytes);
    Put("Data/Resources/Other.TTF", "y");
    CFileNameArray list;
    // Enumerating replaces the old contents, so this name must be gone afterwards.
    list.AddEnumeratedFile("stale.ttf", CFileInformation());
    CFileEnumSpec request;
    request.Init("Resources/", "ttf");
    EXPECT_EQ(list.Enumerate(request, 0), 2);
    ASSERT_EQ(list.GetCount(), 2u);
    const int32_t font = list.Find("resources/fonts/dejavu.TTF", -1);
    // A name not found would give -1, which must not reach GetRecord.
    ASSERT_GE(font, 0);
    EXPECT_EQ(list.GetRecord(font).m_Size, 7u);
    EXPECT_NE(list.GetRecord(font).m_TimeHigh, 0u);
    EXPECT_TRUE(list.ContainsEnumeratedFile("RESOURCES/OTHER.ttf"));
    EXPECT_FALSE(list.ContainsEnumeratedFile("stale.ttf"));
    // Past the end this list answers an empty text, where CDynamicList answers null.
    EXPECT_STREQ(list.GetItemName(5), "");
}
