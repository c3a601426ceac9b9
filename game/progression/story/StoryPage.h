#pragma once

#include "core/localisation/LocalizedString.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"

#include <cstdint>

// One illustrated page of a story chapter: its line of text, its picture and its own layout.
class CStoryPage : public CObject {
    TATTERLY_DECLARE_CLASS(CStoryPage)

public:
    CStoryPage();
    ~CStoryPage() override { DestroyMembers(); }

    CLocalizedString m_Text;
    // Sequence list index.
    int32_t m_Image = 0;
    // Index in the layout library.
    int32_t m_OverlayFoo = 0;
};
