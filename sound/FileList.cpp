/*
 * Collects the files an enumeration finds and hands them out one by one, as names or as paths. The
 * items stay sorted by name, while a separate vector of item indices, m_Order, holds the play
 * order and m_Position the next place in it. Fill rebuilds both; Next changes just the order, the
 * position and m_Last, so an item index keeps its meaning until the next Fill. The shared music
 * list at the end starts empty and has to be filled before it yields a track.
 */
#include "sound/FileList.h"

#include "core/files/EnumerateFiles.h"
#include "core/files/EnumerateFilesCallback.h"
#include "core/files/FileEnumSpec.h"
#include "core/files/PathRoutines.h"
#include "core/lists/DirectoryTree.h"
#include "object/properties/ListProperty.h"
#include "sound/OtherSoundExtension.h"

#include <algorithm>
#include <numeric>

CFileList::CFileList() = default;

CFileList::~CFileList() = default;

const char* CFileList::GetItemName(int32_t index) const
{
    // The cast folds both bounds into one test: -1 becomes 4294967295 and fails like an index past
    // the end.
    if (static_cast<uint32_t>(index) >= m_Items.size())
        return nullptr;
    return m_Items[static_cast<size_t>(index)].m_Name.GetText();
}

CJString& CFileList::GetItemNameString(CJString& name, int32_t index) const
{
    if (static_cast<uint32_t>(index) >= m_Items.size())
        name.Empty();
    else
        name = m_Items[static_cast<size_t>(index)].m_Name;
    return name;
}

// Called back during Fill's enumeration. Names are stored as reported and in the order found; Fill
// strips the folder and sorts afterwards.
void CFileList::AddEnumeratedFile(const char* name, const CFileInformation& information)
{
    CFileListItem item;
    item.m_Name = name;
    item.m_Value = static_cast<int32_t>(information.m_Size);
    m_Items.push_back(item);
}

bool CFileList::ContainsEnumeratedFile(const char* name) const
{
    return std::any_of(m_Items.begin(), m_Items.end(),
                       [name](const CFileListItem& item) { return item.m_Name.CompareNoCase(name) == 0; });
}

int CFileList::Fill(const CFileEnumSpec& request, EOrder order, Comparison comparison, uint32_t openFlags)
{
    m_Folder = request.m_Folder;
    m_Mode = order;
    m_Items.clear();
    m_Order.clear();
    // This lies past the end of the order, so CurrentName answers null and the first Next wraps
    // round to place 0.
    m_Position = kNotStarted;
    m_Last = -1;
    SetSorted(false);
    // The tree points into the items: it goes before they change.
    m_DirectoryTree.reset();

    CEnumerateFilesCallbackTemplate<CFileList> callback(*this);
    const int found = EnumerateFiles(callback, request, openFlags);

    for (CFileListItem& item : m_Items)
        item.m_Name.RemovePrefix(m_Folder);
    std::stable_sort(m_Items.begin(), m_Items.end(), [](const CFileListItem& a, const CFileListItem& b) {
        return a.m_Name.CompareNoCase(b.m_Name) < 0;
    });
    SetSorted(true);

    m_Order.resize(m_Items.size());
    std::iota(m_Order.begin(), m_Order.end(), 0);
    switch (m_Mode) {
    case kShuffledOrder:
        Shuffle();
        break;
    case kSortedByName:
        // The items are in this order already; sorting the indices keeps the order right whatever the items' sort.
        std::stable_sort(m_Order.begin(), m_Order.end(), [this](int32_t a, int32_t b) {
            return m_Items[static_cast<size_t>(a)].m_Name.CompareNoCase(m_Items[static_cast<size_t>(b)].m_Name) < 0;
        });
        break;
    case kSortedByComparison:
        if (comparison)
            std::stable_sort(m_Order.begin(), m_Order.end(), [this, comparison](int32_t a, int32_t b) {
                return comparison(m_Items[static_cast<size_t>(a)], m_Items[static_cast<size_t>(b)]) < 0;
            });
        break;
    case kNaturalOrder:
        m_Position = 0;
        break;
    }

    m_DirectoryTree = std::make_unique<CDirectoryTree>(*this);
    return found;
}

