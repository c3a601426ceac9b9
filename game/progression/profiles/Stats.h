#pragma once

#include "core/files/FileLastSeen.h"
#include "core/strings/JString.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/properties/PropertyArrayProperty.h"

#include <cstdint>
#include <memory>

class CGameState;
class CObjectStream;
class CPlayerStats;
class CPlayerStatsForLevel;

// Every player profile, kept in the file "Stats.dat" of the working folder: the text form of this object stored as
// one compressed block (a plain-text file is read too). Only profiles of the running installation's channel are
// offered; "Current Player" may be -1 after the last profile of the channel was deleted, and the profile screens
// then create or choose one before the current profile is used again.
class CStats : public CObject {
    TATTERLY_DECLARE_CLASS(CStats)

public:
    // Where the game keeps its statistics.
    static constexpr const char* kFileName = "Stats.dat";
    // A damaged statistics file is moved to this name beside it, so no save replaces what a player might recover;
    // when that name is taken, to the first free one of the name followed by 2, 3 and so on ("Stats.dat.bad2").
    static constexpr const char* kDamagedSuffix = ".bad";
    // A file read without something it held (a name this game's content lacks, a number beyond what the game can
    // use: another build or other content wrote it) is kept as it was under this name before the first save that
    // would write it without that, so that the build that wrote it can still read it whole; numbered as damaged
    // files are when the name is taken.
    static constexpr const char* kKeptSuffix = ".kept";

    // Statistics kept in the file at the path (relative paths count from the working folder).
    explicit CStats(const char* path = kFileName);
    ~CStats() override;

    // The process's statistics, loaded (or created) on first use. The quit sequence calls Shutdown.
    static CStats& Get();
    // Saves the process's statistics if they were loaded and releases them; false when the save failed, which a box
    // tells the player with the reason (the file saved before is kept).
    static bool Shutdown();

    // Reads the file alone: true when it held statistics or there is none (the object then at its defaults). A file
    // that held something else is moved aside to a damaged name, and the object is left at its defaults. Statistics
    // are read as far as they are sound: what names something the content lacks is left out (an entry of a list, an
    // object of an unknown class, a property) or takes its default (a single choice), numbers are brought within
    // what the game can use, and each is told to the makers' report.
    [[nodiscard]] bool Read();
    // Whether the statistics read lack something the file held, which the next save keeps the file for.
    bool LeftSomethingOut() const { return m_KeepFileBeforeSave; }
    // Where the last save kept the file as it was; empty when none did.
    const CJString& GetKeptCopyPath() const { return m_KeptCopyPath; }
    // Where the last Read kept the damaged file it moved aside; empty when it found none or could not move it.
    const CJString& GetDamagedCopyPath() const { return m_DamagedCopyPath; }
    // Why the last Read could not read the file, in the system's words, when this login may not read it (another
    // login's file); empty when it could. Such a file is left where it is, and no save writes over it.
    const CJString& GetUnreadableReason() const { return m_UnreadableReason; }
    // Reads the file, keeps a current profile of the running channel, and creates one when there is none. A damaged
    // file is told to the player in a box, with where it was kept.
    void LoadOrCreate();
    // Writes the file; the changed flag clears only when the write succeeded. False when the file or its folder
    // cannot be written or any step of the write failed (the old file then stays as it was), and for a file this login
    // could not read; the first such failure of the run is told to the player in a box. A file that another program
    // changed since the game read or saved it is kept as it is now under the kept name first, and the player told.
    [[nodiscard]] bool Save();
    // Saves only when something changed; true when nothing needed saving.
    [[nodiscard]] bool SaveIfDirty();
    void SetDirty() { m_Dirty = true; }
    bool IsDirty() const { return m_Dirty; }

    // Null when no profile is current.
    CPlayerStats* GetCurrentPlayer() const;
    CPlayerStatsForLevel* GetLevelStats(int32_t level) const;
    // The current profile's record of the current level of the level set.
    CPlayerStatsForLevel* GetCurrentLevelStats() const;
    // Takes the state as the current level's "GameState Before Level Started" of the current profile, replacing the
    // one it had, and marks the statistics changed without saving them. Without a profile the state is dropped.
    void StoreLevelStartState(std::unique_ptr<CGameState> state);

    // A new profile of the running channel with its mannequin defaults; it becomes current.
    CPlayerStats* CreatePlayer();
    // Takes the profile over. The first profile is appended; later ones go in front of the last one.
    void AddPlayer(CPlayerStats* player);
    void DeletePlayer(int32_t index);
    // Whether a profile of the running channel other than `ignore` (may be null) has that name, without case.
    bool IsNameTaken(const CJString& name, const CPlayerStats* ignore) const;
    // The first profile of the channel (compared with case), -1 when none.
    int32_t FindPlayerOfChannel(const CJString& channel) const;

    int32_t GetPlayerCount() const { return m_Players.GetCount(); }
    CPlayerStats* GetPlayer(int32_t index) const;
    int32_t GetCurrentPlayerIndex() const { return static_cast<int32_t>(m_CurrentPlayer); }
    const CJString& GetPath() const { return m_Path; }

    // "Current Player" as the text reader sets it, which marks it read.
    void ReadCurrentPlayer(uint32_t index);

    // Owned; entries may be null in a damaged file.
    CPropertyArray<CPlayerStats*> m_Players;
    uint32_t m_CurrentPlayer = 0;

private:
    [[nodiscard]] bool SaveNow();
    void AdoptPlayers();
    // Tells the makers' report each name the read passed by, and marks the file to keep.
    void ReportLeftOut(const CObjectStream& stream);

    CJString m_Path;
    CJString m_DamagedCopyPath;
    CJString m_KeptCopyPath;
    CJString m_UnreadableReason;
    // The file as the game last read or saved it.
    CFileLastSeen m_FileLastSeen;
    bool m_KeepFileBeforeSave = false;
    bool m_Dirty = false;
    // Whether the last read met "Current Player".
    bool m_CurrentPlayerRead = false;
    // Whether a failed save was told to the player already: once a run, and at quit.
    bool m_SaveFailureTold = false;
};
