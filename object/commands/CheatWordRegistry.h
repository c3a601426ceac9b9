#pragma once

#include "core/strings/JString.h"

#include <cstdint>
#include <memory>
#include <vector>

class CCommand;

// Words the game binds to commands, typed anywhere in the game with no window to type them into: debugging
// switches and a hidden debug mode. The registry sees every typed code before the keyboard ring does, never
// consumes one, and runs a word's command when its last letter is typed. Matching ignores case, words may overlap,
// one code may complete several words, and a wrong letter drops a partial match.
class CCheatWordRegistry {
public:
    ~CCheatWordRegistry();
    CCheatWordRegistry(const CCheatWordRegistry&) = delete;
    CCheatWordRegistry& operator=(const CCheatWordRegistry&) = delete;

    // The registry owns the command. The first registration of the process puts the registry's handler on the
    // process keyboard.
    void Register(const CJString& word, CCommand* command);
    void RegisterFunction(const char* word, void (*function)());

    // Off until the game turns it on; the editor turns it off while it is open, so that typing there runs nothing.
    void SetEnabled(bool on) { m_Enabled = on; }
    bool IsEnabled() const { return m_Enabled; }

    void OnTypedCode(int32_t code);

private:
    friend CCheatWordRegistry& GetCheatWordRegistry();

    struct SEntry {
        CJString m_Word;
        std::unique_ptr<CCommand> m_Command;
    };
    // A word being typed: how many of its letters have been matched.
    struct SProgress {
        const SEntry* m_Entry;
        int32_t m_Matched;
    };

    CCheatWordRegistry();
    static bool HandleCharacter(void* registry, int32_t code);

    // In registration order; the newest is tried first.
    std::vector<std::unique_ptr<SEntry>> m_Entries;
    bool m_Enabled = false;
    std::vector<SProgress> m_Progress;
};

// The registry of the process, built on first use.
CCheatWordRegistry& GetCheatWordRegistry();
void EnableCheatWords();
void DisableCheatWords();
