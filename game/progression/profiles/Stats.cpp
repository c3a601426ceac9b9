#include "game/progression/profiles/Stats.h"

#include "core/files/AtomicFileBuf.h"
#include "core/files/DataPath.h"
#include "core/files/DiskQueries.h"
#include "core/files/FileOpenFlags.h"
#include "core/memory/OwnedPointer.h"
#include "core/services/DataProblemReports.h"
#include "core/strings/Utf8Text.h"
#include "core/system/SystemServices.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/PObjectProperty.h"
#include "object/properties/UintProperty.h"
#include "object/streams/CurrentObjectFileNameScope.h"
#include "object/streams/ObjectStream.h"
#include "game/framework/game/ChannelName.h"
#include "game/shop/services/LevelSetService.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/PlayerStatsForLevel.h"
#include "game/progression/profiles/ProfileValueBounds.h"
#include "game/progression/state/GameState.h"

#include "platform/system/FileSystem.h"
#include "platform/system/Process.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// The working folder, never the data folder or an archive, and one compressed block.
constexpr uint32_t kStatsFileFlags = kOpenWorkingFolder2 | kOpenCompressed;

// The build that new profiles record.
constexpr uint32_t kBuildNumber = 24;

const CPropertyArrayProperty* g_PlayersProperty = nullptr;

void RegisterStats(CClassInfo* classInfo)
{
    auto* const player = new CPObjectProperty("Player", 0, static_cast<int32_t>(sizeof(CPlayerStats*)),
                                              CPlayerStats::SGetClassInfo(), kPropertyListed, nullptr, nullptr);
    auto* const players = new CPropertyArrayProperty("Players", TATTERLY_MEMBER(CStats, m_Players), "m_Players", true,
                                                     player, kPropertyListed);
    // "Current Player" counts places in the list.
    players->SetKeepsPlaces(true);
    g_PlayersProperty = players;
    // Written before the players, so that a file cut short (a disk that filled) still says who was playing.
    classInfo->AddProperty(new CUintProperty("Current Player", TATTERLY_MEMBER(CStats, m_CurrentPlayer),
                                             kPropertyListed, 0,
                                             static_cast<CUintProperty::ChangeCallback>(&CStats::ReadCurrentPlayer),
                                             0, 0));
    classInfo->AddProperty(players);
}

std::unique_ptr<CStats>& Instance()
{
    static std::unique_ptr<CStats> stats;
    return stats;
}

CJString ResolveStatsPath(const CJString& path)
{
    const char* const text = path.GetText();
    return ResolveDataPath(text, kStatsFileFlags | GetImplicitOpenFlags(text, kStatsFileFlags));
}

// At quit a failed save is the player's last chance to hear that this play's progress is lost; the file saved
// before stays as it was.
// During play, the first failed save of the run is told at once (the game tries again at each chance, and at quit),
// so that a player whose folder cannot be written does not play a whole session before hearing it; the reason is
// left for the makers' report of the save that failed.
// A file this login could not read is not written over at all: `unreadable` is the system's reason, which the box
// gives in place of a failed write's.
void ReportFailedSave(const CJString& path, bool atQuit, const CJString& unreadable)
{
    bool pastSizeBound = false;
    const CJString written = TakeLastWriteFailure(&pastSizeBound);
    if (!atQuit && unreadable.IsEmpty())
        NoteWriteFailure(written, pastSizeBound);
    CJString reason = written;
    if (unreadable.IsNotEmpty())
        reason.Format("the file there could not be read as the game started (%s), and the game writes no players over "
                      "a file it could not read",
                      unreadable.GetText());
    // Only fewer players bring the file back within one compressed block; the figure is of players who have won
    // every day (README tells how it was measured).
    if (pastSizeBound)
        reason = "the players' file has grown past what one file holds (about 3,400 players who have won every day).  "
                 "Delete players in Change Player to make room";
    if (reason.IsEmpty())
        reason = "the file or its folder cannot be written to";
    CJString text;
    text.Format("Your progress could not be saved to \"%s\": %s.", path.GetText(), reason.GetText());
    if (!atQuit)
        text.Append("  The game goes on, tries again as you play, and tells you at quit if it still cannot.");
    // Nothing was saved before when there is no file yet; a file that could not be read holds no progress of this
    // run's player.
    if (unreadable.IsNotEmpty())
        text.Append("  The file there is left as it is.");
    else if (platform::FileExists(platform::FollowLinks(path.GetText()).c_str()))
        text.Append("  The progress saved before is kept.");
    ShowMessage("Progress Not Saved", text.GetText());
}

