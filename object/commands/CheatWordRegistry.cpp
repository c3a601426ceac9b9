/*
 * Follows the typed codes and runs a registered word's command when its last letter arrives.
 * Register stores the words and hooks the keyboard once; from then on HandleCharacter passes codes
 * to OnTypedCode, which keeps a progress record for each partial match. Codes are ignored until
 * the registry is enabled.
 */
#include "object/commands/CheatWordRegistry.h"

#include "core/input/KeyboardState.h"
#include "object/commands/Command.h"
#include "object/commands/FunctionCommand.h"

#include <cctype>

namespace {

bool g_HandlerInstalled = false;

// Typed codes are bytes; anything else matches no letter.
int32_t ToUpper(int32_t code)
{
    return code >= 0 && code <= 255 ? std::toupper(code) : code;
}

} // namespace

CCheatWordRegistry::CCheatWordRegistry() = default;

CCheatWordRegistry::~CCheatWordRegistry() = default;

CCheatWordRegistry& GetCheatWordRegistry()
{
    static CCheatWordRegistry registry;
    return registry;
}

void EnableCheatWords()
{
    GetCheatWordRegistry().SetEnabled(true);
}

void DisableCheatWords()
{
    GetCheatWordRegistry().SetEnabled(false);
}

void CCheatWordRegistry::Register(const CJString& word, CCommand* command)
{
    auto entry = std::make_unique<SEntry>();
    entry->m_Word = word;
    entry->m_Command.reset(command);
    m_Entries.push_back(std::move(entry));
    // One handler serves all the words; a second one would feed each code in twice.
    if (!g_HandlerInstalled) {
        g_HandlerInstalled = true;
        GetKeyboardInput().AddCharacterHandler(&CCheatWordRegistry::HandleCharacter, this);
    }
}

void CCheatWordRegistry::RegisterFunction(const char* word, void (*function)())
{
    Register(CJString(word), new CFunctionCommand(function));
}

bool CCheatWordRegistry::HandleCharacter(void* registry, int32_t code)
{
    static_cast<CCheatWordRegistry*>(registry)->OnTypedCode(code);
    return false;
}

void CCheatWordRegistry::OnTypedCode(int32_t code)
{
    if (!m_Enabled)
        return;
    const int32_t typed = ToUpper(code);
    // A new record starts at 0 and the loop below counts this same code as its first letter, so a
    // one-letter word completes at once. For "aab" typed as a, a, a, b, the record begun at the
    // second a completes.
    for (auto entry = m_Entries.rbegin(); entry != m_Entries.rend(); ++entry) {
        const CJString& word = (*entry)->m_Word;
        if (word.GetLength() > 0 && ToUpper(word.GetAt(0)) == typed)
            m_Progress.push_back(SProgress{entry->get(), 0});
    }
    // Runs from the back, so that erasing a record shifts only records already handled.
    for (size_t i = m_Progress.size(); i > 0; --i) {
        SProgress& progress = m_Progress[i - 1];
        const SEntry& entry = *progress.m_Entry;
        if (ToUpper(entry.m_Word.GetAt(progress.m_Matched)) != typed) {
            m_Progress.erase(m_Progress.begin() + static_cast<std::ptrdiff_t>(i - 1));
            continue;
        }
        if (++progress.m_Matched < entry.m_Word.GetLength())
            continue;
        // The record goes before the command runs, which may type or register in turn.
        m_Progress.erase(m_Progress.begin() + static_cast<std::ptrdiff_t>(i - 1));
        if (entry.m_Command)
            entry.m_Command->Execute();
    }
}
