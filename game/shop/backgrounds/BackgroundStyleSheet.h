#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/libraries/ObjectArrayTemplate.h"

#include <cstdint>

class CSequence;

// The picture behind a level's playfield: a sequence of the global sequence list, drawn as it animates by the
// clock. Levels choose a style sheet by its index in the background library, and the same index picks the
// customers' check-out sound.
class CBackgroundStyleSheet : public CObject {
    TATTERLY_DECLARE_CLASS(CBackgroundStyleSheet)

public:
    CBackgroundStyleSheet() { ConstructMembers(); }
    ~CBackgroundStyleSheet() override { DestroyMembers(); }

    // The "Background Image" sequence; null when the sequence list has no such entry.
    CSequence* GetBackgroundSequence() const;

    // Index in the global sequence list.
    int32_t m_BackgroundImage = 0;
};

template <>
struct CObjectFileTraits<CBackgroundStyleSheet> {
    static constexpr CObjectFileKind kKind{"Background.txt"};
};

// The background library: every "Background.txt" file under the folder it is opened on. Its image browser shows
// each style sheet's picture.
class CBackgroundStyleSheetArray : public CObjectArrayTemplate<CBackgroundStyleSheet> {
public:
    CBrowserItemFactory GetBrowserItemFactory() const override;
};

// Built empty on first use and destroyed at exit; the game's Init opens it with Open("Background", "Resources", 0).
CBackgroundStyleSheetArray* GetBackgroundStyleSheetArray();
