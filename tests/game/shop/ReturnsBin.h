#pragma once

#include "object/libraries/GeneralObjectArray.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "sound/audio/AudioList.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/customers/CustomerStyleSheetArray.h"
#include "game/shop/level/CurrentLevel.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/level/LevelPlayStats.h"
#include "game/shop/returns/ReturnsGame.h"
#include "game/shop/returns/ReturnsUpgrade.h"
#include "game/shop/tiles/GridGameBoard.h"
#include "game/shop/tiles/GridGameOptions.h"
#include "game/shop/tiles/Tile.h"
#include "game/shop/tiles/TileStyleSheet.h"
#include "game/progression/upgrades/Upgrade.h"
#include "game/progression/upgrades/UpgradeSlot.h"

#include "game/RulesInMemory.h"

#include "support/BitDepthScope.h"
#include "support/DataRootScope.h"
#include "support/ImageFixtures.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// A returns bin of the test's own: a data root with the tile styles "!None" (0), the normal styles "Cape", "Gown" and
// "Hat", and the power-ups "Coin" (5 dollars, 8 seconds, the last one flashing), "Shuffle", "Sort", "Bomb" (radius 1),
// "Big Bomb" (radius 100) and "Clear Cape"; "Grid Game Options" with 50-pixel cells, the three normal styles and a
// power-up deck of one coin and one shuffle; the end-of-level options at their defaults; the sequence
// "WashingMachineAnim" the returns upgrade names by default. The playfield, served as the current one, has the layers
// "Lot" and "Effects". A fresh level is held.
class ReturnsBinTest : public testing::Test {
public:
    // The step every sprite and board update takes.
    static constexpr float kStep = 1.0f / 60.0f;

    // The style of a mark of MakeBoard; 0 for any other character.
    static int32_t StyleOfMark(char mark)
    {
        switch (mark) {
        case 'C': return Style("Cape");
        case 'G': return Style("Gown");
        case 'H': return Style("Hat");
        case '$': return Style("Coin");
        case 'S': return Style("Shuffle");
        case 'B': return Style("Bomb");
        case 'X': return Style("Big Bomb");
        case '*': return Style("Clear Cape");
        case 'O': return Style("Sort");
        default: return 0;
        }
    }
    static int32_t Style(const char* name) { return GetTileStyleSheetArray()->Find(name, -1); }

protected:
    ReturnsBinTest()
    {
        // Entry 0 of the sequence list stands for none.
        m_Folder.Write("Resources/-!None.TGA", ReadImageFixture("raw32_top_down.tga"));
        m_Folder.Write("Resources/-WashingMachineAnim.TGA", ReadImageFixture("raw32_top_down.tga"));
        Write("!None.TileStyleSheet.txt", "CTileStyleSheet", {});
        for (const char* name : {"Cape", "Gown", "Hat"})
            Write(std::string(name) + ".TileStyleSheet.txt", "CTileStyleSheet", {});
        Write("Coin.TileStyleSheet.txt", "CCoinPowerUpTile", {"Value=5", "Coin Duration=8", "Coin Flashing =1",
                                                              "Almost Gone Sequence=WashingMachineAnim"});
        Write("Shuffle.TileStyleSheet.txt", "CShufflePowerUpTile", {});
        Write("Sort.TileStyleSheet.txt", "CSortPowerUpTile", {});
        Write("Bomb.TileStyleSheet.txt", "CRemoveAreaPowerUpTile", {"Radius=1"});
        Write("Big Bomb.TileStyleSheet.txt", "CRemoveAreaPowerUpTile", {"Radius=100"});
        Write("Clear Cape.TileStyleSheet.txt", "CRemoveColorPowerUpTile", {"Remove Tile=Cape"});
        Write("End Of Level Options.Object.txt", "CEndOfLevelOptions", {});
        // The styles a player profile dresses its mannequins as, which the statistics name by default: the reward
        // check records the rewards in the player's level record.
        Write("!None.Customer.txt", "CCustomerStyleSheet", {});
        Write("Male_Mannequin.Customer.txt", "CCustomerStyleSheet", {});
        Write("Female_Mannequin.Customer.txt", "CCustomerStyleSheet", {"Is Female=1"});
        GetSequenceList().Open(nullptr, "Resources", 0);
        GetAudioList()->Open(nullptr, "Resources", 0);
        GetFrameOverlayOptionsList().Open(nullptr, "Resources", 0);
        GetTileStyleSheetArray()->Open(nullptr, "Resources", 0);
        GetCustomerStyleSheetArray()->Open(nullptr, "Resources", 0);
        Write("Grid Game Options.Object.txt", "CGridGameOptions",
              {"Normal Tiles List=Array\r\n{\r\nItem Count=3\r\nNormal Tiles=Cape\r\nNormal Tiles=Gown\r\nNormal "
               "Tiles=Hat\r\n}",
               "PowerUp Tiles List=Array\r\n{\r\nItem Count=2\r\nPowerUp Tiles=Coin\r\nPowerUp Tiles=Shuffle\r\n}"});
        GetGeneralObjectArray()->Open("General Objects", "Resources", 0);
        m_Rules = std::make_unique<RulesInMemory>();
        m_Playfield.GetOrCreateLayer("Lot");
        m_Playfield.GetOrCreateLayer("Effects");
        GetCurrentLevelHolder().Hold(new CLevelOptions);
    }

