/*
 * Checks the undo history of one edited object by comparing its pin count after undo, redo and new
 * changes. The fixture hands the history and the object to the global checkpoint functions through
 * two provider callbacks, which read static pointers. A change runs in a fixed order: checkpoint,
 * edit, new baseline. Snapshots therefore hold the state before an edit, while the baseline holds
 * the state after it and is what unnamed changes are compared with.
 */
#include "object/history/EditHistory.h"

#include "core/strings/JString.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/properties/UintProperty.h"

#include "support/TestClasses.h"

#include <gtest/gtest.h>

#include <cstdint>

// A shelf of pins whose count tells the states of the guarded object apart.
class CHistoryTestShelf : public CObject {
    TATTERLY_DECLARE_CLASS(CHistoryTestShelf)

public:
    CHistoryTestShelf() { ConstructMembers(); }
    ~CHistoryTestShelf() override { DestroyMembers(); }
    uint32_t m_SnapDistance = 6;
};

namespace {

void RegisterShelf(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CUintProperty("Pins", TATTERLY_MEMBER(CHistoryTestShelf, m_SnapDistance),
                                             kPropertyListed, 6, nullptr, 0, 0));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CHistoryTestShelf, CObject, 1.0f, &RegisterShelf)

namespace {

// The initializer registers the class during static initialization, so the class is known before a
// test body runs.
const bool g_ShelfRegistered = RegisterTestClasses({&CHistoryTestShelf::SGetClassInfo});

class EditHistoryTest : public testing::Test {
protected:
    EditHistoryTest()
    {
        m_Object.ResetToDefaults();
        // The provider lambdas capture nothing, so the members of the running fixture reach them
        // through these static pointers.
        g_History = &m_History;
        g_Object = &m_Object;
        SetEditHistoryProvider([]() { return g_History; });
        SetEditedObjectProvider([]() -> CObject* { return g_Object; });
    }
    ~EditHistoryTest() override
    {
        // The history and the object die with the fixture, so the providers must go first or a
        // later checkpoint would follow dangling pointers.
        SetEditHistoryProvider(nullptr);
        SetEditedObjectProvider(nullptr);
    }

    // A named change: the checkpoint, the change, the new baseline.
    void Change(const char* name, uint32_t distance)
    {
        // Must come before the assignment, because the snapshot has to hold the old value.
        MakeUndoCheckpoint(name, "");
        m_Object.m_SnapDistance = distance;
        SetEditBaseline();
    }

    static CEditHistory* g_History;
    static CObject* g_Object;
    CEditHistory m_History;
    CHistoryTestShelf m_Object;
};

CEditHistory* EditHistoryTest::g_History = nullptr;
CObject* EditHistoryTest::g_Object = nullptr;

TEST_F(EditHistoryTest, ChangesOfOneNameFormOneStepAndUndoAndRedoExchangeStates)
{
    Change("NumberSpinControlCheckpointSnap Distance", 7);
    Change("numberspincontrolcheckpointsnap distance", 8);
    EXPECT_EQ(m_History.GetSnapshotCount(), 1u) << "the same name without case merges";
    Change("ColorPropertyCheckpointTint", 9);
    ASSERT_EQ(m_History.GetSnapshotCount(), 2u);

    // The first snapshot holds 6 and the merged change to 8 adds none; the second holds 8, taken
    // before 9. Two undos therefore give 8, then 6, and the value 7 can't be reached.
    EXPECT_TRUE(m_History.Undo(m_Object));
    EXPECT_EQ(m_Object.m_SnapDistance, 8u);
    EXPECT_TRUE(m_History.Undo(m_Object));
    EXPECT_EQ(m_Object.m_SnapDistance, 6u);
    EXPECT_FALSE(m_History.Undo(m_Object)) << "nothing older";
    EXPECT_TRUE(m_History.Redo(m_Object));
    EXPECT_EQ(m_Object.m_SnapDistance, 8u);
    EXPECT_TRUE(m_Object.IsEqual(*m_History.GetBaseline())) << "the baseline follows an undo and a redo";

    // A new change drops the redo state and goes to the front.
    Change("TextPropertyCheckpointComment", 10);
    EXPECT_FALSE(m_History.CanRedo());
    EXPECT_EQ(m_History.GetPosition(), 0u);
    // The redo had left the object at 8, so the new snapshot holds 8 on top of the one holding 6.
    EXPECT_EQ(m_History.GetSnapshotCount(), 2u);
    EXPECT_TRUE(m_History.Undo(m_Object));
    EXPECT_EQ(m_Object.m_SnapDistance, 8u);
}

TEST_F(EditHistoryTest, KeepsTheFortyNewestSnapshots)
{
    // Change number i saves the state before it: 6 for i = 0, then 100 for i = 1, up to 139 for i
    // = 40. That is one snapshot more than the history keeps, so the one holding 6 drops out.
    for (uint32_t i = 0; i < 41; ++i) {
        Change("DraggingCheckpoint", 100 + i);
        // Without this the 41 changes share one name and would merge into a single step.
        ResetCheckpointName();
    }
    EXPECT_EQ(m_History.GetSnapshotCount(), CEditHistory::kMostSnapshots);
    while (m_History.Undo(m_Object)) {
    }
    EXPECT_EQ(m_Object.m_SnapDistance, 100u) << "the state before the first drag is gone";
}

TEST_F(EditHistoryTest, RecordsUnnamedChangesOnlyWhenTheObjectDiffersFromTheBaseline)
{
    m_History.CheckpointIfChanged(&m_Object);
    EXPECT_EQ(m_History.GetSnapshotCount(), 0u) << "the first look takes the baseline";
    m_History.CheckpointIfChanged(&m_Object);
    EXPECT_EQ(m_History.GetSnapshotCount(), 0u);
    // This step saves 6 and the next one saves 30, so a single undo from 31 returns to 30.
    m_Object.m_SnapDistance = 30;
    m_History.CheckpointIfChanged(&m_Object);
    m_Object.m_SnapDistance = 31;
    m_History.CheckpointIfChanged(&m_Object);
    EXPECT_EQ(m_History.GetSnapshotCount(), 2u) << "unnamed steps never merge";
    EXPECT_TRUE(m_History.Undo(m_Object));
    EXPECT_EQ(m_Object.m_SnapDistance, 30u);
    // A null object is accepted and records nothing.
    m_History.CheckpointIfChanged(nullptr);
    EXPECT_EQ(m_History.GetSnapshotCount(), 2u);
}

TEST(EditHistoryProviders, CheckpointsDoNothingUntilBothProvidersAnswer)
{
    CEditHistory history;
    // Static, because the provider lambda has no captures through which it could reach a local.
    static CEditHistory* provided = nullptr;
    provided = &history;
    SetEditHistoryProvider([]() { return provided; });
    SetEditedObjectProvider(nullptr);
    MakeUndoCheckpoint("TextPropertyCheckpoint", "Comment");
    SetEditBaseline();
    EXPECT_EQ(history.GetSnapshotCount(), 0u);
    EXPECT_EQ(history.GetBaseline(), nullptr);
    // The provider must not outlive the local history it points to.
    SetEditHistoryProvider(nullptr);
}

} // namespace
