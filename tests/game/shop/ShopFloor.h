#pragma once

#include "core/services/Service.h"
#include "object/classes/ClassInfo.h"
#include "object/libraries/GeneralObjectArray.h"
#include "object/properties/PropertyArrayProperty.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "text/fonts/FontList.h"
#include "text/fonts/TrueTypeFileList.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "sound/audio/AudioList.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/services/IllegalMovesService.h"
#include "game/framework/sprites/DraggedSprite.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/customers/CustomerStyleSheetArray.h"
#include "game/shop/goods/Character.h"
#include "game/shop/goods/Item.h"
#include "game/shop/goods/ItemType.h"
#include "game/shop/goods/Outfit.h"
#include "game/shop/level/CurrentLevel.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/returns/ReturnsGame.h"
#include "game/shop/returns/ReturnsUpgrade.h"
#include "game/shop/stations/Station.h"
#include "game/shop/stations/StationType.h"
#include "game/shop/tiles/GridGameBoard.h"
#include "game/shop/tiles/Tile.h"
#include "game/shop/workers/PlayerCharacter.h"
#include "game/shop/workers/WorkerStyleSheet.h"
#include "game/progression/messages/IllegalMoveDisplay.h"

#include "support/DataRootScope.h"
#include "support/SourceTree.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// A small shop floor of the test's own: a data root with the check-out balloon's layout and its fonts; the station
// types "!None" (0), "Cash Register" (1), "Fitting Room" (2, 40 dollars, 2 seconds), "Hair Chair" (3) and "Waiting"
// (4), visited from the chair to the register; the item types "Torso" (Fitting Room) and "Hair" (Hair Chair) with the
// items "Gown" and "Wig"; the customer styles "!None", "Ada" and the two mannequins; the worker style sheet "Player"
// (200 pixels per second). The playfield, served as the current one, has the layers "Lot", "Customers", "Crew" and
// "Effects"; the test puts stations, customers and the player character there. A fresh level is held with the
// customer options' and station options' defaults.
class ShopFloorTest : public testing::Test {
protected:
    // Library indices: the library lists its entries by name.
    enum : int32_t { kNone = 0, kRegister = 1, kFitting = 2, kHair = 3, kWaiting = 4 };