// Far more damaged or kept copies than any player collects; past them the file stays where it is.
constexpr int kMostCopies = 1000;

// The file's name with the suffix, then followed by 2, 3 and so on: the names of copies kept beside it.
CJString CopyName(const CJString& resolved, const char* suffix, int number)
{
    CJString name(resolved.GetText(), suffix);
    if (number > 1)
        name.AppendInt(number);
    return name;
}

// Moves the damaged file to the first free damaged name, so that every damaged copy is kept and none replaces
// another. Answers the name it was moved to, or an empty text when it could not be moved.
CJString KeepDamagedFile(const CJString& path)
{
    // Through a link, the file it leads to is set aside in its own folder: the link stays, and the next save writes
    // a new file where it points.
    const CJString resolved(platform::FollowLinks(path.GetText()).c_str());
    if (resolved.IsEmpty())
        return CJString();
    for (int number = 1; number <= kMostCopies; ++number) {
        const CJString kept = CopyName(resolved, CStats::kDamagedSuffix, number);
        bool taken = false;
        if (platform::RenameFileToFreeName(resolved.GetText(), kept.GetText(), taken))
            return kept;
        if (!taken)
            break;
    }
    return CJString();
}

// Writes the file's bytes as they are to the first free kept name. True when they were kept, or when there is no
// file to keep; `kept` then names the copy (empty for none).
bool KeepFileAsItWas(const CJString& path, CJString& kept)
{
    kept.Empty();
    // Beside the file a link leads to, so that putting the copy back over it leaves the link as it is. A link that
    // leads nowhere has no file to keep; the save then says why it cannot write through it.
    const std::string followed = platform::FollowLinks(path.GetText());
    const CJString resolved = followed.empty() ? path : CJString(followed.c_str());
    platform::File file;
    if (!platform::FileExists(resolved.GetText()))
        return true;
    if (!file.Open(resolved.GetText(), platform::File::Mode::Read))
        return false;
    std::string bytes(static_cast<size_t>(file.Size()), '\0');
    if (file.Read(bytes.data(), static_cast<int64_t>(bytes.size())) != static_cast<int64_t>(bytes.size()))
        return false;
    for (int number = 1; number <= kMostCopies; ++number) {
        const CJString name = CopyName(resolved, CStats::kKeptSuffix, number);
        if (platform::FileExists(name.GetText()) || platform::FolderExists(name.GetText()))
            continue;
        if (!platform::WriteFileAtomically(name.GetText(), bytes.data(), static_cast<int64_t>(bytes.size())))
            return false;
        kept = name;
        return true;
    }
    return false;
}

// The player is told where to look: the file's full path, since the working folder is the game's own.
CJString FullPathOf(const CJString& path)
{
    if (platform::IsAbsolutePath(path.GetText()))
        return path;
    std::string folder = platform::GetWorkingFolder();
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return CJString(folder.c_str(), path.GetText());
}

// Once, as the statistics load: the players saved before are gone from the game, and the player should know where
// the file that held them lies.
void ReportDamagedFile(const CJString& path, const CJString& kept)
{
    CJString text;
    if (kept.IsNotEmpty())
        text.Format("The saved players could not be read from \"%s\": the file is damaged.  It was kept as \"%s\", "
                    "and the game goes on without the players it held.",
                    FullPathOf(path).GetText(), FullPathOf(kept).GetText());
    else
        text.Format("The saved players could not be read from \"%s\": the file is damaged, and it could not be "
                    "moved aside.  The game goes on without the players it held.",
                    FullPathOf(path).GetText());
    ShowMessage("Saved Players Not Read", text.GetText());
}

