#pragma once

#include "shell/VideoOptions.h"

#include <cstdint>

class CJButton;
class CJStatic;

// The engine's display window in the game's dress, on the game's board with its pages chosen by plaques, with the
// choice of full screen or a window and, in full screen, of the desktop's resolution (letterboxed) or 1024 x 768
// (stretched). A choice takes effect at the next update.
class CGameVideoOptions : public CVideoOptions {
public:
    explicit CGameVideoOptions(CJWindow* parent);

    bool Update(float dt) override;
    int32_t OnChildCommand(CJWindow* child, int32_t code) override;

private:
    // The radios and the resolution row as the screen stands now.
    void Synchronise();
    // The general page's rows, the tabs round them, the Done button under them and the window round it all.
    void LayOut(CJStatic* brightnessLabel);

    CJStatic* m_TypeLabel = nullptr;
    CJButton* m_FullScreen = nullptr;
    CJButton* m_Windowed = nullptr;
    CJStatic* m_ResolutionLabel = nullptr;
    CJButton* m_Desktop = nullptr;
    CJButton* m_Stretched = nullptr;
    // The engine's window has two pages, the general and the information page; a plaque chooses each.
    static constexpr int32_t kPageCount = 2;
    CJButton* m_PageButtons[kPageCount] = {};
    bool m_Changed = false;
};
