#pragma once

#include "object/libraries/ObjectArrayTemplate.h"
#include "text/overlays/FrameOverlayOptions.h"

#include <cstdint>

// Layout files are named after their layout with the kind "FOO": the layout HUD is read from "Resources/HUD.FOO".
template <>
struct CObjectFileTraits<CFrameOverlayOptions> {
    static constexpr CObjectFileKind kKind{"FOO"};
};

// The library of every layout file of the game. Game code fetches layouts by index (its "Frame Overlay Options"
// list properties) and nested layouts refer to entries of it. Like every library it refuses a file whose root is
// not a layout ("File contains invalid class type of ") and ends the program on an entry that cannot be read.
class CFrameOverlayOptionsList : public CObjectArrayTemplate<CFrameOverlayOptions> {
public:
    CBrowserItemFactory GetBrowserItemFactory() const override;
};

// Built empty on first use; the engine opens it with Open("Frame Overlay Options", "Resources", 0).
CFrameOverlayOptionsList& GetFrameOverlayOptionsList();
