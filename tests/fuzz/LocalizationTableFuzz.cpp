#include "FuzzTargets.h"

#include "FuzzScratchFolder.h"

#include "core/lists/List.h"
#include "core/localisation/LocalizationTable.h"
#include "core/localisation/StringAnnotationPair.h"
#include "core/strings/JString.h"

#include <vector>

namespace {

// The table translates the game's registered texts in place; each run starts from the English ones.
class RegisteredTextsKept {
public:
    RegisteredTextsKept()
    {
        const CList<CStringAnnotationPair>& list = GetLocalizedStringList();
        for (uint32_t i = 0; i < list.GetCount(); ++i)
            m_Texts.push_back(*list[i].m_String);
    }
    ~RegisteredTextsKept()
    {
        const CList<CStringAnnotationPair>& list = GetLocalizedStringList();
        for (uint32_t i = 0; i < list.GetCount() && i < m_Texts.size(); ++i)
            *list[i].m_String = m_Texts[i];
    }
    RegisteredTextsKept(const RegisteredTextsKept&) = delete;
    RegisteredTextsKept& operator=(const RegisteredTextsKept&) = delete;

private:
    std::vector<CJString> m_Texts;
};

} // namespace

int FuzzLocalizationTable(const uint8_t* data, size_t size)
{
    if (size > kLocalizationTableLargestInput)
        return 0;
    const FuzzWorkingFolderScope inScratch;
    WriteFuzzScratchFile("Local.txt", data, size);
    const RegisteredTextsKept kept;
    // Errors in the file are fatal in the game, once the whole file was read; taken quietly, every entry is read.
    CJString firstError;
    CLocalizationTable table;
    table.SetQuietReports(&firstError);
    table.Load();
    // A text the file lacks is looked up, and added to the file.
    CJString text("A text the file does not hold %d times");
    table.Localize(text, "fuzz", 0);
    table.SetQuietReports(nullptr);
    return 0;
}