    ~ReturnsBinTest() override
    {
        GetCurrentLevelHolder().Hold(nullptr);
        for (int32_t i = 0; i < m_Playfield.GetLayerCount(); ++i) {
            CSpriteList& sprites = m_Playfield.GetLayer(i)->GetSprites();
            while (sprites.GetCount() > 0) {
                CSprite* const sprite = sprites.At(0);
                sprites.RemoveAt(0);
                delete sprite;
            }
        }
        m_Board.reset();
        GetTileStyleSheetArray()->ClearEntries();
        GetTileStyleSheetArray()->Open(nullptr, "Resources", 0);
        GetCustomerStyleSheetArray()->ClearEntries();
        m_Rules.reset();
        GetGeneralObjectArray()->Clear();
        GetFrameOverlayOptionsList().ClearEntries();
        GetAudioList()->ClearEntries();
        GetSequenceList().ClearEntries();
    }

    void Write(const std::string& name, const char* className, std::initializer_list<std::string> lines)
    {
        std::string text = std::string(className) + "\r\n{\r\n";
        for (const std::string& line : lines)
            text += line + "\r\n";
        m_Folder.Write("Resources/" + name, text + "}\r\n");
    }

    static CLevelOptions& Level() { return *GetCurrentLevelHolder().GetLevel(); }
    static CLevelPlayStats& PlayStats() { return Level().GetPlayStats(); }

    // A new empty board of the size; `rows` lists the styles of its bottom rows, top to bottom, one character per
    // cell: C, G, H for the normal styles, $ coin, S shuffle, B bomb, X big bomb, * clear cape, O sort, '.' empty.
    CGridGameBoard& MakeBoard(int32_t width, int32_t height, std::initializer_list<const char*> rows = {})
    {
        m_Board = std::make_unique<CGridGameBoard>();
        m_Board->ResetToDefaults();
        const uint32_t atStart = GetGridGameOptions()->m_ItemsInBinAtStart;
        GetGridGameOptions()->m_ItemsInBinAtStart = 0;
        m_Board->Reset(width, height);
        GetGridGameOptions()->m_ItemsInBinAtStart = atStart;
        int32_t row = height - static_cast<int32_t>(rows.size());
        for (const char* line : rows) {
            for (int32_t column = 0; column < width && line[column]; ++column)
                m_Board->GetTile(column, row)->m_TileStyle = StyleOfMark(line[column]);
            ++row;
        }
        return *m_Board;
    }

    // The board's rows in the same marks, top to bottom.
    static std::vector<std::string> Marks(const CGridGameBoard& board)
    {
        std::vector<std::string> rows;
        for (int32_t row = 0; row < board.GetHeight(); ++row) {
            std::string line;
            for (int32_t column = 0; column < board.GetWidth(); ++column) {
                const int32_t style = board.GetTile(column, row)->m_TileStyle;
                char mark = '.';
                for (const char candidate : std::string("CGH$SBX*O"))
                    if (style != 0 && StyleOfMark(candidate) == style)
                        mark = candidate;
                line += mark;
            }
            rows.push_back(line);
        }
        return rows;
    }

    static int32_t CountTiles(const CGridGameBoard& board)
    {
        int32_t count = 0;
        for (int32_t i = 0; i < board.m_Tiles.GetCount(); ++i)
            count += board.m_Tiles[i]->HasStyle() ? 1 : 0;
        return count;
    }

    // Every tile at rest in its cell, as a bin that has settled.
    static void Settle(CGridGameBoard& board)
    {
        for (int32_t i = 0; i < board.m_Tiles.GetCount(); ++i) {
            board.m_Tiles[i]->m_Offset[0] = board.m_Tiles[i]->m_Offset[1] = 0.0f;
            board.m_Tiles[i]->m_Velocity[0] = board.m_Tiles[i]->m_Velocity[1] = 0.0f;
        }
    }

    // A returns station in layer "Lot" at the position, with a returns upgrade of the bin size set on it.
    CReturnsGame& AddReturnsStation(int32_t columns, int32_t rows, float x = 100.0f, float y = 50.0f)
    {
        m_Upgrade = std::make_unique<CReturnsUpgrade>();
        m_Upgrade->ResetToDefaults();
        m_Upgrade->m_BinSize[0] = columns;
        m_Upgrade->m_BinSize[1] = rows;
        m_Upgrade->m_TileOffset[0] = 10.0f;
        m_Upgrade->m_TileOffset[1] = 20.0f;
        auto* const sprite = new CSprite;
        auto* const returns = new CReturnsGame;
        returns->SetUpgrade(m_Upgrade.get());
        sprite->AddAI(returns);
        sprite->SetPosition(x, y);
        m_Playfield.AddSpriteToLayer(sprite, "Lot");
        return *returns;
    }

    TempFolder m_Folder;
    const DataRootScope m_DataRoot{m_Folder.Path()};
    const BitDepthScope m_Depth{32};
    CPlayfield m_Playfield;
    // The playfield the game's code reaches while the test runs; the one before it comes back just before the
    // playfield goes, after the test's own sprites are deleted.
    const CPlayfieldOverrideScope m_Served{&m_Playfield};
    std::unique_ptr<CGridGameBoard> m_Board;
    std::unique_ptr<CReturnsUpgrade> m_Upgrade;

private:
    // The end of the level counts down by the rules.
    std::unique_ptr<RulesInMemory> m_Rules;
};
