#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"

#include <cstdint>

// How tutorial pop-ups look and sound: one general object, "Tutorial Display Options", shared by every tutorial.
class CTutorialDisplayOptions : public CObject {
    TATTERLY_DECLARE_CLASS(CTutorialDisplayOptions)

public:
    CTutorialDisplayOptions();
    ~CTutorialDisplayOptions() override;

    // The general object; a missing one, or one of another class, is fatal.
    static CTutorialDisplayOptions& Get();

    // Entry 0 of the font and audio lists means none.
    int32_t m_TitleFont = 0;
    int32_t m_OpenSound = 0;
    int32_t m_CloseSound = 0;
    // The pop-up's layout.
    int32_t m_FrameOverlayOptions = 0;
    int32_t m_ArrowSequence = 0;
};
