#include "core/localisation/LocalizationTable.h"

#include "core/archives/ArchiveRegistry.h"
#include "core/files/DataPath.h"
#include "core/files/File.h"
#include "core/files/FileOpenFlags.h"
#include "core/files/MemFileBuf.h"
#include "core/localisation/CompressCreditsText.h"
#include "core/localisation/LocalizableText.h"
#include "core/localisation/StringAnnotationPair.h"
#include "core/system/SystemServices.h"

#include "platform/system/Process.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

namespace {

const char* const kTranslationFile = "Local.txt";
const char* const kCreditsSource = "-Credits.txt";
const char* const kSimulationSwitch = "SimulateTranslation.txt";
const char* const kEnglishPrefix = "ENGLISH: ";
const char* const kLocalizedPrefix = "LOCALIZED: ";
const char* const kEnd = "[END]";
const int kEndLength = 5;
constexpr size_t kFirstPairRoom = 10;

bool g_TokenChecking = true;

CLocalizableText g_LanguageName("English", "Language Name");

bool StartsWith(const CJString& line, const char* prefix)
{
    return line.CompareNoCaseN(prefix, static_cast<int>(std::strlen(prefix))) == 0;
}

CJString AfterPrefix(const CJString& line, const char* prefix)
{
    return line.Mid(static_cast<int>(std::strlen(prefix)));
}

// One text line. An 8-bit file carries characters above 255 in the "UNICODE-HEX<" form that the file layer writes
// for them, so they read back as they were added.
bool ReadTextLine(CFile& file, CJString& line)
{
    if (!file.ReadLine(line)) {
        line.Empty();
        return false;
    }
    if (!file.IsUtf16Text())
        line.DecodeUnicodeHex();
    return true;
}

CJString ExpectedLineMessage(const char* prefix, const CJString& line)
{
    CJString message("Was expecting to find a line starting with \"", prefix, "\" but instead found \"");
    message.Append(line);
    message.Append("\".  ");
    return message;
}

// The order of the table's keys: case-sensitive, so texts that differ only in case are translated apart.
bool KeyBefore(const CJString& a, const CJString& b)
{
    return a.Compare(b) < 0;
}

// Characters that may follow a two-character token such as "%d".
bool EndsToken(int c)
{
    return c == ' ' || c == ',' || c == '.';
}

// Whether the bytes of the file end with a line end, in the file's own encoding; an empty file needs none.
bool NeedsLineEndBefore(const CMemFileBuf& content, bool utf16)
{
    const uint8_t* const data = content.GetData();
    const uint32_t size = content.GetSize();
    if (utf16) {
        // After the two bytes of the byte-order mark.
        if (size < 4)
            return false;
        const unsigned last = data[size - 2] | (data[size - 1] << 8);
        return last != '\n' && last != '\r';
    }
    return size > 0 && data[size - 1] != '\n' && data[size - 1] != '\r';
}

} // namespace

CLocalizationTable::CLocalizationTable() = default;
CLocalizationTable::~CLocalizationTable() = default;

void CLocalizationTable::SetTokenChecking(bool on)
{
    g_TokenChecking = on;
}

bool CLocalizationTable::IsTokenChecking()
{
    return g_TokenChecking;
}

uint32_t CLocalizationTable::GetFileFlags() const
{
    return m_FoundInDataFolder ? 0u : static_cast<uint32_t>(kOpenWorkingFolder);
}

bool CLocalizationTable::Load()
{
    m_Error = false;
    bool creditsCached = true;
    if (CanOpenFile(kCreditsSource, 0) && !ExistsInArchives(kCreditsSource))
        creditsCached = CompressCreditsText();

    m_FileName = kTranslationFile;
    m_Pairs.clear();
    m_MissingTexts.clear();
    CFile file;
    m_FoundInDataFolder = false;
    if (!file.Open(m_FileName.GetText(), kOpenRead | kOpenInMemory | kOpenWorkingFolder)) {
        m_FoundInDataFolder = true;
        if (!file.Open(m_FileName.GetText(), kOpenRead | kOpenInMemory)) {
            m_FoundInDataFolder = false;
            m_Loaded = false;
            m_SimulateTranslation = false;
            LocalizeAll();
            return false;
        }
    }
    m_SimulateTranslation = DiskPathExists(kSimulationSwitch, kOpenWorkingFolder);

    m_Pairs.reserve(kFirstPairRoom);
    ReadEntries(file);
    // Each error showed its box as the reader met it, so one run lists every fault of the file; the fatal end comes
    // once, after the last, which is why this is not ExitWithFatalError. A translation known to be wrong must not run.
    if (m_Error)
        platform::ExitProcess(-1);
    std::sort(m_Pairs.begin(), m_Pairs.end(),
              [](const SPair& a, const SPair& b) { return KeyBefore(a.m_Key, b.m_Key); });
    file.CloseAfterReading();
    m_Loaded = true;
    LocalizeAll();
    return !m_Error && creditsCached;
}