// Once, as the statistics load: the file is another login's, or kept from this one. It stays as it is, and so do the
// players it holds, for the login that may read it.
void ReportUnreadableFile(const CJString& path, const CJString& reason)
{
    CJString text;
    text.Format("The saved players could not be read from \"%s\": %s.  The file is left as it is, and the game goes on "
                "without the players it holds and saves none over it.  To play them, start the game under the login "
                "the file belongs to, or let this login read it.",
                FullPathOf(path).GetText(), reason.GetText());
    ShowMessage("Saved Players Not Read", text.GetText());
}

// Before a save writes over the file that another program changed since the game read or saved it (a sync tool, say,
// or a copy of the game elsewhere that shares the file through a link): what that program wrote is kept, and the
// player told where.
void ReportChangedFile(const CJString& path, const CJString& kept)
{
    CJString note;
    note.Format("The players' file \"%s\" was changed by another program since the game read or saved it: it is kept "
                "as \"%s\", and this save writes the game's players over it.",
                path.GetText(), kept.GetText());
    ReportDataProblem(note);
    CJString text;
    text.Format("Another program changed the players' file \"%s\" while the game ran (a program that synchronises "
                "folders, say).  What it wrote is kept as \"%s\", and the game saves its own players in its place.",
                FullPathOf(path).GetText(), FullPathOf(kept).GetText());
    ShowMessage("Players' File Changed", text.GetText());
}

// A text of the file as the report quotes it: in UTF-8, which every character can be written in and the report is
// read in.
CJString ReportedText(const CJString& text)
{
    return CJString(Utf8FromJString(text).c_str());
}

// A line passed over, as the report quotes it: long ones cut, so that one line of the report stays readable.
CJString ShortenedLine(const CJString& line)
{
    constexpr int kLongestQuoted = 120;
    if (line.GetLength() <= kLongestQuoted)
        return line;
    CJString shortened = line.Left(kLongestQuoted);
    shortened.Append("...");
    return shortened;
}

// "1st", "2nd", "3rd", "4th" and so on.
CJString OrdinalOf(int32_t number)
{
    const int32_t lastTwo = number % 100;
    const int32_t last = number % 10;
    const char* suffix = "th";
    if (lastTwo < 11 || lastTwo > 13)
        suffix = last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
    CJString text;
    text.Format("%d%s", number, suffix);
    return text;
}

bool HoldsAPlayer(const CStats& stats)
{
    for (int32_t i = 0; i < stats.GetPlayerCount(); ++i)
        if (stats.GetPlayer(i))
            return true;
    return false;
}

// A player written twice (a hand merge that took both sides) is kept twice, and named, so that the maker may delete
// one in Change Player. Each is named with the one before it of the same name, ID and channel, found by those in one
// pass: a file of many players is not compared pair by pair.
void NameEachPlayerGivenTwice(const CStats& stats, std::vector<CJString>& lines)
{
    std::unordered_map<std::string, int32_t> lastOfItsKind;
    // The earlier of each pair and the line naming the pair, told in the order of the earlier.
    std::vector<std::pair<int32_t, CJString>> pairs;
    for (int32_t i = 0; i < stats.GetPlayerCount(); ++i) {
        const CPlayerStats* const player = stats.GetPlayer(i);
        if (!player || player->m_Name.IsEmpty())
            continue;
        // Two texts are the same where their UTF-8 forms are, which hold every character, 8-bit or wide, in one way.
        std::string key = Utf8FromJString(player->m_Name);
        key += '\0';
        key += Utf8FromJString(player->m_Channel);
        key += '\0';
        key += std::to_string(player->m_ID);
        const auto [found, first] = lastOfItsKind.try_emplace(std::move(key), i);
        if (first)
            continue;
        CJString line;
        line.Format("the player \"%s\" is given twice, the %s and the %s (ID %u): both are kept",
                    ReportedText(player->m_Name).GetText(),
                    OrdinalOf(found->second + 1).GetText(), OrdinalOf(i + 1).GetText(), player->m_ID);
        pairs.emplace_back(found->second, line);
        found->second = i;
    }
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& pair : pairs)
        lines.push_back(std::move(pair.second));
}

