#pragma once

#include "core/strings/JString.h"
#include "object/libraries/ObjectFileArray.h"
#include "object/libraries/ObjectFileArrayItem.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

class CDirectoryTree;
class CSound;
struct CFileInformation;

// The engine's library of sound files: every file of the listed kinds below the folder, each with one sound
// registered for decoding on first use. Sounds are found by name (the other extension and the bare file name
// serve when the exact name does not) or by index, and played. The toolkit's button sounds, the audio objects and
// the shell's play-sound messages all play through it.
class CSoundList : public CObjectFileArray {
public:
    CSoundList();
    // Deletes every sound.
    ~CSoundList() override;
    CSoundList(const CSoundList&) = delete;
    CSoundList& operator=(const CSoundList&) = delete;

    // Lists the folder again for the two extensions (".wav", ".ogg"): every sound is deleted and registered anew.
    // Answers the number of sounds.
    int32_t Enumerate(const char* displayName, const char* folder, const char* firstExtension,
                      const char* secondExtension);

    // The named list.
    const char* GetItemName(int32_t index) const override;
    CJString& GetItemNameString(CJString& name, int32_t index) const override;
    uint32_t GetCount() const override { return static_cast<uint32_t>(m_Items.size()); }
    CJString& GetListName(CJString& name) const override;
    const char* GetFolder() const override { return m_Folder.GetText(); }
    CDirectoryTree* GetDirectoryTree() override { return m_DirectoryTree.get(); }
    // Deletes every sound and item.
    void Clear() override { DeleteAllItems(); }
    // The exact name; else the same name with ".ogg" for ".wav" or ".wav" for ".ogg"; else the first sound whose
    // file name (without its folders) is the name's. -1 when nothing matches.
    int32_t Find(const char* name, int32_t hint) const override;
    int32_t Find(const CJString& name, int32_t hint) const override;
    // Whether the sound has been decoded.
    bool IsItemLoaded(int32_t index) const override;
    // The browsers' load: the file is read into memory, undecoded.
    void PreloadItem(int32_t index) override;
    bool HasItemAction() const override { return true; }
    const char* GetItemActionName() const override { return "Play"; }
    void PerformItemAction(int32_t index) override { Play(index); }

    // The library.
    CObjectFileArrayItem* GetItemUsage(int32_t index) override;
    // Sounds are not objects: always null, and no editor offers to open them in the property window.
    CObject* GetObjectAt(int32_t) override { return nullptr; }
    bool IsObjectFileList() const override { return false; }
    // A decoded sound is replaced by a new registration of its file, so it decodes again on its next use.
    void UnloadItem(int32_t index) override;
    void ResetPreloadFlags() override;

    // Null outside the list; the access is counted and the sound learns its index.
    CSound* GetSound(int32_t index);
    CSound* GetSoundByName(const char* name);
    // Plays the sound, overlapping itself when it is playing already; false when no sound has the name.
    bool PlayByName(const char* name);
    // False outside the list.
    bool Play(int32_t index);
    // A new sound sharing the listed sound's samples, which the caller owns (and deletes through the device's
    // DeleteSound), counted until ReleaseCopy; null outside the list.
    CSound* NewCopy(int32_t index);
    void ReleaseCopy(int32_t index);
    // How many copies are handed out and not released.
    int32_t GetCopyCount(int32_t index) const;
    // Reads every file into memory without decoding, so that the first plays only decode.
    void ReadAll();
    // The decoded data's size in bytes; 0 before decoding and outside the list.
    uint32_t GetItemDataSize(int32_t index) const;

    // What the file enumeration calls.
    int GetEnumerationResult() const { return static_cast<int>(m_Items.size()); }
    void AddEnumeratedFile(const char* name, const CFileInformation& information);
    // Without case.
    bool ContainsEnumeratedFile(const char* name) const;

private:
    struct SItem {
        // The path below the folder ("Sounds/Door.wav").
        CJString m_Name;
        CSound* m_Sound = nullptr;
        CObjectFileArrayItem m_Usage;
        int32_t m_Copies = 0;
    };
    struct SNoCaseLess {
        bool operator()(const std::string& a, const std::string& b) const;
    };

    SItem* GetItem(int32_t index) const;
    // The folder joined with the item's name.
    CJString GetFilePath(const SItem& item) const;
    // A new sound registered for the item's file, decoded on first use.
    void RegisterSound(SItem& item);
    void DeleteAllItems();

    CJString m_Prefix;
    std::vector<std::unique_ptr<SItem>> m_Items;
    std::unique_ptr<CDirectoryTree> m_DirectoryTree;
    CJString m_Folder;
    CJString m_DisplayName;
    // The names taken while the folder is listed.
    std::set<std::string, SNoCaseLess> m_EnumeratedNames;
};

// The process's sound list, empty until the shell enumerates it.
CSoundList& GetSoundList();
