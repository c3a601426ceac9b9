/*
 * Keeps undo and redo states as clones of one object, and routes the free functions to whichever
 * history and object the two providers return. Record adds a state at the front of the list; Undo
 * and Redo swap states in place and move the position. The baseline lets CheckpointIfChanged
 * notice an edit that nobody recorded beforehand, so it is renewed after every swap.
 */
#include "object/history/EditHistory.h"

#include "object/classes/Object.h"

namespace {

EditHistoryProvider g_HistoryProvider = nullptr;
EditedObjectProvider g_ObjectProvider = nullptr;

std::unique_ptr<CObject> CloneOf(const CObject& object)
{
    return std::unique_ptr<CObject>(object.Clone());
}

} // namespace

CEditHistory::CEditHistory() = default;
CEditHistory::~CEditHistory() = default;

void CEditHistory::Record(const CObject& source, const CJString& name)
{
    if (!name.IsEmpty() && name.CompareNoCase(m_LastName) == 0)
        return;
    m_LastName = name;
    // A new edit ends the redo branch: with five entries and position 2, the first two go, and the
    // new one makes four.
    m_Snapshots.erase(m_Snapshots.begin(), m_Snapshots.begin() + static_cast<std::ptrdiff_t>(m_Position));
    m_Position = 0;
    m_Snapshots.insert(m_Snapshots.begin(), CloneOf(source));
    // The oldest states sit at the back, so shrinking drops those.
    if (m_Snapshots.size() > kMostSnapshots)
        m_Snapshots.resize(kMostSnapshots);
}

void CEditHistory::Exchange(CObject& object)
{
    // The clone must come before CopyFrom, which overwrites the state that the opposite direction
    // will need. The position must name an existing entry; Undo and Redo check that.
    std::unique_ptr<CObject> current = CloneOf(object);
    object.CopyFrom(*m_Snapshots[m_Position]);
    m_Snapshots[m_Position] = std::move(current);
    // Without this, the next CheckpointIfChanged would take the undo itself for an unrecorded
    // edit.
    m_Baseline = CloneOf(object);
}

bool CEditHistory::Undo(CObject& object)
{
    if (!CanUndo())
        return false;
    Exchange(object);
    ++m_Position;
    return true;
}

bool CEditHistory::Redo(CObject& object)
{
    if (!CanRedo())
        return false;
    // Redo steps back before the exchange, because the state to return to lies just before the
    // position. From object C with entries B, A, undo gives B with entries C, A at position 1;
    // redo then exchanges entry 0 and restores C.
    --m_Position;
    Exchange(object);
    return true;
}

void CEditHistory::CheckpointIfChanged(CObject* object)
{
    if (!object)
        return;
    if (!m_Baseline) {
        m_Baseline = CloneOf(*object);
        return;
    }
    if (m_Baseline->IsEqual(*object))
        return;
    // The unnamed state before the change never merges with the checkpoint before it.
    Record(*m_Baseline, CJString());
    m_Baseline = CloneOf(*object);
}

void CEditHistory::SetBaseline(const CObject& object)
{
    m_Baseline = CloneOf(object);
}

void SetEditHistoryProvider(EditHistoryProvider provider)
{
    g_HistoryProvider = provider;
}

void SetEditedObjectProvider(EditedObjectProvider provider)
{
    g_ObjectProvider = provider;
}

CEditHistory* GetEditHistory()
{
    return g_HistoryProvider ? g_HistoryProvider() : nullptr;
}

CObject* GetHistoryObject()
{
    return g_ObjectProvider ? g_ObjectProvider() : nullptr;
}

void MakeUndoCheckpoint(const char* name, const char* detail)
{
    CEditHistory* const history = GetEditHistory();
    CObject* const object = GetHistoryObject();
    if (!history || !object)
        return;
    // With both parts null the name is empty, and such a checkpoint never merges with the last.
    CJString full(name ? name : "");
    full += detail ? detail : "";
    history->Record(*object, full);
}

void SetEditBaseline()
{
    CEditHistory* const history = GetEditHistory();
    CObject* const object = GetHistoryObject();
    if (history && object)
        history->SetBaseline(*object);
}

void ResetCheckpointName()
{
    if (CEditHistory* const history = GetEditHistory())
        history->ResetCheckpointName();
}
