#pragma once

#include "object/commands/Command.h"

#include <cstdint>
#include <memory>
#include <vector>

// Several commands run as one, in the order they were added. It owns them.
class CMultipleCommands : public CCommand {
public:
    // Starts empty, or with the command.
    explicit CMultipleCommands(CCommand* first = nullptr);
    // Deletes the commands, the last first.
    ~CMultipleCommands() override;

    // Takes the command over; answers its index.
    uint32_t Add(CCommand* command);
    uint32_t GetCount() const { return static_cast<uint32_t>(m_Commands.size()); }

    void Execute() override;
    // False as soon as one command cannot run.
    bool CanExecute() override;
    // True as soon as one command has a test.
    bool HasCanExecute() override;

private:
    std::vector<std::unique_ptr<CCommand>> m_Commands;
};
