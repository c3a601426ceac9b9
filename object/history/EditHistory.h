#pragma once

#include "core/strings/JString.h"

#include <cstdint>
#include <memory>
#include <vector>

class CObject;

// Undo and redo by whole-object snapshots. Before an editor changes the guarded object it records a checkpoint: a
// clone of the object goes to the front of the list. Undo and redo exchange the object's state with the stored state
// at the position, so the same entry then serves the other direction.
class CEditHistory {
public:
    static constexpr size_t kMostSnapshots = 40;

    CEditHistory();
    ~CEditHistory();
    CEditHistory(const CEditHistory&) = delete;
    CEditHistory& operator=(const CEditHistory&) = delete;

    // A checkpoint of the same non-empty name as the last one (without case) adds nothing: the moves of one drag or
    // the keys of one typed number form one undo step.
    void Record(const CObject& source, const CJString& name);
    bool Undo(CObject& object);
    bool Redo(CObject& object);
    bool CanUndo() const { return m_Position < m_Snapshots.size(); }
    bool CanRedo() const { return m_Position > 0; }
    // Records the state before a change that no checkpoint named (the baseline), when the object differs from it.
    void CheckpointIfChanged(CObject* object);
    void SetBaseline(const CObject& object);
    void ResetCheckpointName() { m_LastName = CJString(); }

    size_t GetSnapshotCount() const { return m_Snapshots.size(); }
    size_t GetPosition() const { return m_Position; }
    const CJString& GetLastName() const { return m_LastName; }
    const CObject* GetSnapshot(size_t index) const { return m_Snapshots[index].get(); }
    const CObject* GetBaseline() const { return m_Baseline.get(); }

private:
    // Puts the stored state at the position into the object and keeps the object's state there instead.
    void Exchange(CObject& object);

    CJString m_LastName;
    // Newest first; entries before the position are the states redo returns to.
    std::vector<std::unique_ptr<CObject>> m_Snapshots;
    size_t m_Position = 0;
    std::unique_ptr<CObject> m_Baseline;
};

// The current history and the object it guards, as the level editor provides them. Until it does, every checkpoint
// request does nothing.
using EditHistoryProvider = CEditHistory* (*)();
using EditedObjectProvider = CObject* (*)();
void SetEditHistoryProvider(EditHistoryProvider provider);
void SetEditedObjectProvider(EditedObjectProvider provider);
CEditHistory* GetEditHistory();
CObject* GetHistoryObject();

// Records a checkpoint named `name` followed by `detail` before an editor changes the guarded object.
void MakeUndoCheckpoint(const char* name, const char* detail);
// Takes the guarded object's state after a recorded change as the baseline of unnamed changes.
void SetEditBaseline();
// A new selection starts a new undo step even under the same checkpoint name.
void ResetCheckpointName();
