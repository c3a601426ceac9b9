#include "graphics/frames/sequences/SequenceList.h"

#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/forms/ObjectFile.h"
#include "graphics/frames/cache/FrameCacheProperty.h"
#include "graphics/frames/filters/FrameFilter.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/sequences/SequenceBrowserItem.h"

#include <memory>

CSequenceList::CSequenceList() : m_LoadFilter(std::make_unique<CFrameFilter>()) {}

CSequenceList::~CSequenceList() = default;

CObject* CSequenceList::ReadObject(const char* folder, const char* fileName, CObject** slot)
{
    // The list's "!None" entry, which sorts first, is the choice of no picture: an empty sequence, whatever picture
    // stands beside the name to keep its place in the folder. It holds the default properties, as the properties
    // file beside that picture does, so that a look at it in the property window writes the file's own bytes.
    if (CJString(fileName).CompareNoCase(kNoSequenceName) == 0) {
        auto* const none = new CSequence;
        none->ResetToDefaults();
        if (slot)
            *slot = none;
        return none;
    }
    const int32_t index = IndexOfSlot(slot);
    const bool singleFile = IsSingleFileEntry(index);
    CJString path;
    path.Format("%s/-%s/Properties.txt", folder, fileName);
    CSequence* sequence = nullptr;
    if (!singleFile) {
        const CSequenceLoadingScope loading;
        CObject* const read = LoadObjectFromFile(path.GetText(), 0, false, slot, false, false, nullptr);
        // A properties file of another class is no sequence: the entry gets an empty one rather than a wrong type.
        if (read && read->IsKindOf(CSequence::SGetClassInfo()))
            sequence = static_cast<CSequence*>(read);
        else
            delete read;
    }
    if (!sequence)
        sequence = new CSequence;
    if (slot)
        *slot = sequence;
    if (!m_FilterPrepared) {
        GetDefaultSequenceFilter().CopyInto(*m_LoadFilter);
        m_FilterPrepared = true;
    }
    CFrameFilter chain;
    m_LoadFilter->CopyInto(chain);
    // A sequence that found no picture stays in its entry and draws nothing; its Load has said which one is gone.
    (void)sequence->Load(folder, fileName, singleFile, &chain);
    return sequence;
}

CBrowserItemFactory CSequenceList::GetBrowserItemFactory() const
{
    return &CreateSequenceBrowserItem;
}

void CSequenceList::LoadAllSequences()
{
    const uint32_t count = GetCount();
    for (uint32_t i = 0; i < count; ++i)
        GetAt(static_cast<int32_t>(i));
}

void CSequenceList::PreloadAllSequences()
{
    const uint32_t count = GetCount();
    for (uint32_t i = 0; i < count; ++i)
        PreloadItem(static_cast<int32_t>(i));
}

void CSequenceList::ReleaseFrameCaches()
{
    const uint32_t count = GetCount();
    for (uint32_t i = 0; i < count; ++i) {
        const auto index = static_cast<int32_t>(i);
        if (!IsItemLoaded(index) || IsItemLoading(index))
            continue;
        CSequence* const sequence = GetAt(index);
        for (int32_t frame = 0; sequence && frame < sequence->GetCount(); ++frame)
            if (CFrame* const picture = sequence->GetFrame(frame))
                ::ReleaseFrameCaches(*picture);
    }
}

CSequenceList& GetSequenceList()
{
    static CSequenceList list;
    return list;
}
