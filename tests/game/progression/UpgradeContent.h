#pragma once

#include "graphics/frames/ResourceFolderTest.h"
#include "game/progression/upgrades/Upgrade.h"
#include "game/progression/upgrades/UpgradeSlot.h"

#include <string>

// Upgrade and upgrade-slot files in a data root of the test's own. The game's libraries list that root again at
// their next use and forget its entries when the test ends.
class UpgradeContentTest : public ResourceFolderTest {
protected:
    ~UpgradeContentTest() override
    {
        GetUpgradeArray()->ClearEntries();
        GetUpgradeSlotArray()->ClearEntries();
    }

    // `lines` go inside the object's braces, each ended by "\r\n".
    void WriteObject(const std::string& file, const char* className, const std::string& lines)
    {
        Write("Resources/" + file, std::string(className) + "\r\n{\r\n" + lines + "}\r\n");
    }
    void WriteSlot(const std::string& name, const std::string& lines = "")
    {
        WriteObject(name + ".UpgradeSlot.txt", "CUpgradeSlot", lines);
    }
    void WriteUpgrade(const std::string& name, const std::string& lines = "")
    {
        WriteObject(name + ".Upgrade.txt", "CUpgrade", lines);
    }
    void ListLibraries()
    {
        GetUpgradeSlotArray()->Open("UpgradeSlot", "Resources", 0);
        GetUpgradeArray()->Open("Upgrade", "Resources", 0);
    }
};
