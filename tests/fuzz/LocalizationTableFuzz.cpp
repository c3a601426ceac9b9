#include "FuzzTargets.h"

#include "FuzzScratchFolder.h"

#include "core/lists/List.h"
#include "core/localisation/LocalizationTable.h"
#include "core/localisation/StringAnnotationPair.h"
#include "core/strings/JString.h"

#include <vector>

namespace {

// The texts the seeds translate: plain, annotated over two lines, and with tokens the translation must keep.
CJString g_Pause("Pause");
CJString g_FuzzedTwoLines("Two\nlines");
CJString g_Hearts("%s[Name] has %d hearts.");
CJString g_Cafe("Caf\xE9");

// The game registers hundreds of texts, and each is looked up and, when the file lacks it, written back to the file
// at every load: the bulk of a run, the same work for each. Each run reads the file against a few texts instead, the
// seeds' and the first of the game's, which reach the same lookups, token checks and additions. The game's list and
// its English texts are put back after each run.
class FewRegisteredTexts {
public:
    FewRegisteredTexts()
    {
        constexpr uint32_t kGameTextsKept = 8;
        CList<CStringAnnotationPair>& list = GetLocalizedStringList();
        for (uint32_t i = 0; i < list.GetCount(); ++i)
            m_Game.push_back(list[i]);
        list.RemoveAll();
        list.Add({&g_Pause, nullptr, 0});
        list.Add({&g_FuzzedTwoLines, "a title", 0});
        list.Add({&g_Hearts, nullptr, 1});
        list.Add({&g_Cafe, nullptr, 0});
        for (uint32_t i = 0; i < kGameTextsKept && i < m_Game.size(); ++i)
            list.Add(m_Game[i]);
        for (uint32_t i = 0; i < list.GetCount(); ++i)
            m_English.push_back(*list[i].m_String);
    }
    ~FewRegisteredTexts()
    {
        CList<CStringAnnotationPair>& list = GetLocalizedStringList();
        for (uint32_t i = 0; i < list.GetCount() && i < m_English.size(); ++i)
            *list[i].m_String = m_English[i];
        list.RemoveAll();
        for (const CStringAnnotationPair& pair : m_Game)
            list.Add(pair);
    }
    FewRegisteredTexts(const FewRegisteredTexts&) = delete;
    FewRegisteredTexts& operator=(const FewRegisteredTexts&) = delete;

private:
    std::vector<CStringAnnotationPair> m_Game;
    std::vector<CJString> m_English;
};

} // namespace

int FuzzLocalizationTable(const uint8_t* data, size_t size)
{
    if (size > kLocalizationTableLargestInput)
        return 0;
    const FuzzWorkingFolderScope inScratch;
    WriteFuzzScratchFile("Local.txt", data, size);
    const FewRegisteredTexts texts;
    // Errors in the file are fatal in the game, once the whole file was read; taken quietly, every entry is read.
    CJString firstError;
    CLocalizationTable table;
    table.SetQuietReports(&firstError);
    // A damaged file is what is being fed; the reports it makes are taken quietly above.
    (void)table.Load();
    // A text the file lacks is looked up, and added to the file.
    CJString text("A text the file does not hold %d times");
    table.Localize(text, "fuzz", 0);
    table.SetQuietReports(nullptr);
    return 0;
}
