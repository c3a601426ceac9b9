#include "game/framework/playfield/PlayfieldLibrary.h"

#include "core/strings/JString.h"

CNewFileOptions* CPlayfieldLibrary::CreateNewItemOptions()
{
    // Listing first settles the folder the playfields were found in.
    GetCount();
    return CJString(GetFolder()).GetLength() >= 2 ? CObjectArrayTemplate<CPlayfield>::CreateNewItemOptions() : nullptr;
}

CPlayfieldLibrary* GetPlayfieldLibrary()
{
    static CPlayfieldLibrary library;
    return &library;
}