void CLocalizationTable::ReadEntries(CFile& file)
{
    CJString line;
    // A line that ended the previous entry badly is looked at again as the start of the next.
    bool lineRead = false;
    for (;;) {
        if (!lineRead && !ReadTextLine(file, line))
            break;
        lineRead = false;
        if (!StartsWith(line, kEnglishPrefix)) {
            if (!line.IsBlank())
                ReportError(ExpectedLineMessage(kEnglishPrefix, line), file.GetLineCount(), CJString());
            continue;
        }

        CJString english = AfterPrefix(line, kEnglishPrefix);
        ReadContinuation(file, english, english);
        const int englishEnd = english.FindString(kEnd);
        if (englishEnd < 0) {
            ReportError("Could not find the \"[END]\" in the english version of the string\"", file.GetLineCount(),
                        english);
            continue;
        }
        // Text after "[END]" is an annotation, which belongs to the key.
        const CJString key = englishEnd + kEndLength == english.GetLength() ? english.Left(englishEnd) : english;
        const CJString englishText = english.Left(englishEnd);

        ReadTextLine(file, line);
        if (!StartsWith(line, kLocalizedPrefix)) {
            ReportError(ExpectedLineMessage(kLocalizedPrefix, line), file.GetLineCount(), englishText);
            // The entry lacks its translation; a following entry is read as usual.
            lineRead = StartsWith(line, kEnglishPrefix);
            continue;
        }
        CJString localized = AfterPrefix(line, kLocalizedPrefix);
        ReadContinuation(file, localized, englishText);
        const int localizedEnd = localized.FindString(kEnd);
        if (localizedEnd < 0) {
            ReportError("Could not find the \"[END]\" in the localized version of the string\"",
                        file.GetLineCount(), englishText);
            continue;
        }
        localized = localized.Left(localizedEnd);

        CheckTokens(file.GetLineCount(), englishText, localized);
        m_Pairs.push_back(SPair{key, localized});
    }
}

void CLocalizationTable::ReadContinuation(CFile& file, CJString& text, const CJString& english)
{
    CJString next;
    while (text.FindString(kEnd) < 0 && ReadTextLine(file, next)) {
        if (StartsWith(next, kLocalizedPrefix) || StartsWith(next, kEnglishPrefix))
            ReportError("Found the begining of a new line before the previous line was properly terminated.  The "
                        "previous line is mising a proper \"[END]\".",
                        file.GetLineCount(), english);
        text.AppendChar('\n');
        text.Append(next);
    }
}

void CLocalizationTable::Localize(CJString& text, const char* annotation, int noSimulation)
{
    if (text.IsEmpty())
        return;
    if (m_Loaded) {
        const bool annotated = annotation && annotation[0];
        CJString key = text;
        if (annotated) {
            key.Append(kEnd);
            key.AppendFormat(" (%s)", annotation);
        }
        const auto at = std::lower_bound(m_Pairs.begin(), m_Pairs.end(), key,
                                         [](const SPair& pair, const CJString& k) { return KeyBefore(pair.m_Key, k); });
        if (at != m_Pairs.end() && at->m_Key.Compare(key) == 0) {
            text = at->m_Text;
        } else {
            m_Pairs.insert(at, SPair{key, text});
            AddMissingText(text, annotated ? annotation : nullptr);
        }
    }
    if (m_SimulateTranslation && noSimulation == 0)
        WrapSimulatedTranslation(text);
    if (m_StringHook)
        m_StringHook(text);
}

void CLocalizationTable::AddMissingText(const CJString& text, const char* annotation)
{
    CJString englishEnd(kEnd);
    if (annotation)
        englishEnd.AppendFormat(" (%s)", annotation);
    m_MissingTexts.push_back(SMissingText{text, englishEnd});
    if (!m_CollectingMissing)
        WriteMissingEntries();
}