// Whether the text ended before the objects it opened closed: a file cut short.
bool EndsEarly(const CObjectStream& stream)
{
    for (const CObjectStream::SLeftOut& left : stream.GetLeftOut())
        if (left.m_Kind == CObjectStream::ELeftOut::End)
            return true;
    return false;
}

// Where the makers find what was noted: the line, the player and the properties that lead to it.
CJString DescribePlace(const CStats& stats, const CObjectStream::SLeftOut& left)
{
    CJString place;
    if (left.m_Line > 0)
        place.Format("line %d", left.m_Line);
    for (int32_t i = 0; i < stats.GetPlayerCount(); ++i) {
        const CPlayerStats* const player = stats.GetPlayer(i);
        if (!player || std::find(left.m_Within.begin(), left.m_Within.end(), player) == left.m_Within.end())
            continue;
        if (place.IsNotEmpty())
            place.Append(", ");
        if (player->m_Name.IsEmpty())
            place.AppendFormat("the player without a name, the %s", OrdinalOf(i + 1).GetText());
        else
            place.AppendFormat("the player \"%s\"", ReportedText(player->m_Name).GetText());
        break;
    }
    // The properties that lead to it, after the file's own name.
    CJString where = left.m_Where.GetEightBitForm();
    const CJString prefix(stats.GetPath().GetText(), ":");
    if (where.Compare(stats.GetPath()) == 0)
        where.Empty();
    else if (where.Left(prefix.GetLength()).Compare(prefix) == 0)
        where = where.Mid(prefix.GetLength());
    if (where.IsNotEmpty()) {
        if (place.IsNotEmpty())
            place.Append(", ");
        place.AppendFormat("in %s", where.GetText());
    }
    return place;
}

} // namespace

TATTERLY_IMPLEMENT_CLASS_WITHOUT_PARENT(CStats, 1.0f, &RegisterStats)

CStats::CStats(const char* path) : m_Path(path)
{
    ConstructMembers();
}

CStats::~CStats()
{
    DestroyMembers();
}

CStats& CStats::Get()
{
    std::unique_ptr<CStats>& stats = Instance();
    if (!stats) {
        stats = std::make_unique<CStats>();
        stats->LoadOrCreate();
    }
    return *stats;
}

bool CStats::Shutdown()
{
    std::unique_ptr<CStats>& stats = Instance();
    if (!stats)
        return true;
    // Only this save's failure is told, once, below.
    TakeLastWriteFailure();
    stats->m_SaveFailureTold = true;
    const bool saved = stats->Save();
    if (!saved)
        ReportFailedSave(ResolveStatsPath(stats->m_Path), true, stats->m_UnreadableReason);
    stats.reset();
    return saved;
}

void CStats::ReadCurrentPlayer(uint32_t index)
{
    m_CurrentPlayer = index;
    m_CurrentPlayerRead = true;
}