// Starts each try from the plain order and swaps each place with a random one. The count test ends
// the loop for a single file, which would otherwise match m_Last for ever, and keeps front() from
// being called on an empty order.
void CFileList::Shuffle()
{
    m_Position = 0;
    const uint32_t count = static_cast<uint32_t>(m_Order.size());
    do {
        std::iota(m_Order.begin(), m_Order.end(), 0);
        for (uint32_t place = 0; place < count; ++place)
            std::swap(m_Order[place], m_Order[m_Random.Next(count)]);
        // A new pass never starts with the file that played last.
    } while (count >= 2 && m_Order.front() == m_Last);
}

// With the order 3 1 4 0 2 and m_Position 2, asking for 0 gives 3 1 0 4 2, so 0 comes next and
// then 4. Asking for 3, already handed out, gives 1 3 4 0 2 with m_Position 1, so 3 comes next and
// 4 still follows.
void CFileList::MoveToCurrentPlace(int32_t index)
{
    const auto found = std::find(m_Order.begin(), m_Order.end(), index);
    if (found == m_Order.end())
        return;
    const uint32_t place = static_cast<uint32_t>(found - m_Order.begin());
    if (place < m_Position) {
        // The item was handed out already this pass: it is handed out again without skipping the one due next.
        --m_Position;
        std::rotate(found, found + 1, m_Order.begin() + m_Position + 1);
    } else {
        std::rotate(m_Order.begin() + m_Position, found, found + 1);
    }
}

const char* CFileList::Next(const char* name)
{
    if (m_Items.empty())
        return nullptr;
    // The wrap comes before the move below, which needs a position inside the order.
    if (m_Position >= m_Order.size()) {
        if (m_Mode == kShuffledOrder)
            Shuffle();
        else
            m_Position = 0;
    }
    if (name) {
        // A virtual call: the music list also tries the other extension and the former names. An
        // unknown name leaves the order as it is.
        const int32_t index = Find(name, -1);
        if (index >= 0)
            MoveToCurrentPlace(index);
    }
    const int32_t index = m_Order[m_Position++];
    m_Last = index;
    return m_Items[static_cast<size_t>(index)].m_Name.GetText();
}

// Looks one place back. Next wraps at its following call, not when it uses the last place, so the
// last file of a pass is still reported.
const char* CFileList::CurrentName() const
{
    if (m_Position == 0 || m_Position > m_Order.size())
        return nullptr;
    return GetItemName(m_Order[m_Position - 1]);
}

CJString CFileList::PathAt(int32_t index) const
{
    CJString path;
    if (const char* name = GetItemName(index))
        BuildPath(path, m_Folder.GetText(), name);
    return path;
}

CJString CFileList::NextPath(const char* name)
{
    const char* const next = Next(name);
    CJString path;
    if (next)
        BuildPath(path, m_Folder.GetText(), next);
    return path;
}

// A null name gets the generic answer alone, since the extension swap needs a text. The former
// names are searched for the name as asked, not the swapped one.
int32_t CSoundFileList::Find(const char* name, int32_t hint) const
{
    int32_t index = CFileList::Find(name, hint);
    if (index != -1 || !name)
        return index;
    const CJString other = OtherSoundExtension(name);
    if (other.IsNotEmpty())
        index = CFileList::Find(other.GetText(), hint);
    return index != -1 ? index : m_RemapList.FindValue(name);
}

CSoundFileList& GetMusicFileList()
{
    static CSoundFileList list;
    return list;
}

int FillMusicFileList()
{
    CFileEnumSpec request;
    request.Init("Music/", "wav");
    request.AddExtension("ogg");
    return GetMusicFileList().Fill(request, CFileList::kShuffledOrder, nullptr, 0);
}

CListProperty* NewSongChoice(const char* displayName, int32_t memberOffset, int32_t valueSize, const char* defaultName)
{
    auto* const choice = new CListProperty(displayName, memberOffset, valueSize, &GetMusicFileList(), kPropertyListed,
                                           defaultName, nullptr);
    choice->SetZeroMeansNone(true);
    return choice;
}
