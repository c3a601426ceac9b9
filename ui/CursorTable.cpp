/*
 * Holds the one table, shared by the process, that maps cursor indices to sequences.
 * LoadCursorFrames looks the names up and stores what it finds, and ApplyCursorImage takes an
 * entry through GetCursorFrame and hands it to the mouse. The table only borrows its pointers, so
 * an entry has to be replaced or cleared before its sequence is destroyed.
 */
#include "ui/CursorTable.h"

#include "core/input/MouseState.h"
#include "object/libraries/ObjectFileArray.h"
#include "graphics/frames/sequences/Sequence.h"
#include "graphics/frames/sequences/SequenceList.h"

#include <array>

namespace {

std::array<CSequence*, kCursorCount>& GetCursorTable()
{
    // Made on the first call with every entry null, so a lookup before loading meets null and not
    // garbage.
    static std::array<CSequence*, kCursorCount> table{};
    return table;
}

struct CCursorName {
    int32_t m_Index;
    const char* m_Name;
};

constexpr CCursorName kCursorNames[] = {
    {0, "Mouse Cursor"},
    {1, "Text Cursor"},
    {2, "Set X Cursor"},
    {3, "Set Y Cursor"},
    {4, "Set XY Cursor"},
    {5, "Can Move Cursor"},
    {6, "Moving Cursor"},
    {7, "Can Move X Cursor"},
    {8, "Moving X Cursor"},
    {9, "Can Move Y Cursor"},
    {10, "Moving Y Cursor"},
    {11, "Can Resize Cursor"},
    {12, "Resizing Cursor"},
    {13, "Can Resize Other Cursor"},
    {14, "Resizing Other Cursor"},
    {16, "Page Up Cursor"},
    {18, "Page Down Cursor"},
    {20, "Page Left Cursor"},
    {22, "Page Right Cursor"},
};

} // namespace

CSequence* GetCursorFrame(int32_t index)
{
    const auto& table = GetCursorTable();
    if (index >= 0 && index < kCursorCount && table[static_cast<size_t>(index)])
        return table[static_cast<size_t>(index)];
    // Entry 0 can itself be null, before loading or after clearing, so callers must accept a null
    // result.
    return table[0];
}

void SetCursorFrame(int32_t index, CSequence* sequence)
{
    if (index >= 0 && index < kCursorCount)
        GetCursorTable()[static_cast<size_t>(index)] = sequence;
}

void LoadCursorFrame(int32_t index, const char* name, CObjectFileArray* list)
{
    if (index < 0 || index >= kCursorCount)
        return;
    // The default frame list answers frames; its entries are those of the sequence list, whose objects are the
    // whole animated cursors.
    CObjectFileArray& names = list ? *list : GetSequenceList();
    const int32_t found = names.Find(name, -1);
    CSequence* sequence = nullptr;
    if (found >= 0) {
        CObject* const object = names.GetObjectAt(found);
        // A list passed in may hold objects of other classes; the kind check must come before the
        // static_cast.
        sequence = object && object->IsKindOf(CSequence::SGetClassInfo()) ? static_cast<CSequence*>(object)
                                                                                : nullptr;
    }
    // A failed lookup stores null as well, so it replaces what an earlier load left there.
    SetCursorFrame(index, sequence);
}

void LoadCursorFrames()
{
    for (const CCursorName& cursor : kCursorNames)
        LoadCursorFrame(cursor.m_Index, cursor.m_Name);
}

void ClearCursorFrames()
{
    GetCursorTable().fill(nullptr);
}

void ApplyCursorImage(int32_t index)
{
    CSequence* const cursor = GetCursorFrame(index);
    CMouseState& mouse = GetMouseState();
    if (cursor && cursor != mouse.GetCursorImage())
        mouse.SetCursorImage(cursor, 1, false, true);
}