void CStats::ReportLeftOut(const CObjectStream& stream)
{
    using ELeftOut = CObjectStream::ELeftOut;
    // A character no font draws is kept as written: nothing to keep the file for.
    m_KeepFileBeforeSave = stream.GetLeftOutCount() > 0 ||
                           std::any_of(stream.GetLeftOut().begin(), stream.GetLeftOut().end(),
                                       [](const CObjectStream::SLeftOut& left) {
                                           return left.m_Kind != ELeftOut::CharacterNotDrawn;
                                       });
    for (const CObjectStream::SLeftOut& left : stream.GetLeftOut()) {
        const CJString name = ReportedText(left.m_Name);
        const CJString place = DescribePlace(*this, left);
        // Where it stands, in brackets after what is named.
        CJString at;
        if (place.IsNotEmpty())
            at.Format(" (%s)", place.GetText());
        CJString text;
        text.Format("The players' file \"%s\" ", m_Path.GetText());
        switch (left.m_Kind) {
        case ELeftOut::Number:
            text.AppendFormat("holds \"%s\"%s, which is no number the game can use there: it is read as %s.",
                              name.GetText(), at.GetText(), left.m_ReadAs.GetText());
            break;
        case ELeftOut::FlagWord:
            text.AppendFormat("holds the word \"%s\"%s where a flag is written as 1 or 0: it is read as %s.",
                              name.GetText(), at.GetText(), left.m_ReadAs.GetText());
            break;
        case ELeftOut::UnknownClass:
            text.AppendFormat("names the class \"%s\"%s, which this game does not have: what the game knows of it "
                              "is read.",
                              name.GetText(), at.GetText());
            break;
        case ELeftOut::ClassThatDoesNotFit:
            text.AppendFormat("names the class \"%s\"%s, which does not fit there: the players are read without "
                              "it.",
                              name.GetText(), at.GetText());
            break;
        case ELeftOut::Entry:
            text.AppendFormat("names the entry \"%s\"%s, which this game does not have: a list is read without it "
                              "and a choice of it takes its default.",
                              name.GetText(), at.GetText());
            break;
        case ELeftOut::Property:
            text.AppendFormat("names the property \"%s\"%s, which this game does not have: the players are read "
                              "without it.",
                              name.GetText(), at.GetText());
            break;
        case ELeftOut::End:
            text.AppendFormat("ends inside a \"%s\"%s, as a file cut short does: what it holds before its end is "
                              "read, and the rest of that player takes its defaults.",
                              name.GetText(), at.GetText());
            break;
        case ELeftOut::Line:
            text.AppendFormat("holds a line that is no part of a player%s: \"%s\" is passed over.", at.GetText(),
                              ReportedText(ShortenedLine(left.m_Name)).GetText());
            break;
        case ELeftOut::Repeated:
            text.AppendFormat("gives \"%s\" a second time%s: the second is read in place of the first.",
                              name.GetText(), at.GetText());
            break;
        case ELeftOut::StrayBrace:
            text.AppendFormat("closes a \"%s\" with a brace too many%s: the lines after the brace are read into "
                              "it.",
                              name.GetText(), at.GetText());
            break;
        case ELeftOut::TooLong:
            text.AppendFormat("holds a \"%s\" longer than the game reads%s: it is read without it.", name.GetText(),
                              at.GetText());
            break;
        case ELeftOut::ZeroBytes:
            text.AppendFormat("holds %s zero bytes%s, as a disk or a copy that stopped may leave: they are passed "
                              "over.",
                              name.GetText(), at.GetText());
            break;
        case ELeftOut::Blanks:
            text.AppendFormat("holds blanks after the text \"%s\"%s, as a text editor may leave them: it is read "
                              "without them.",
                              name.GetText(), at.GetText());
            break;
        case ELeftOut::MissingBrace:
            text.AppendFormat("leaves a \"%s\" without its closing brace%s: it is read as ending there.",
                              name.GetText(), at.GetText());
            break;
        case ELeftOut::CountDiffers:
            text.AppendFormat("holds %s entries%s where its count says %s, as a hand merge that gave one twice or a "
                              "hand that took one out leaves it: each is read in the place it stands.",
                              name.GetText(), at.GetText(), left.m_ReadAs.GetText());
            break;
        case ELeftOut::OpeningBrace:
            text.AppendFormat("holds an opening brace that opens nothing in a \"%s\"%s: it is passed over, and the "
                              "lines after it are read as that \"%s\"'s own.",
                              name.GetText(), at.GetText(), name.GetText());
            break;
        case ELeftOut::EntryWithoutItsStart:
            text.AppendFormat("holds the lines of a \"%s\" without its first lines%s, as a merge that lost them "
                              "leaves it: they are read as one.",
                              name.GetText(), at.GetText());
            break;
        case ELeftOut::EntryOutsideItsList:
            text.AppendFormat("holds an entry of \"%s\" outside its list%s, as a merge or a tool that moved it "
                              "leaves it: it is read after the entries of the list.",
                              name.GetText(), at.GetText());
            break;
        case ELeftOut::DamagedBlock:
            if (left.m_ReadAs.IsNotEmpty())
                text.AppendFormat("is compressed, and fails its check though it expands to all its %s characters (as "
                                  "bytes written over leave it): they may be damaged anywhere, and are read as far "
                                  "as they make sense.",
                                  name.GetText());
            else
                text.AppendFormat("is compressed, and damaged after its first %s characters (as a disk that filled "
                                  "or a copy that stopped leaves it): what comes before is read.",
                                  name.GetText());
            break;
        case ELeftOut::CharacterNotDrawn:
            text.AppendFormat("holds the text \"%s\"%s, whose character %s no font of the game draws: the text is "
                              "kept as written, and shows a mark in that character's place.",
                              name.GetText(), at.GetText(), left.m_ReadAs.GetText());
            break;
        case ELeftOut::AfterEnd:
            text.AppendFormat("goes on after its end%s, as a second copy appended to it does: \"%s\" and what "
                              "follows are not read.",
                              at.GetText(), ReportedText(ShortenedLine(left.m_Name)).GetText());
            break;
        }
        ReportDataProblem(text);
    }
}

