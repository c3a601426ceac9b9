#include "game/framework/playfield/PlayfieldLibrary.h"

CObjectArrayTemplate<CPlayfield>* GetPlayfieldLibrary()
{
    static CObjectArrayTemplate<CPlayfield> library("Playfield", "Resources");
    return &library;
}
