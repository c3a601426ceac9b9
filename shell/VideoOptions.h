#pragma once

#include "ui/MenuWindow.h"

class CJButton;
class CJSlider;
class CJStatic;
class CJTabControl;

// The engine's display settings window: a "General" page with the brightness slider, applied and kept at once, and
// an "Info" page that tells how the screen is set up. The game's own display screen derives from it and adds its
// controls to the general page.
class CVideoOptions : public CMenuWindow {
public:
    explicit CVideoOptions(CJWindow* parent);

    int32_t OnChildCommand(CJWindow* child, int32_t code) override;

protected:
    CJTabControl* m_Tabs = nullptr;
    CJWindow* m_GeneralPage = nullptr;
    CJWindow* m_InfoPage = nullptr;
    CJSlider* m_BrightnessSlider = nullptr;
    CJStatic* m_PixelFormat = nullptr;
    CJButton* m_DoneButton = nullptr;
};