bool CStats::Read()
{
    m_DamagedCopyPath = CJString();
    m_KeepFileBeforeSave = false;
    m_FileLastSeen.Take(ResolveStatsPath(m_Path).GetText());
    // Another login's file, which this one may not read, is no damage: it stays where it is, and no save replaces it.
    if (std::string reason; !platform::MayReadFile(ResolveStatsPath(m_Path).GetText(), &reason)) {
        m_UnreadableReason = reason.c_str();
        ResetToDefaults();
        return false;
    }
    m_UnreadableReason.Empty();
    const char* const path = m_Path.GetText();
    if (!DiskPathExists(path, kStatsFileFlags | GetImplicitOpenFlags(path, kStatsFileFlags))) {
        ResetToDefaults();
        return true;
    }
    bool read = false;
    bool currentPlayerMissing = false;
    bool cutShort = false;
    {
        CObjectStream stream;
        if (stream.Open(path, kStatsFileFlags | kOpenRead, true)) {
            // The file is the player's, not content: damage in it must not end the program. Another build or other
            // content may have written it, so a name this game does not know sets aside only what it names.
            stream.SetQuiet(true);
            const CCurrentObjectFileNameScope scope{m_Path};
            stream.SetReadsWhatItCan(true);
            m_CurrentPlayerRead = false;
            read = ReadAscii(stream) && !stream.HasFailed();
            // Text that held no player at all, only what could not be read, is no players' file.
            if (read && !stream.GetLeftOut().empty() && !HoldsAPlayer(*this))
                read = false;
            if (read)
                ReportLeftOut(stream);
            currentPlayerMissing = read && !m_CurrentPlayerRead;
            cutShort = read && EndsEarly(stream);
            stream.CloseAfterReading();
        }
    }
    if (read) {
        std::vector<CJString> bounded = BringProfilesWithinRange(*this);
        // Which of several players was playing is lost with the line: an older build wrote it after the players,
        // where a cut takes it first, and a hand edit may take it out.
        if (currentPlayerMissing && GetPlayerCount() > 1)
            bounded.push_back(CJString(cutShort ? "\"Current Player\" is not in it, as it ends before that line: the "
                                                  "first player is current"
                                                : "it holds no \"Current Player\": the first player is current"));
        // A current player beyond the players read (one left out, or a file of another build) gives way to the first.
        if (m_CurrentPlayer >= static_cast<uint32_t>(GetPlayerCount()) && GetPlayerCount() > 0) {
            CJString line;
            line.Format("\"Current Player\" was %u, but it holds %d player%s: read as 0", m_CurrentPlayer,
                        GetPlayerCount(), GetPlayerCount() == 1 ? "" : "s");
            bounded.push_back(line);
            m_CurrentPlayer = 0;
        }
        m_KeepFileBeforeSave = m_KeepFileBeforeSave || !bounded.empty();
        // Nothing is lost with a player written twice: both are kept, so the file needs no copy kept beside it.
        NameEachPlayerGivenTwice(*this, bounded);
        for (const CJString& line : bounded) {
            CJString text;
            text.Format("The players' file \"%s\": %s.", m_Path.GetText(), line.GetText());
            ReportDataProblem(text);
        }
        return true;
    }
    ResetToDefaults();
    m_DamagedCopyPath = KeepDamagedFile(ResolveStatsPath(m_Path));
    return false;
}

