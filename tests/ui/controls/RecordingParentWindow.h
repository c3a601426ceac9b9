#pragma once

#include "ui/JWindow.h"

#include <cstdint>
#include <vector>

// A parent window of a given size that records the codes its children report.
class CRecordingParentWindow : public CJWindow {
public:
    CRecordingParentWindow(int32_t width, int32_t height) : CJWindow(nullptr) { SetRectXYWH(0, 0, width, height); }
    int32_t OnChildCommand(CJWindow* child, int32_t code) override
    {
        m_Codes.push_back(code);
        return CJWindow::OnChildCommand(child, code);
    }

    std::vector<int32_t> m_Codes;
};
