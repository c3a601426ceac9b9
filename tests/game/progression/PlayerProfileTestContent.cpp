/*
 * Builds a small data folder and opens the global libraries on it, so tests can turn content names
 * into library indices. The members come first: the folder exists and is the data root before the
 * constructor body writes files, and it stays so until the destructor body has emptied the
 * libraries. The files must be written before the libraries are opened.
 */
#include "PlayerProfileTestContent.h"

#include "object/libraries/GeneralObjectArray.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "sound/FileList.h"
#include "game/shop/customers/CustomerStyleSheetArray.h"
#include "game/shop/goods/Item.h"
#include "game/progression/state/GameState.h"
#include "game/progression/tutorials/Tutorial.h"

namespace {

// An object text that sets no property: for "CItem" the class name, an opening and a closing
// brace, each on its own line.
std::string Block(const char* className)
{
    return std::string(className) + "\r\n{\r\n}\r\n";
}

void Relist()
{
    GetCustomerStyleSheetArray()->Open(nullptr, "Resources", 0);
    GetItemArray()->Open(nullptr, "Resources", 0);
    GetTutorialArray()->Open(nullptr, "Resources", 0);
    GetGameStateArray()->Open(nullptr, "Resources", 0);
    GetFrameOverlayOptionsList().Open(nullptr, "Resources", 0);
    GetGeneralObjectArray()->Open(nullptr, "Resources", 0);
    FillMusicFileList();
}

} // namespace

PlayerProfileContent::PlayerProfileContent()
{
    for (const char* customer : {"!None", "Male_Mannequin", "Female_Mannequin"})
        Write(std::string("Resources/") + customer + ".Customer.txt", Block("CCustomerStyleSheet"));
    for (const char* item : kItems)
        Write(std::string("Resources/") + item + ".Item.txt", Block("CItem"));
    for (const char* tutorial : {"!None", "Intro", "Shopping Tutorial"})
        Write(std::string("Resources/") + tutorial + ".Tutorial.txt", Block("CTutorial"));
    Write("Resources/Initial.GameState.txt", Block("CGameState"));
    // The music list's placeholder of no song, the rules' default sandbox song and another.
    for (const char* song : {"!None.wav", "Main Theme Sandbox.ogg", "Victory.ogg"})
        Write(std::string("Music/") + song, "");
    for (const char* layout : kLayouts)
        Write(std::string("Resources/") + layout + ".FOO", Block("CFrameOverlayOptions"));
    // Comes last, since the libraries list what the folder holds at this moment.
    Relist();
}

PlayerProfileContent::~PlayerProfileContent()
{
    // Empties the libraries in the reverse of the order in which Relist opened them.
    GetGeneralObjectArray()->Clear();
    GetFrameOverlayOptionsList().Clear();
    GetGameStateArray()->Clear();
    GetTutorialArray()->Clear();
    GetItemArray()->Clear();
    GetCustomerStyleSheetArray()->Clear();
}

void PlayerProfileContent::AddGeneralObject(const std::string& name, const std::string& text) const
{
    Write("Resources/" + name + ".Object.txt", text);
    // Emptied first, so that writing a name a second time replaces the earlier object instead of
    // listing it beside the new one.
    GetGeneralObjectArray()->Clear();
    GetGeneralObjectArray()->Open(nullptr, "Resources", 0);
}

// Gives -1 for a name the library lacks, as do the three lookups below.
int32_t PlayerProfileContent::Item(const char* name)
{
    return GetItemArray()->Find(name, -1);
}

int32_t PlayerProfileContent::Tutorial(const char* name)
{
    return GetTutorialArray()->Find(name, -1);
}

int32_t PlayerProfileContent::Layout(const char* name)
{
    return GetFrameOverlayOptionsList().Find(name, -1);
}

int32_t PlayerProfileContent::Customer(const char* name)
{
    return GetCustomerStyleSheetArray()->Find(name, -1);
}
