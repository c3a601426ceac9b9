#pragma once

#include "ui/JWindow.h"

#include <cstdint>
#include <memory>

class CCommand;

// A 22 x 22 swatch of an edited colour member; a left press runs its command (the colour property row's picker).
class CColorSpot : public CJWindow {
public:
    static constexpr int32_t kSize = 22;

    // `command` may be null: a disabled row's spot does nothing.
    CColorSpot(CJWindow* parent, const CColor& color, CCommand* command);
    ~CColorSpot() override;

    void Draw(CFrameInterface* frame) override;
    bool OnMouseDown(int32_t button, const CPoint& point) override;
    int32_t GetCursor(const CPoint& point) const override;

private:
    const CColor& m_Color;
    std::unique_ptr<CCommand> m_Command;
};