void CStats::AdoptPlayers()
{
    for (int32_t i = 0; i < m_Players.GetCount(); ++i)
        if (m_Players[i])
            m_Players[i]->SetOwner(this);
}

void CStats::LoadOrCreate()
{
    if (!Read()) {
        if (m_UnreadableReason.IsEmpty()) {
            ReportDamagedFile(ResolveStatsPath(m_Path), m_DamagedCopyPath);
        } else {
            ReportUnreadableFile(ResolveStatsPath(m_Path), m_UnreadableReason);
            // The box says that nothing is saved over the file; the save at quit tells it again.
            m_SaveFailureTold = true;
        }
    }
    AdoptPlayers();
    const CJString& channel = GetChannelName();
    const CPlayerStats* const current = GetCurrentPlayer();
    if (current && current->m_Channel.Compare(channel) == 0)
        return;
    const int32_t found = FindPlayerOfChannel(channel);
    m_CurrentPlayer = static_cast<uint32_t>(found);
    if (found < 0 || found >= GetPlayerCount())
        CreatePlayer();
}

bool CStats::Save()
{
    if (SaveNow())
        return true;
    if (!std::exchange(m_SaveFailureTold, true))
        ReportFailedSave(ResolveStatsPath(m_Path), false, m_UnreadableReason);
    return false;
}

bool CStats::SaveNow()
{
    // What this login could not read may hold another login's players.
    if (m_UnreadableReason.IsNotEmpty())
        return false;
    const CJString resolved = ResolveStatsPath(m_Path);
    if (m_FileLastSeen.HasChanged(resolved.GetText())) {
        // What another program wrote since the game read or saved the file is kept as it is now, before this save
        // replaces it. It stands for the copy kept of a file read without something it held, which is gone already.
        CJString kept;
        if (!KeepFileAsItWas(resolved, kept))
            return false;
        m_KeptCopyPath = kept;
        m_KeepFileBeforeSave = false;
        // Kept once: a save that fails below does not keep it again.
        m_FileLastSeen.Take(resolved.GetText());
        if (kept.IsNotEmpty())
            ReportChangedFile(m_Path, kept);
    }
    // What the file held beyond these statistics is kept with the file as it was before anything replaces it; the
    // save waits until that copy is made.
    if (m_KeepFileBeforeSave) {
        if (!KeepFileAsItWas(resolved, m_KeptCopyPath))
            return false;
        m_KeepFileBeforeSave = false;
        if (m_KeptCopyPath.IsNotEmpty()) {
            CJString text;
            text.Format("The players' file \"%s\" as it was is kept as \"%s\": this save writes it without what the "
                        "game could not read or use.",
                        m_Path.GetText(), m_KeptCopyPath.GetText());
            ReportDataProblem(text);
        }
    }
    // A file that stays read-only refuses the save below, which answers false.
    if (IsReadOnly(resolved.GetText()))
        (void)SetReadOnly(resolved.GetText(), false);
    if (!SaveToFile(m_Path.GetText(), kStatsFileFlags))
        return false;
    m_FileLastSeen.Take(resolved.GetText());
    m_Dirty = false;
    return true;
}

