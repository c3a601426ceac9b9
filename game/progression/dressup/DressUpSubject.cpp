#include "game/progression/dressup/DressUpSubject.h"

#include "core/strings/JString.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"

namespace {

CJString& ChosenName()
{
    static CJString name;
    return name;
}

} // namespace

void SelectDressUpSubject(const char* spriteName)
{
    ChosenName() = spriteName;
}

void ClearDressUpSubject()
{
    ChosenName().Empty();
}

CSprite* GetDressUpSubject()
{
    const CJString& name = ChosenName();
    if (name.IsEmpty())
        return nullptr;
    CPlayfield* const playfield = GetCurrentPlayfield();
    return playfield ? playfield->FindSpriteByName(name.GetText()) : nullptr;
}
