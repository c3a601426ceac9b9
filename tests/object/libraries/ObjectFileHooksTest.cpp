/*
 * Exercises the functions that save an object to its file and check it out for editing. A resolver
 * supplies the file name and a hook may take over the whole operation; both stay installed for the
 * rest of the program. They recognize objects by the global pointers, so each test sets these for
 * its own locals and clears them before it ends.
 */
#include "../TestObjects.h"
#include "../TextSupport.h"

#include "core/services/DataProblemReports.h"
#include "core/strings/JString.h"
#include "object/libraries/ObjectFileHooks.h"
#include "support/DataProblemRecorder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The objects the test's resolver and hooks know, and what they answer.
CObject* g_Known = nullptr;
std::string g_KnownPath;
CObject* g_Hooked = nullptr;
bool g_HookResult = false;

// Returning false passes the question on, and leaves the name untouched, so this resolver answers
// for a single object at a time.
bool ResolveKnown(CObject* object, CJString& name)
{
    if (object != g_Known)
        return false;
    name = g_KnownPath.c_str();
    return true;
}

// The return value says whether the hook took the object; the outcome of the operation travels
// separately in result. A hook can thus handle an object and still report failure.
bool HookSave(CObject* object, bool& result)
{
    if (object != g_Hooked)
        return false;
    result = g_HookResult;
    return true;
}

void InstallOnce()
{
    // A static local runs its initializer once, so the tests can each call this in whichever order
    // they run without adding the hooks again.
    static const bool installed = [] {
        AddObjectFileNameResolver(&ResolveKnown);
        AddSaveObjectFileHook(&HookSave);
        AddCheckOutObjectFileHook(&HookSave);
        return true;
    }();
    (void)installed;
}

TEST(ObjectFileHooks, AnObjectThatNoResolverKnowsIsNotSavedButMayBeEdited)
{
    InstallOnce();
    CTestBase stranger;
    CJString name;
    EXPECT_FALSE(GetObjectFileName(&stranger, name));
    EXPECT_FALSE(SaveObjectFile(&stranger));
    EXPECT_TRUE(CheckOutObjectFile(&stranger));
}

TEST(ObjectFileHooks, SavesToTheResolvedFileAndChecksItCanBeWritten)
{
    InstallOnce();
    TempFolder folder;
    CTestBase object;
    object.m_Count = 9;
    g_Known = &object;
    g_KnownPath = folder / "Hat.Object.txt";
    EXPECT_TRUE(SaveObjectFile(&object));
    EXPECT_EQ(ReadWholeFile(g_KnownPath), WriteText(object));
    EXPECT_TRUE(CheckOutObjectFile(&object));

    // The parent folder doesn't exist and saving doesn't create it, so the write fails.
    g_KnownPath = folder / "no such folder/Hat.Object.txt";
    EXPECT_FALSE(SaveObjectFile(&object)) << "a failed write reads as a failure";
    g_Known = nullptr;
}

TEST(ObjectFileHooks, AHookThatHandlesTheObjectDecides)
{
    InstallOnce();
    CTestBase object;
    g_Hooked = &object;
    g_Known = &object;
    // Nothing can be written at this path, so an answer of true can only come from the hook, not
    // from a real save.
    g_KnownPath = "/nonexistent-folder/never/written.txt";
    for (const bool answer : {true, false}) {
        g_HookResult = answer;
        EXPECT_EQ(SaveObjectFile(&object), answer);
        EXPECT_EQ(CheckOutObjectFile(&object), answer);
    }
    g_Hooked = nullptr;
    g_Known = nullptr;
}

TEST(ObjectFileHooks, AnEditorsSaveThatFailsIsReportedWithTheFileAndAnObjectWithoutAFileIsNot)
{
    InstallOnce();
    CDataProblemRecorder recorder;
    // Sends reports to the recorder while the binding lives. The recorder is declared first and so
    // outlives it.
    const CServiceBinding<CDataProblemReporter> binding(GetDataProblemReporterService(), recorder);
    TempFolder folder;
    CTestBase object;
    g_Known = &object;
    g_KnownPath = folder / "Hat.Object.txt";
    EXPECT_TRUE(SaveObjectFileReportingFailure(&object));
    EXPECT_TRUE(recorder.m_Reports.empty());

    // The successful save above left no report, so the single one counted below belongs to this
    // failure.
    g_KnownPath = folder / "no such folder/Hat.Object.txt";
    EXPECT_FALSE(SaveObjectFileReportingFailure(&object));
    ASSERT_EQ(recorder.m_Reports.size(), 1u);
    EXPECT_NE(recorder.m_Reports[0].find("Could not save \"" + g_KnownPath + "\""), std::string::npos)
        << recorder.m_Reports[0];
    g_Known = nullptr;

    // No resolver knows this object, so saving returns false just as a failed write does, but
    // without a report.
    CTestBase stranger;
    EXPECT_FALSE(SaveObjectFileReportingFailure(&stranger));
    EXPECT_FALSE(SaveObjectFileReportingFailure(nullptr));
    EXPECT_EQ(recorder.m_Reports.size(), 1u) << "nothing to save is no failure to report";
}

} // namespace
