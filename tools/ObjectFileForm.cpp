#include "tools/ObjectFileForm.h"

#include "core/files/File.h"
#include "core/files/FileListList.h"
#include "core/files/FileOpenFlags.h"
#include "core/files/MemFileBuf.h"
#include "core/strings/JString.h"
#include "object/classes/Object.h"
#include "object/forms/ObjectFile.h"
#include "object/libraries/ObjectFileLibrary.h"
#include "object/streams/CurrentObjectFileNameScope.h"
#include "object/streams/ObjectStream.h"
#include "graphics/frames/sequences/FrameList.h"
#include "graphics/frames/sequences/Sequence.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "text/fonts/Font.h"
#include "shell/GameBase.h"
#include "game/framework/Game.h"

#include <cstdint>
#include <set>
#include <utility>

namespace {

std::string BytesOf(std::unique_ptr<uint8_t[]> bytes, uint32_t size)
{
    return bytes ? std::string(reinterpret_cast<const char*>(bytes.get()), size) : std::string();
}

// The generic reader of an object file (the class named on its first line, then the object read), as every library
// but the sequences' reads its entries.
std::unique_ptr<CObject> ReadObjectFile(const std::string& path, const std::string& bytes)
{
    const CCurrentObjectFileNameScope scope{CJString(path.c_str())};
    auto memory = std::make_unique<CMemFileBuf>(bytes.data(), static_cast<uint32_t>(bytes.size()));
    return std::unique_ptr<CObject>(LoadObjectFromMemoryFile(std::move(memory), 0, nullptr, false, true, nullptr));
}

// A sequence's properties as the sequence list reads them, while its reading scope keeps the properties' change
// callbacks from rebuilding the sequence; null for a file of another class, which the list does not take.
std::unique_ptr<CObject> ReadSequenceText(const std::string& path, const std::string& bytes)
{
    const CSequenceLoadingScope loading;
    std::unique_ptr<CObject> read = ReadObjectFile(path, bytes);
    if (read && !read->IsKindOf(CSequence::SGetClassInfo()))
        read.reset();
    return read;
}

// The properties of the sequence list's entry as the list reads them when it loads the entry, without building
// its frames from the pictures: a sequence folder's Properties.txt through the object file reader, and a sequence of
// one picture's "N.txt" through the sequence's own reader of that file. Loading the pictures reads the same file
// again and changes none of the properties written (the cache is a copy of them), so the form is the same; it would
// cost a build of every sequence's cache.
std::unique_ptr<CObject> ReadSequenceProperties(CSequenceList& list, int32_t entry, const CJString& path)
{
    const bool singleFile = list.IsSingleFileEntry(entry);
    if (!singleFile) {
        CFile file;
        if (!file.Open(path.GetText(), kOpenRead))
            return nullptr;
        std::string bytes(file.GetSize(), '\0');
        if (file.Read(bytes.data(), static_cast<uint32_t>(bytes.size())) != bytes.size())
            return nullptr;
        return ReadSequenceText(path.GetText(), bytes);
    }
    // The folder and the name the list hands its reader: "F" and "N" of "F/N.txt".
    CJString folder;
    CJString name;
    path.SplitPath(&folder, &name);
    name.RemoveSuffix(".txt");
    auto sequence = std::make_unique<CSequence>();
    sequence->ReadProperties(folder.GetText(), name.GetText(), true);
    return sequence;
}

} // namespace

void OpenTheGamesLibraries()
{
    (new CGame())->Init(nullptr);
}

void CloseTheGamesLibraries()
{
    DeleteGameBase();
}