    ShopFloorTest()
    {
        // The check-out balloon's layout and the fonts it writes with, which placing a balloon measures.
        for (const char* name : {"-Heart Full.TGA", "-Heart Empty.TGA", "-Heart Empty Warning.TGA", "!None.Audio.txt",
                                 "Move In Baloon.FOO", "Fonts/!None.FONT.TXT", "Fonts/!default.ttf",
                                 "Fonts/Body Cream 16.FONT.TXT", "Fonts/Title Gold 28.FONT.TXT"})
            m_Folder.Write(std::string("Resources/") + name,
                           ReadWholeFile(SourcePath(std::string("data/Resources/") + name)));
        // The audio the style sheets play by default, silent here.
        Write("Customer Mad Flashing.Audio.txt", "CAudioRandomFromSet", {});
        Write("!None.StationType.txt", "CStationType", {"Name=!None"});
        Write("Waiting.StationType.txt", "CStationType",
              {"Name=Waiting", "Customers Sit Here=1", "Allow Queue With No Customer=0", "Customer Stand Offset=0,-20"});
        Write("Fitting Room.StationType.txt", "CStationType",
              {"Name=Fitting Room", "Revenue=40", "Time To Service Customer=2", "Customer Stand Offset=0,30",
               "Worker Stand Offset=-50,0", "Used To Calculate Stations To Visit=1"});
        Write("Hair Chair.StationType.txt", "CStationType",
              {"Name=Hair Chair", "Revenue=30", "Used To Calculate Stations To Visit=1", "Can Force Customer Visit=1"});
        Write("Cash Register.StationType.txt", "CStationType", {"Name=Cash Register", "Time To Service Customer=1"});
        Write("!None.ItemType.txt", "CItemType", {});
        Write("Torso.ItemType.txt", "CItemType", {"Station Type=Fitting Room", "Goes On Head=0"});
        Write("Hair.ItemType.txt", "CItemType", {"Station Type=Hair Chair"});
        Write("!None.Item.txt", "CItem", {});
        Write("Gown.Item.txt", "CItem", {"Item Type=Torso"});
        Write("Wig.Item.txt", "CItem", {"Item Type=Hair"});
        Write("!None.Character.txt", "CCharacter", {});
        Write("!None.Customer.txt", "CCustomerStyleSheet", {});
        Write("Ada.Customer.txt", "CCustomerStyleSheet", {"Is Female=1"});
        // The styles a player profile dresses its mannequins as, which the statistics name by default.
        Write("Male_Mannequin.Customer.txt", "CCustomerStyleSheet", {});
        Write("Female_Mannequin.Customer.txt", "CCustomerStyleSheet", {"Is Female=1"});
        Write("Player.WorkerStyleSheet.txt", "CWorkerStyleSheet", {"Walking Speed=200", "Feet Offset=0,0"});
        Write("Station Options.Object.txt", "CStationOptions",
              {"Station Order List=Array\r\n{\r\nItem Count=4\r\nStation Order=Waiting\r\nStation Order=Fitting Room"
               "\r\nStation Order=Hair Chair\r\nStation Order=Cash Register\r\n}"});
        Write("Customer Options.Object.txt", "CCustomerOptions", {});
        // The shop's closing sign, shown as the last customer of a level arrives.
        Write("HUD Options.Object.txt", "CHudOptions", {});
        // Each message the shop floor may refuse a move with reads as its own id.
        std::string messages = "Message List=Array\r\n{";
        for (const char* id : {"StationTaken", "WrongStationForCustomer", "DraggingDisabled", "PCQueuingDisabled",
                               "PacifierDisabled", "CantDropOnLot", "CustomerTooHappyForPacifier",
                               "DropCookiesOnCustomer"})
            messages += std::string("\r\nMessage=CIllegalMoveMessage\r\n{\r\nMessage ID=") + id + "\r\nMessage=" + id +
                        "\r\n}";
        Write("Illegal Move Options.Object.txt", "CIllegalMoveMessageOptions", {messages + "\r\n}"});
        GetIllegalMoveDisplay().Hide();
        GetSequenceList().Open(nullptr, "Resources", 0);
        GetAudioList()->Open(nullptr, "Resources", 0);
        EnumerateTrueTypeFiles();
        GetFontList().Open("Fonts", "Resources|Fonts", 0);
        GetFrameOverlayOptionsList().Open(nullptr, "Resources", 0);
        GetGeneralObjectArray()->Open("General Objects", "Resources", 0);
        GetCustomerStyleSheetArray()->Open(nullptr, "Resources", 0);
        for (CObjectFileLibrary* const library : Libraries())
            library->Open(nullptr, "Resources", 0);

        for (const char* layer : {"Lot", "Customers", "Crew", "Effects"})
            m_Playfield.GetOrCreateLayer(layer);
        GetCurrentLevelHolder().Hold(new CLevelOptions);
    }

    ~ShopFloorTest() override
    {
        GetIllegalMoveDisplay().Hide();
        ClearDraggedSprite();
        GetCurrentLevelHolder().Hold(nullptr);
        // The sprites go before the libraries their AIs read.
        for (int32_t i = 0; i < m_Playfield.GetLayerCount(); ++i) {
            CSpriteList& sprites = m_Playfield.GetLayer(i)->GetSprites();
            while (sprites.GetCount() > 0) {
                CSprite* const sprite = sprites.At(0);
                sprites.RemoveAt(0);
                delete sprite;
            }
        }
        for (CObjectFileLibrary* const library : Libraries()) {
            library->ClearEntries();
            library->Open(nullptr, "Resources", 0);
        }
        GetCustomerStyleSheetArray()->ClearEntries();
        GetGeneralObjectArray()->Clear();
        GetFrameOverlayOptionsList().ClearEntries();
        GetFontList().ClearEntries();
        GetAudioList()->ClearEntries();
        GetSequenceList().ClearEntries();
    }

    static std::vector<CObjectFileLibrary*> Libraries()
    {
        return {GetStationTypeArray(), GetItemTypeArray(), GetItemArray(), GetCharacterArray(),
                GetWorkerStyleSheetArray()};
    }

    void Write(const std::string& name, const char* className, std::initializer_list<std::string> lines)
    {
        std::string text = std::string(className) + "\r\n{\r\n";
        for (const std::string& line : lines)
            text += line + "\r\n";
        m_Folder.Write("Resources/" + name, text + "}\r\n");
    }

    static CLevelOptions& Level() { return *GetCurrentLevelHolder().GetLevel(); }

    // The id of the message that refuses the player's last move; empty while none is shown.
    static std::string ShownIllegalMove()
    {
        const CIllegalMoveDisplay& display = GetIllegalMoveDisplay();
        return display.IsShown() ? display.GetText().GetText() : "";
    }

