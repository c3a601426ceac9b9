#include "core/files/FileListList.h"

#include "core/strings/JString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Only the address of an object matters to the registry.
class CObjectStandIn {
};

// A list of object files as the registry sees it: it holds some objects and records what it was asked to do.
class RecordingList : public CFileBackedList {
public:
    // The journal is kept by reference and shared between lists, so it must outlive them; name and
    // objects become the list's own.
    RecordingList(std::string name, std::vector<const void*> objects, std::vector<std::string>& journal)
        : m_Name(std::move(name)), m_Objects(std::move(objects)), m_Journal(journal)
    {
    }

    const char* GetItemName(int32_t) const override { return ""; }
    CJString& GetItemNameString(CJString& name, int32_t) const override { return name; }
    uint32_t GetCount() const override { return static_cast<uint32_t>(m_Objects.size()); }

    int32_t IndexOf(CObject* object) override
    {
        for (size_t i = 0; i < m_Objects.size(); ++i)
            if (m_Objects[i] == object)
                return static_cast<int32_t>(i);
        return -1;
    }
    bool GetPathOfObject(CObject* object, CJString& path) override
    {
        // An object that is not held answers false and leaves path as it was.
        if (IndexOf(object) < 0)
            return false;
        path = (m_Name + "/object.txt").c_str();
        return true;
    }
    void UnloadAllItems() override { m_Journal.push_back("unload " + m_Name); }
    void ResetPreloadFlags() override { m_Journal.push_back("reset " + m_Name); }
    void OpenFolder(const char* folder) override { m_Journal.push_back("open " + m_Name + " " + folder); }

private:
    std::string m_Name;
    std::vector<const void*> m_Objects;
    std::vector<std::string>& m_Journal;
};

// Turns the address into the pointer type the registry takes. The result must not be dereferenced,
// as no CObject lives there; IndexOf above just compares it.
CObject* AsObject(const CObjectStandIn& object)
{
    return reinterpret_cast<CObject*>(const_cast<CObjectStandIn*>(&object));
}

} // namespace

TEST(FileListList, FindsTheListThatHoldsAnObject)
{
    // Separate objects have separate addresses even when their class is empty, so each can stand
    // for a different object.
    const CObjectStandIn first, second, stranger;
    std::vector<std::string> journal;
    RecordingList fonts("Fonts", {&first}, journal);
    // The object first is in both lists, at 0 in Fonts and at 2 in Sounds, so the lookup below
    // shows which list wins.
    RecordingList sounds("Sounds", {&stranger, &second, &first}, journal);
    RecordingList unlisted("Unlisted", {}, journal);
    CFileListList registry;
    EXPECT_EQ(registry.Register("Fonts", "Resources|Fonts", &fonts, nullptr, false), 0);
    EXPECT_EQ(registry.Register("Sounds", "", &sounds, nullptr, true), 1);

    EXPECT_EQ(registry.GetCount(), 2u);
    EXPECT_STREQ(registry.GetItemName(1), "Sounds");
    // The name was registered as "Sounds", so the lookup has to ignore case.
    EXPECT_EQ(registry.Find("sounds", -1), 1);
    EXPECT_EQ(registry.IndexOfObject(&sounds), 1);
    EXPECT_EQ(registry.IndexOfObject(&unlisted), -1);
    ASSERT_NE(registry.FindEntryByObject(&fonts), nullptr);
    EXPECT_STREQ(registry.FindEntryByObject(&fonts)->m_Folder.GetText(), "Resources|Fonts");
    EXPECT_EQ(registry.FindEntryByObject(&unlisted), nullptr);

    int32_t listIndex = -1, itemIndex = -1;
    // Both lists hold this object; the answer 0, 0 rather than 1, 2 shows that the list registered
    // earlier is preferred.
    ASSERT_TRUE(registry.FindItemForWindow(AsObject(first), listIndex, itemIndex));
    EXPECT_EQ(listIndex, 0);
    EXPECT_EQ(itemIndex, 0);
    ASSERT_TRUE(registry.FindItemForWindow(AsObject(second), listIndex, itemIndex));
    EXPECT_EQ(listIndex, 1);
    EXPECT_EQ(itemIndex, 1);
    const CObjectStandIn nowhere;
    EXPECT_FALSE(registry.FindItemForWindow(AsObject(nowhere), listIndex, itemIndex));

    CJString path;
    ASSERT_TRUE(registry.ResolveFileName(AsObject(stranger), path));
    EXPECT_STREQ(path.GetText(), "Sounds/object.txt");
    EXPECT_FALSE(registry.ResolveFileName(AsObject(nowhere), path));
}

TEST(FileListList, RefreshesResetsAndDisposesOfEveryList)
{
    std::vector<std::string> journal;
    RecordingList fonts("Fonts", {}, journal), layouts("Layouts", {}, journal), sounds("Sounds", {}, journal);
    CFileListList registry;
    registry.Register("Fonts", "Resources|Fonts", &fonts, nullptr, false);
    // The empty folder matters: it is what keeps Layouts out of the refresh below.
    registry.Register("Layouts", "", &layouts, nullptr, false);
    registry.Register("Sounds", "Resources", &sounds, nullptr, false);

    registry.RefreshAll();
    registry.ResetPreloadFlags();
    registry.DisposeAll();
    // Refreshing opens Fonts and Sounds with their folders and passes over Layouts. Resetting
    // reaches all three in order of registration, and disposing unloads them in the reverse order.
    EXPECT_EQ(journal, (std::vector<std::string>{"open Fonts Resources|Fonts", "open Sounds Resources", "reset Fonts",
                                                 "reset Layouts", "reset Sounds", "unload Sounds", "unload Layouts",
                                                 "unload Fonts"}));
}

TEST(FileListList, GrowsPastItsFirstCapacity)
{
    std::vector<std::string> journal;
    std::vector<std::unique_ptr<RecordingList>> lists;
    CFileListList registry;
    for (int i = 0; i < 40; ++i) {
        const std::string name = "List" + std::to_string(i);
        // The registry keeps the address it is given, so each list is allocated on its own; lists
        // stored directly in the vector would move when it grows.
        lists.push_back(std::make_unique<RecordingList>(name, std::vector<const void*>{}, journal));
        EXPECT_EQ(registry.Register(name.c_str(), "", lists.back().get(), nullptr, false), i);
    }
    // Asked after the last registration, so entries made before the registry grew must still be
    // found at their old indexes.
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(registry.IndexOfObject(lists[static_cast<size_t>(i)].get()), i);
    EXPECT_STREQ(registry.GetItemName(39), "List39");
    EXPECT_EQ(&GetFileListList(), &GetFileListList());
}
