#pragma once

#include "core/lists/RemapList.h"
#include "core/lists/VirtualArray.h"
#include "core/math/Random.h"
#include "core/strings/JString.h"

#include <cstdint>
#include <memory>
#include <vector>

class CDirectoryTree;
class CFileEnumSpec;
class CListProperty;
struct CFileInformation;

// One file a file list holds.
struct CFileListItem {
    // The path below the list's folder.
    CJString m_Name;
    // The size the enumeration reported with the file.
    int32_t m_Value = 0;
};

// The files an enumeration finds, kept sorted by name, with a play order over them that hands them out one after
// another: music tracks come from here. A shuffled order is reshuffled when it is used up, and a wanted file can be
// moved to the front of what is left of the order.
class CFileList : public CSimpleVirtualArray {
public:
    enum EOrder : int32_t {
        kNaturalOrder = 0,
        kShuffledOrder = 1,
        kSortedByName = 2,
        kSortedByComparison = 3,
    };
    // Negative, zero or positive as for strcmp; used for kSortedByComparison.
    using Comparison = int (*)(const CFileListItem& first, const CFileListItem& second);

    CFileList();
    ~CFileList() override;
    CFileList(const CFileList&) = delete;
    CFileList& operator=(const CFileList&) = delete;

    // Null outside the list.
    const char* GetItemName(int32_t index) const override;
    CJString& GetItemNameString(CJString& name, int32_t index) const override;
    uint32_t GetCount() const override { return static_cast<uint32_t>(m_Items.size()); }
    const char* GetFolder() const override { return m_Folder.GetText(); }
    CDirectoryTree* GetDirectoryTree() override { return m_DirectoryTree.get(); }

    // Empties the list and fills it from the request; answers the number of files found.
    int Fill(const CFileEnumSpec& request, EOrder order, Comparison comparison, uint32_t openFlags);

    // The name of the next item in the play order; null for an empty list. With a name of the list, that item is
    // moved to the current place of the order first, so it is the one handed out.
    const char* Next(const char* name);
    // The item handed out last; null when none was.
    const char* CurrentName() const;
    // Null outside the list.
    const char* NameAt(int32_t index) const { return GetItemName(index); }
    // The folder joined with the item's name; empty outside the list.
    CJString PathAt(int32_t index) const;
    // The path of the item that Next hands out; empty for an empty list.
    CJString NextPath(const char* name);

    // The generator of the shuffles, so a seed replays the same orders.
    CRandom& GetShuffleRandom() { return m_Random; }

    // What the file enumeration calls.
    int GetEnumerationResult() const { return static_cast<int>(m_Items.size()); }
    void AddEnumeratedFile(const char* name, const CFileInformation& information);
    // Without case.
    bool ContainsEnumeratedFile(const char* name) const;

private:
    static constexpr uint32_t kNotStarted = 0xFFFFFFFFu;

    void Shuffle();
    // Moves the order entry of the item to the current place, so that it is handed out next.
    void MoveToCurrentPlace(int32_t index);

    CJString m_Folder;
    std::vector<CFileListItem> m_Items;
    // Item indices in the order they are handed out.
    std::vector<int32_t> m_Order;
    // The next place of the order to hand out.
    uint32_t m_Position = kNotStarted;
    int32_t m_Last = -1;
    EOrder m_Mode = kNaturalOrder;
    std::unique_ptr<CDirectoryTree> m_DirectoryTree;
    CRandom m_Random;
};

// The list of music files: a track asked for by a name it no longer has is found by its former name.
class CSoundFileList : public CFileList {
public:
    using CFileList::Find;
    // The generic find, then the same name with ".wav" for ".ogg" or ".ogg" for ".wav", then the former names.
    int32_t Find(const char* name, int32_t hint) const override;

    CRemapList& GetRemapList() { return m_RemapList; }

private:
    CRemapList m_RemapList;
};

// The music tracks of the "Music" folder, which the engine music and the game's music player take their songs from.
// Its entry 0 is "!None.wav", a moment of silence whose name sorts first: song choices read it as no song.
CSoundFileList& GetMusicFileList();
// Lists the ".wav" and ".ogg" files of "Music/" afresh, in a shuffled play order; answers the number found.
int FillMusicFileList();
// A property that chooses a song of the music list, stored as the list index: entry 0 is no song, written empty.
// `defaultName` (a static text; null for no song) must be a song of the list when the default is taken.
CListProperty* NewSongChoice(const char* displayName, int32_t memberOffset, int32_t valueSize,
                             const char* defaultName = nullptr);
