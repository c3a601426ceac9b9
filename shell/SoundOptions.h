#pragma once

#include "ui/MenuWindow.h"

class CJButton;
class CJCheckBox;
class CJSlider;
class CJStatic;

// The engine's sound settings window: a mute box and a volume slider for the master, the effects and the music,
// each applied at once and kept in the settings. The game's own sound screen derives from it and may put other
// controls in the same members; the handlers act on whatever the members hold.
class CSoundOptions : public CMenuWindow {
public:
    explicit CSoundOptions(CJWindow* parent);

    int32_t OnChildCommand(CJWindow* child, int32_t code) override;

    // Each slider is dimmed while its row is muted.
    void UpdateSliderStates();

protected:
    CJCheckBox* m_MasterMute = nullptr;
    CJSlider* m_MasterSlider = nullptr;
    CJStatic* m_EffectsLabel = nullptr;
    CJCheckBox* m_EffectsMute = nullptr;
    CJSlider* m_EffectsSlider = nullptr;
    CJStatic* m_MusicLabel = nullptr;
    CJCheckBox* m_MusicMute = nullptr;
    CJSlider* m_MusicSlider = nullptr;
    CJButton* m_DoneButton = nullptr;
};