// Left out of the walk:
// - the lists that hold no object files: the sound list (sounds and music) and the TrueType files' list;
// - the editor's "User Interface Textures", a frame list over Resources/Editor UI/Textures: its properties files are
//   those of the sequences of one picture of the same names, which the sequence list reads (as sequences); the frame
//   list finds a sequence's class in them and gives its frames the defaults, writing nothing;
// - the entries with no file of their own: the audio list's entry for each sound that no audio object plays.
// Every library reads its files untracked, with no table of referenced objects: the tracked form is the players'
// profiles', which live outside the content.
void ForEachObjectFileOfTheContent(const std::function<void(const ObjectFileOfTheContent&)>& visit)
{
    CFileListList& lists = GetFileListList();
    CSequenceList& sequences = GetSequenceList();
    const CFileBackedList* const textures = &GetUserInterfaceTextures();
    std::set<std::string> seen;
    for (uint32_t i = 0; i < lists.GetCount(); ++i) {
        const CFileListListItem& item = lists.GetItem(static_cast<int32_t>(i));
        auto* const library = dynamic_cast<CObjectFileLibrary*>(item.m_List);
        if (!library || item.m_List == textures)
            continue;
        for (uint32_t e = 0; e < library->GetCount(); ++e) {
            const auto entry = static_cast<int32_t>(e);
            CJString path;
            library->GetFilePath(path, entry);
            if (path.IsEmpty() || !CanOpenFile(path.GetText(), 0) || !seen.insert(path.GetText()).second)
                continue;
            ObjectFileOfTheContent file;
            file.m_Path = path.GetText();
            file.m_Library = item.m_Name.GetText();
            if (library != &sequences) {
                file.m_Object = library->GetObjectAt(entry);
                // A font measures its glyphs when it is first drawn, and a bitmap font keeps the height it measures
                // among its properties ("Height Without Decenders"): the property window draws the font it shows,
                // so its save writes the measure.
                if (auto* const font = dynamic_cast<CFont*>(file.m_Object))
                    (void)font->GetCapitalHeight();
                file.m_ReadAgain = [path = file.m_Path](const std::string& bytes) {
                    return ReadObjectFile(path, bytes);
                };
            } else {
                // The sequence list's "!None" entry reads no file: the game holds an empty sequence of the defaults.
                if (CJString(library->GetItemName(entry)).CompareNoCase(kNoSequenceName) == 0) {
                    file.m_Object = library->GetObjectAt(entry);
                } else {
                    file.m_Owned = ReadSequenceProperties(sequences, entry, path);
                    file.m_Object = file.m_Owned.get();
                }
                file.m_ReadAgain = [path = file.m_Path](const std::string& bytes) {
                    return ReadSequenceText(path, bytes);
                };
            }
            visit(file);
        }
    }
}

std::string WrittenForm(CObject& object)
{
    uint32_t size = 0;
    std::unique_ptr<uint8_t[]> bytes = object.WriteToMemory(size);
    return BytesOf(std::move(bytes), size);
}

std::string PropertyTexts(CObject& object)
{
    CObjectStream stream;
    if (!stream.OpenMemory(std::make_unique<CMemFileBuf>(), kOpenCreate | kOpenWrite, true))
        return std::string();
    stream.SetWriteEveryProperty(true);
    object.WriteAscii(stream, true);
    const std::unique_ptr<CFileBuf> buffer = stream.DetachBuffer();
    if (!buffer)
        return std::string();
    uint32_t size = 0;
    std::unique_ptr<uint8_t[]> bytes = buffer->DetachData(&size);
    return BytesOf(std::move(bytes), size);
}

std::string FirstDifferingLine(const std::string& first, const std::string& second)
{
    if (first == second)
        return std::string();
    size_t start = 0;
    int line = 1;
    for (;;) {
        const size_t firstEnd = first.find('\n', start);
        const size_t secondEnd = second.find('\n', start);
        const std::string a = first.substr(start, firstEnd == std::string::npos ? std::string::npos : firstEnd - start);
        const std::string b =
            second.substr(start, secondEnd == std::string::npos ? std::string::npos : secondEnd - start);
        if (a != b || firstEnd != secondEnd || firstEnd == std::string::npos) {
            auto shown = [](const std::string& text, size_t end) {
                std::string visible;
                for (const char c : text)
                    visible += c == '\r' ? std::string("\\r") : c == '\t' ? std::string("\\t") : std::string(1, c);
                return end == std::string::npos && text.empty() ? std::string("(end of file)") : visible;
            };
            return "line " + std::to_string(line) + ": \"" + shown(a, firstEnd) + "\" against \"" +
                   shown(b, secondEnd) + "\"";
        }
        start = firstEnd + 1;
        ++line;
    }
}
