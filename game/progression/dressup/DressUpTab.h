#pragma once

#include "object/classes/NormalClassInfo.h"
#include "game/framework/sprites/ButtonSpriteAI.h"

// A tab of the dress-up wardrobe ("Props", "Costumes", "Face", "Hats", "Hair", by its sprite's scripting name):
// pressed, its part of the wardrobe shows.
class CDressUpTab : public CButtonSpriteAI {
    TATTERLY_DECLARE_CLASS(CDressUpTab)

public:
    CDressUpTab() { ConstructMembers(); }
    // Leaves the dress-up state when it is the current tab.
    ~CDressUpTab() override;

    void OnClick() override;
};
