#pragma once

#include "core/strings/JString.h"

#include <cstdint>
#include <vector>

class CFile;
struct CStringAnnotationPair;

// The translation of every text the player sees, from the translation file "Local.txt" (in the working folder, or
// else in the data folder; 8-bit or UTF-16 text). The file holds entries of two parts, each of which may run over
// several lines (a line break becomes "\n") and ends with "[END]":
//
//     ENGLISH: Pause[END]
//     LOCALIZED: Spielpause[END]
//
// An annotated string's English part ends with "[END]", a blank and the annotation in parentheses, and that whole
// text is its key. Texts the file does not know are added to it with their English text as the translation, so one
// run of the game gives translators the full list. Errors in the file are fatal: each shows its box, and the
// process ends with exit code -1 once the whole file has been read.
class CLocalizationTable {
public:
    // Called with every text after it was localised, and may change it.
    using StringHook = void (*)(CJString& text);

    CLocalizationTable();
    ~CLocalizationTable();
    CLocalizationTable(const CLocalizationTable&) = delete;
    CLocalizationTable& operator=(const CLocalizationTable&) = delete;

    // Compresses a loose credits text, reads the translation file and localises every registered string. Without
    // a translation file the strings stay English and the result is false; otherwise the result is whether no
    // error occurred (a credits cache that could not be written counts as one). "SimulateTranslation.txt" in the
    // working folder turns the simulated translation on.
    [[nodiscard]] bool Load();

    // The text becomes its translation. Once a file is loaded, a text it does not know is added to the table and
    // to the file. Then the simulated translation (unless `noSimulation`) and the string hook apply. An empty text
    // is left alone.
    void Localize(CJString& text, const char* annotation, int noSimulation);
    // Localises the record's string and checks that the translation kept its tokens.
    void LocalizeRegistered(const CStringAnnotationPair& record);
    // Every registered string, in registration order; the texts the file lacks are added to it in one write.
    void LocalizeAll();
    // Each "%" token of the English text ("%s[Name]", or two characters such as "%d" followed by a blank, comma or
    // period) must appear in the localised text, once for each time it appears in the English one.
    void CheckTokens(int line, const CJString& english, const CJString& localized);
    // Shows the fatal box "Error in localization text" and sets the error flag; ending the process is left to the
    // caller. While quiet reports are taken (see SetQuietReports) the text goes there instead, without a box.
    void ReportError(const CJString& message, int line, const CJString& english);
    // Text read quietly from outside the content (a paste) must not open a box: while a sink is set, errors go to it
    // (the first one kept) and the file's error flag is left alone. Null ends it. Answers the previous sink.
    CJString* SetQuietReports(CJString* sink);

    void SetStringHook(StringHook hook) { m_StringHook = hook; }

    // Token checking is on unless the text editor switched it off while it stores typed text.
    static void SetTokenChecking(bool on);
    static bool IsTokenChecking();

private:
    struct SPair {
        CJString m_Key;
        CJString m_Text;
    };
    // A text to add to the file, with what follows it on its English line: "[END]", and the annotation if any.
    struct SMissingText {
        CJString m_Text;
        CJString m_EnglishEnd;
    };

    void ReadEntries(CFile& file);
    // Appends the following lines to the text until it holds "[END]".
    void ReadContinuation(CFile& file, CJString& text, const CJString& english);
    void AddMissingText(const CJString& text, const char* annotation);
    void WriteMissingEntries();
    uint32_t GetFileFlags() const;

    CJString m_FileName;
    bool m_FoundInDataFolder = false;
    // A translation file was loaded: lookups and additions happen only then.
    bool m_Loaded = false;
    // Sorted by key with the case-sensitive CJString::Compare once loaded.
    std::vector<SPair> m_Pairs;
    bool m_Error = false;
    bool m_SimulateTranslation = false;
    StringHook m_StringHook = nullptr;
    CJString* m_QuietReports = nullptr;
    // Texts for the file that wait to be written together, and whether they wait for the end of LocalizeAll.
    std::vector<SMissingText> m_MissingTexts;
    bool m_CollectingMissing = false;
};

// The process-wide table.
CLocalizationTable& GetLocalizationTable();

// The simulated translation, which shows at a glance whether a text goes through the table: a text of at least two
// characters becomes the characters 0xCA 0x6C 0x20, the text, and 0xD5.
void WrapSimulatedTranslation(CJString& text);

// The name of the language the texts are in: "English" until a translation replaces it.
const CJString& GetLanguageName();
