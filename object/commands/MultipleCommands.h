#pragma once

#include "core/memory/ArrayPOD.h"
#include "object/commands/Command.h"

#include <cstdint>

// Several commands run as one, in the order they were added. It owns them.
class CMultipleCommands : public CCommand {
public:
    // Starts empty, or with the command.
    explicit CMultipleCommands(CCommand* first = nullptr);
    // Deletes the commands, the last first.
    ~CMultipleCommands() override;

    // Takes the command over; answers its index.
    uint32_t Add(CCommand* command);
    uint32_t GetCount() const { return m_Commands.GetCount(); }

    void Execute() override;
    // False as soon as one command cannot run.
    bool CanExecute() override;
    // True as soon as one command has a test.
    bool HasCanExecute() override;

private:
    CArrayPOD<CCommand*> m_Commands;
};
