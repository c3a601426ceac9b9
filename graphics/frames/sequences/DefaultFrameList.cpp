/*
 * Presents the shared sequence list as a list of frames: an index picks a sequence, whose frame 0
 * stands for it, and loading or preloading goes to the sequence list itself.
 */
#include "graphics/frames/sequences/DefaultFrameList.h"

#include "core/strings/JString.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/sequences/Sequence.h"
#include "graphics/frames/sequences/SequenceList.h"

CObjectFileArray& CDefaultFrameList::GetTarget() const
{
    return GetSequenceList();
}

CJString& CDefaultFrameList::GetListName(CJString& name) const
{
    name = "Frames";
    return name;
}

CClassInfo* CDefaultFrameList::GetElementClassInfo() const
{
    return CFrame::SGetClassInfo();
}

CObject* CDefaultFrameList::GetObjectAt(int32_t index)
{
    return GetFirstFrameOfSequence(index);
}

void CDefaultFrameList::LoadAllItems()
{
    GetSequenceList().LoadAllSequences();
}

void CDefaultFrameList::PreloadAllItems()
{
    GetSequenceList().PreloadAllSequences();
}

CFrame* GetFirstFrameOfSequence(int32_t index)
{
    CSequence* const sequence = GetSequenceList().GetAt(index);
    // A null sequence gives a null frame, which GetObjectAt passes on unchanged.
    return sequence ? sequence->GetFrame(0) : nullptr;
}

CDefaultFrameList& GetDefaultFrameList()
{
    // Built on the first call; later calls return the same object.
    static CDefaultFrameList list;
    return list;
}
