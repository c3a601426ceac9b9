#pragma once

#include "ui/controls/JStatic.h"

// A line that shows what the clipboard holds, read afresh at every step.
class CClipboardLine : public CJStatic {
public:
    explicit CClipboardLine(CJWindow* parent);

    bool Update(float dt) override;
};