void CLocalizationTable::WriteMissingEntries()
{
    std::vector<SMissingText> missing;
    missing.swap(m_MissingTexts);
    if (missing.empty())
        return;

    // The file is rewritten whole through a temporary file, so the lines go in the file's own encoding and an
    // interrupted write leaves the translations as they were. A file that has gone since the load starts afresh.
    const uint32_t flags = GetFileFlags();
    std::unique_ptr<CMemFileBuf> content = LoadFileToMemory(m_FileName.GetText(), kOpenRead | kOpenNoNotify | flags);
    if (!content)
        content = std::make_unique<CMemFileBuf>();
    CFile text;
    if (!text.Open(GetMemoryFileBufName(std::move(content), m_FileName.GetText()).GetText(), kOpenRead | kOpenWrite))
        return;
    const bool utf16 = text.IsUtf16Text();
    const bool lineEndMissing = NeedsLineEndBefore(*static_cast<const CMemFileBuf*>(text.GetBuffer()), utf16);
    text.SetIndenting(false);
    // An entry written after an unterminated last line would join it and be lost to the next load.
    bool written = text.Seek(static_cast<int32_t>(text.GetSize())) && (!lineEndMissing || text.WriteText("\r\n"));
    // The texts go apart from the markers: in an 8-bit file a text beyond 8 bits takes its "UNICODE-HEX<" form, and
    // the markers must stay readable around it.
    for (const SMissingText& entry : missing) {
        const bool english =
            text.WriteText(kEnglishPrefix) && text.WriteText(entry.m_Text) && text.WriteLine(entry.m_EnglishEnd);
        const bool localized =
            text.WriteText(kLocalizedPrefix) && text.WriteText(entry.m_Text) && text.WriteLine(kEnd);
        written = english && localized && text.WriteLine("") && written;
    }
    const std::unique_ptr<CFileBuf> buffer = text.DetachBuffer();
    if (!written || !buffer)
        return;

    const CMemFileBuf& memory = *static_cast<const CMemFileBuf*>(buffer.get());
    CFile target;
    // A file that cannot be written is left alone; so is one whose new bytes did not all reach the disk, which the
    // close refuses to put in its place.
    if (target.Open(m_FileName.GetText(), kOpenWrite | kOpenCreate | flags))
        target.Write(memory.GetData(), memory.GetSize());
}

void CLocalizationTable::LocalizeRegistered(const CStringAnnotationPair& record)
{
    CJString& text = *record.m_String;
    const CJString source = text;
    Localize(text, record.m_Annotation, record.m_NoSimulation);
    CheckTokens(-1, source, text);
}

void CLocalizationTable::LocalizeAll()
{
    m_CollectingMissing = true;
    const CList<CStringAnnotationPair>& list = GetLocalizedStringList();
    for (uint32_t i = 0; i < list.GetCount(); ++i)
        LocalizeRegistered(list[i]);
    m_CollectingMissing = false;
    WriteMissingEntries();
}

void CLocalizationTable::CheckTokens(int line, const CJString& english, const CJString& localized)
{
    if (!g_TokenChecking)
        return;
    CJString remaining = localized;
    const int length = english.GetLength();
    for (int i = 0; i < length; ++i) {
        if (english.GetAt(i) != '%')
            continue;
        // Past the end of the text both read as 0, which neither form of token takes.
        const int next = english.GetAtChecked(i + 1);
        const int after = english.GetAtChecked(i + 2);
        int tokenLength = 0;
        if (next != 0 && after == '[') {
            const int close = english.Find(']', i + 3);
            if (close < 0) {
                ReportError("Bad string to be localized.  No closing ]", line, english);
                return;
            }
            tokenLength = close - i + 1;
        } else if (next != 0 && !EndsToken(next) && EndsToken(after)) {
            tokenLength = 2;
        } else {
            continue;
        }
        const CJString token = english.Mid(i, tokenLength);
        const int at = remaining.FindString(token);
        if (at >= 0) {
            remaining.Delete(at, tokenLength);
        } else {
            CJString message("Bad Localization.  Localized version of the string is missing the \"");
            message.Append(token);
            message.Append("\" token");
            ReportError(message, line, english);
        }
        i += tokenLength - 1;
    }
}

void CLocalizationTable::ReportError(const CJString& message, int line, const CJString& english)
{
    CJString text;
    text.Format("Error in localization text at line %d.  ", line);
    text.Append(message);
    if (english.IsNotEmpty()) {
        text.Append("  The problem occured in the line with english text of \"");
        text.Append(english);
        text.AppendChar('"');
    }
    if (m_QuietReports) {
        if (m_QuietReports->IsEmpty())
            *m_QuietReports = text;
        return;
    }
    m_Error = true;
    ShowFatalError("Error in localization text", text.GetEightBitForm().GetText());
}

CJString* CLocalizationTable::SetQuietReports(CJString* sink)
{
    return std::exchange(m_QuietReports, sink);
}

CLocalizationTable& GetLocalizationTable()
{
    static CLocalizationTable table;
    return table;
}

void WrapSimulatedTranslation(CJString& text)
{
    if (text.GetLength() < 2)
        return;
    CJString wrapped("\xCA\x6C\x20");
    wrapped.Append(text);
    wrapped.AppendChar('\xD5');
    text = std::move(wrapped);
}

const CJString& GetLanguageName()
{
    return g_LanguageName;
}