bool CStats::SaveIfDirty()
{
    return !m_Dirty || Save();
}

CPlayerStats* CStats::GetPlayer(int32_t index) const
{
    if (index < 0 || index >= m_Players.GetCount())
        return nullptr;
    return m_Players[index];
}

CPlayerStats* CStats::GetCurrentPlayer() const
{
    return GetPlayer(GetCurrentPlayerIndex());
}

CPlayerStatsForLevel* CStats::GetLevelStats(int32_t level) const
{
    CPlayerStats* const player = GetCurrentPlayer();
    return player ? player->GetLevelStats(level) : nullptr;
}

CPlayerStatsForLevel* CStats::GetCurrentLevelStats() const
{
    return GetLevelStats(GetLevelSetService().Get().GetCurrentLevelIndex());
}

void CStats::StoreLevelStartState(std::unique_ptr<CGameState> state)
{
    CPlayerStatsForLevel* const record = GetCurrentLevelStats();
    if (!record)
        return;
    record->AdoptStartGameState(state.release());
    SetDirty();
}

CPlayerStats* CStats::CreatePlayer()
{
    auto* const player = new CPlayerStats;
    player->ResetToDefaults();
    player->ApplyMannequinDefaults();
    player->m_Name.Empty();
    player->m_BuildNumberCreatedWith = kBuildNumber;
    const int32_t at = GetPlayerCount();
    g_PlayersProperty->SetCount(this, at + 1);
    ReplaceOwned(m_Players[at], player);
    player->SetOwner(this);
    m_CurrentPlayer = static_cast<uint32_t>(at);
    SetDirty();
    return player;
}

void CStats::AddPlayer(CPlayerStats* player)
{
    if (!player)
        return;
    const int32_t count = GetPlayerCount();
    const int32_t at = count == 0 ? 0 : count - 1;
    g_PlayersProperty->SetCount(this, count + 1, at);
    ReplaceOwned(m_Players[at], player);
    player->SetOwner(this);
    m_CurrentPlayer = static_cast<uint32_t>(at);
    SetDirty();
}

void CStats::DeletePlayer(int32_t index)
{
    if (index < 0 || index >= GetPlayerCount())
        return;
    g_PlayersProperty->SetCount(this, GetPlayerCount() - 1, index);
    const int32_t current = GetCurrentPlayerIndex();
    if (current == index)
        m_CurrentPlayer = 0;
    else if (current > index)
        m_CurrentPlayer = static_cast<uint32_t>(current - 1);
    const CJString& channel = GetChannelName();
    const CPlayerStats* const now = GetCurrentPlayer();
    if (!now || now->m_Channel.Compare(channel) != 0)
        m_CurrentPlayer = static_cast<uint32_t>(FindPlayerOfChannel(channel));
    SetDirty();
}

bool CStats::IsNameTaken(const CJString& name, const CPlayerStats* ignore) const
{
    const CJString& channel = GetChannelName();
    for (int32_t i = 0; i < GetPlayerCount(); ++i) {
        const CPlayerStats* const player = m_Players[i];
        if (player && player != ignore && player->m_Name.CompareNoCase(name) == 0 &&
            player->m_Channel.Compare(channel) == 0)
            return true;
    }
    return false;
}

int32_t CStats::FindPlayerOfChannel(const CJString& channel) const
{
    for (int32_t i = 0; i < GetPlayerCount(); ++i)
        if (m_Players[i] && m_Players[i]->m_Channel.Compare(channel) == 0)
            return i;
    return -1;
}
