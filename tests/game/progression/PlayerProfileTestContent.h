#pragma once

#include "support/DataRootScope.h"
#include "support/TempFolder.h"

#include <cstdint>
#include <string>

// A data folder of its own with the content profiles and rules name: the customer style sheets "Male_Mannequin"
// and "Female_Mannequin" after the no-customer entry, a few items (some mannequin defaults are missing on purpose),
// the tutorials "Intro" and "Shopping Tutorial" after the no-tutorial entry, the game state "Initial", and every
// layout the rules default to. Those libraries and the general objects are opened on it, and emptied when it goes.
class PlayerProfileContent {
public:
    PlayerProfileContent();
    ~PlayerProfileContent();
    PlayerProfileContent(const PlayerProfileContent&) = delete;
    PlayerProfileContent& operator=(const PlayerProfileContent&) = delete;

    // A full path below the folder.
    std::string PathOf(const std::string& name) const { return m_Folder / name; }
    std::string Write(const std::string& name, const std::string& bytes) const { return m_Folder.Write(name, bytes); }
    // "Resources/<name>.Object.txt" holding the text, and the general objects listed again.
    void AddGeneralObject(const std::string& name, const std::string& text) const;

    static int32_t Item(const char* name);
    static int32_t Tutorial(const char* name);
    static int32_t Layout(const char* name);
    static int32_t Customer(const char* name);

    // The items of the folder, in library order.
    static constexpr const char* kItems[] = {"Female_Hula", "Male_Hula", "Male_TShirtJeans", "NoseBone", "Zylophone"};
    static constexpr const char* kLayouts[] = {
        "Main Menu Overlay",
        "Gameplay Overlay",
        "Gameplay Overlay Menu Button",
        "Shopping Overlay",
        "Shopping Overlay Hover Positioning",
        "Shopping New Upgrade Overlay",
        "Shopping Old Upgrade Overlay",
        "Shopping Unaffordable Upgrade Overlay",
        "Shopping Move Assistant Overlay",
        "Shopping Recommended Overlay",
        "End Of Level Overlay",
        "Level Select Overlay",
        "Options Menu Overlay",
        "Options Menu From Pause Overlay",
    };

private:
    TempFolder m_Folder;
    const DataRootScope m_DataRoot{m_Folder.Path()};
};
