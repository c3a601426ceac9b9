#pragma once

#include "ui/JWindow.h"

#include <memory>

class CCommand;

// A window that runs its command when it is destroyed: added to another window, it tells its owner that the window
// went (windows destroy their children as they go).
class CCloseNotification : public CJWindow {
public:
    explicit CCloseNotification(CCommand* command);
    ~CCloseNotification() override;

    void Destroy() override;

private:
    std::unique_ptr<CCommand> m_Command;
};
