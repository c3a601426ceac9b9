#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "graphics/frames/colours/Color.h"

#include <cstdint>

// How a loading screen's feedback may look: a sequence and where it stands, and a loading bar's place, size and
// colours. Object files may hold it, the editors show and save it, and it is read with the content; the loading
// screen draws from its layouts "Splash" and "Splash2" and does not consult it.
class CLoadingFeedbackDisplayOptions : public CObject {
    TATTERLY_DECLARE_CLASS(CLoadingFeedbackDisplayOptions)

public:
    CLoadingFeedbackDisplayOptions();
    ~CLoadingFeedbackDisplayOptions() override;

    // Entry 0 of the sequence list means none.
    int32_t m_SequenceToUse = 0;
    int32_t m_SequencePosition[2] = {512, 384};
    CColor m_FillColor;
    CColor m_OutLineColor;
    int32_t m_LoadingBarPosition[2] = {412, 650};
    int32_t m_LoadingBarWidth = 200;
    int32_t m_LoadingBarHeight = 10;
};