    // The integer array the property of that display name describes becomes the values.
    static void SetIntArray(CObject& object, const char* displayName, std::initializer_list<int32_t> values)
    {
        const auto* const property =
            static_cast<const CPropertyArrayProperty*>(object.GetClassInfo()->FindProperty(displayName));
        ASSERT_NE(property, nullptr) << displayName;
        property->SetCount(&object, static_cast<int32_t>(values.size()), -1, true);
        auto& array = *reinterpret_cast<CPropertyArray<int32_t>*>(reinterpret_cast<char*>(&object) +
                                                                  property->GetMemberOffset());
        int32_t i = 0;
        for (const int32_t value : values)
            array[i++] = value;
    }
    static int32_t Item(const char* name) { return GetItemArray()->Find(name, -1); }

    CStation& AddStation(int32_t type, float x, float y, uint32_t instance = 0)
    {
        auto* const sprite = new CSprite;
        auto* const station = new CStation;
        station->m_StationType = type;
        station->m_StationInstance = instance;
        sprite->AddAI(station);
        sprite->SetPosition(x, y);
        m_Playfield.AddSpriteToLayer(sprite, "Lot");
        return *station;
    }

    // A customer of style "Ada" wishing for the items, placed in the chair the way an arrival places it.
    CCustomer& AddCustomer(std::initializer_list<const char*> wish, CStation* chair = nullptr)
    {
        auto* const sprite = new CSprite;
        auto* const customer = new CCustomer;
        customer->ResetToDefaults();
        customer->m_CustomerStyleSheet = GetCustomerStyleSheetArray()->Find("Ada", -1);
        for (const char* item : wish)
            customer->m_OutfitWanted->Append(Item(item));
        sprite->AddAI(customer);
        m_Playfield.AddSpriteToLayer(sprite, "Customers");
        if (chair)
            customer->Arrive(*chair);
        return *customer;
    }

    CPlayerCharacter& AddPlayerCharacter(float x, float y)
    {
        auto* const sprite = new CSprite;
        auto* const player = new CPlayerCharacter;
        player->m_WorkerStyleSheet = GetWorkerStyleSheetArray()->Find("Player", -1);
        sprite->AddAI(player);
        sprite->SetPosition(x, y);
        m_Playfield.AddSpriteToLayer(sprite, "Crew");
        return *player;
    }

    // A returns station in layer "Lot" whose one-cell bin holds a tile and has found no room for a drop: full, as the
    // shop hears of it once the bin has updated.
    CReturnsGame& AddFullReturnsStation()
    {
        Write("Grid Game Options.Object.txt", "CGridGameOptions", {});
        Write("End Of Level Options.Object.txt", "CEndOfLevelOptions", {});
        GetGeneralObjectArray()->Open("General Objects", "Resources", 0);
        m_Washer = std::make_unique<CReturnsUpgrade>();
        m_Washer->m_BinSize[0] = m_Washer->m_BinSize[1] = 1;
        auto* const sprite = new CSprite;
        auto* const returns = new CReturnsGame;
        returns->SetUpgrade(m_Washer.get());
        sprite->AddAI(returns);
        m_Playfield.AddSpriteToLayer(sprite, "Lot");
        returns->RefreshAppearance();
        CGridGameBoard& bin = *returns->GetBoard();
        bin.GetTile(0, 0)->m_TileStyle = 1;
        bin.SpawnTile(-1);
        bin.Update(1.0f / 60.0f, true, false);
        return *returns;
    }

    // Steps of 1/60 s of the playfield and the level, as the game runs them, for the given seconds.
    void Run(float seconds)
    {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            m_Playfield.Update(1.0f / 60.0f);
            Level().Update(1.0f / 60.0f, false);
        }
    }

    TempFolder m_Folder;
    const DataRootScope m_DataRoot{m_Folder.Path()};
    CPlayfield m_Playfield;
    // The playfield the game's code reaches while the test runs; the one before it comes back just before the
    // playfield goes, after the test's own sprites are deleted.
    const CPlayfieldOverrideScope m_Served{&m_Playfield};
    // The playfield's steps run the game's own display, as in the game.
    CServiceBinding<CIllegalMovesService> m_IllegalMovesBinding{GetIllegalMovesService(), GetIllegalMoveDisplay()};
    // The returns upgrade of AddFullReturnsStation.
    std::unique_ptr<CReturnsUpgrade> m_Washer;
};
