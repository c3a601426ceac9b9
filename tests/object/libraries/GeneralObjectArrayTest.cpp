/*
 * Opens the shared library of general objects on a temporary data root and checks that it lists
 * files of the object kind from the folder and its subfolders, with objects of different classes
 * side by side. The library is one instance for the whole program, so the test begins by expecting
 * it empty and ends by emptying it again.
 */
#include "../TestObjects.h"
#include "../TextSupport.h"

#include "core/files/DataPath.h"
#include "core/files/FileListList.h"
#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/libraries/GeneralObjectArray.h"
#include "support/TempFolder.h"
#include "support/DataRootScope.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(GeneralObjectArray, IsEmptyUntilOpenedAndThenHoldsEveryObjectFileWhateverItsClass)
{
    CObjectArrayTemplate<CObject>& library = *GetGeneralObjectArray();
    EXPECT_EQ(GetGeneralObjectArray(), &library);
    EXPECT_EQ(library.GetCount(), 0u);

    TempFolder folder;
    CTestBase rules;
    rules.m_Count = 4;
    CTestOther other;
    folder.Write("Resources/Rules.Object.txt", WriteText(rules));
    folder.Write("Resources/Shop/Options.Object.txt", WriteText(other));
    folder.Write("Resources/Hat.Item.txt", WriteText(rules));
    // Makes the relative folder "Resources" lead into the temporary folder. Declared after the
    // folder, it is undone before the folder goes.
    const DataRootScope dataRoot(folder.Path());

    library.Open("General Objects", "Resources", 0);
    const int32_t registered = GetFileListList().IndexOfObject(&library);
    ASSERT_NE(registered, -1);
    EXPECT_STREQ(GetFileListList().GetItemName(registered), "General Objects");
    // Rules and Options count; Hat.Item.txt holds the same object text as Rules but has another
    // suffix.
    ASSERT_EQ(library.GetCount(), 2u);
    const int32_t index = library.FindOrReportMissing("Rules", -1);
    CObject* const object = library.GetAt(index);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->IsEqual(rules));
    EXPECT_EQ(library.GetItemClassInfo(library.Find("Options", -1)), CTestOther::SGetClassInfo());

    // The shared library outlives the temporary folder, so its entries must not stay behind for
    // other tests.
    library.Open(nullptr, "", 0);
    library.Clear();
}

} // namespace
