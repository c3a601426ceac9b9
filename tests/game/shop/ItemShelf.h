#pragma once

#include "sound/audio/AudioList.h"
#include "game/shop/customers/CustomerStyleSheetArray.h"
#include "game/shop/goods/Item.h"
#include "game/shop/goods/ItemType.h"
#include "game/shop/goods/Outfit.h"
#include "game/shop/stations/StationType.h"

#include "support/DataRootScope.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// Station types, item types and items of a data root of the test's own, read through their libraries. The station
// types are "0 Cobbler", "1 Tailor", "2 Milliner" and "3 Barber", at the indices their names start with; the first
// two count toward the stations a customer visits. The customer styles "!None" (entry 0), "Bride" (never wears the
// Sandals) and "Knight" (never the Boots nor the Crown) come with the audio object their style sheets play by
// default.
//
//   type    station  sort     items (own sort order; what each excludes)
//   Coat    1        3        Cape, Vest (4; excludes Boots)
//   Hat     2        7        Crown (excludes Cape), Helmet (5; blocks hair)
//   Shoes   0        1        Boots, Sandals
class ItemShelfTest : public testing::Test {
protected:
    ItemShelfTest()
    {
        WriteObject("0 Cobbler.StationType.txt", "CStationType", {"Used To Calculate Stations To Visit=1"});
        WriteObject("1 Tailor.StationType.txt", "CStationType", {"Used To Calculate Stations To Visit=1"});
        WriteObject("2 Milliner.StationType.txt", "CStationType", {});
        WriteObject("3 Barber.StationType.txt", "CStationType", {});
        WriteObject("Coat.ItemType.txt", "CItemType", {"Station Type=1 Tailor", "Sort Order=3"});
        WriteObject("Hat.ItemType.txt", "CItemType", {"Station Type=2 Milliner", "Sort Order=7"});
        WriteObject("Shoes.ItemType.txt", "CItemType", {"Station Type=0 Cobbler", "Sort Order=1"});
        WriteObject("Cape.Item.txt", "CItem", {"Item Type=Coat"});
        WriteObject("Vest.Item.txt", "CItem", {"Item Type=Coat", "Sort Order=4", ExcludesLine("Boots")});
        WriteObject("Crown.Item.txt", "CItem", {"Item Type=Hat", ExcludesLine("Cape")});
        WriteObject("Helmet.Item.txt", "CItem", {"Item Type=Hat", "Sort Order=5", "Blocks Hair=1"});
        WriteObject("Boots.Item.txt", "CItem", {"Item Type=Shoes"});
        WriteObject("Sandals.Item.txt", "CItem", {"Item Type=Shoes"});
        WriteObject("Customer Mad Flashing.Audio.txt", "CAudioRandomFromSet", {});
        WriteObject("!None.Customer.txt", "CCustomerStyleSheet", {});
        WriteObject("Bride.Customer.txt", "CCustomerStyleSheet", {ExcludedByCustomerLine({"Sandals"})});
        WriteObject("Knight.Customer.txt", "CCustomerStyleSheet", {ExcludedByCustomerLine({"Boots", "Crown"})});
        GetAudioList()->Open(nullptr, "Resources", 0);
        GetCustomerStyleSheetArray()->Open(nullptr, "Resources", 0);
        GetStationTypeArray()->Open(nullptr, "Resources", 0);
        GetItemTypeArray()->Open(nullptr, "Resources", 0);
        GetItemArray()->Open(nullptr, "Resources", 0);
    }
    ~ItemShelfTest() override
    {
        // Listed afresh at their next use, as if this test had never used them.
        for (CObjectFileLibrary* const library :
             std::initializer_list<CObjectFileLibrary*>{GetItemArray(), GetItemTypeArray(), GetStationTypeArray()}) {
            library->ClearEntries();
            library->Open(nullptr, "Resources", 0);
        }
        // Opened by the game itself: empty again, as before the test.
        GetCustomerStyleSheetArray()->ClearEntries();
        GetAudioList()->ClearEntries();
    }

    static std::string ExcludesLine(const char* item)
    {
        return std::string("Items Excluded By This Item=Array\r\n{\r\nItem Excluded By This Item=") + item + "\r\n}";
    }
    static std::string ExcludedByCustomerLine(std::initializer_list<const char*> items)
    {
        std::string line = "Items Excluded By This Customer=Array\r\n{\r\nItem Count=" + std::to_string(items.size());
        for (const char* item : items)
            line += std::string("\r\nItem Excluded By This Customer=") + item;
        return line + "\r\n}";
    }
    void WriteObject(const std::string& file, const char* className, std::initializer_list<std::string> lines)
    {
        std::string text = std::string(className) + "\r\n{\r\n";
        for (const std::string& line : lines)
            text += line + "\r\n";
        m_Folder.Write("Resources/" + file, text + "}\r\n");
    }

    static int32_t Item(const char* name) { return GetItemArray()->Find(name, -1); }
    static int32_t Style(const char* name) { return GetCustomerStyleSheetArray()->Find(name, -1); }
    static int32_t Type(const char* name) { return GetItemTypeArray()->Find(name, -1); }
    static std::vector<int32_t> Items(std::initializer_list<const char*> names)
    {
        std::vector<int32_t> items;
        for (const char* name : names)
            items.push_back(Item(name));
        return items;
    }
    static void Fill(COutfit& outfit, const std::vector<int32_t>& items)
    {
        outfit.Clear();
        for (const int32_t item : items)
            outfit.Append(item);
    }
    static std::vector<int32_t> Contents(const COutfit& outfit)
    {
        std::vector<int32_t> items;
        for (int32_t i = 0; i < outfit.GetCount(); ++i)
            items.push_back(outfit.GetAt(i));
        return items;
    }
    // The items by name, for readable failures.
    static std::string Names(const std::vector<int32_t>& items)
    {
        std::string names;
        for (const int32_t item : items)
            names += std::string(names.empty() ? "" : ", ") + GetItemArray()->GetItemName(item);
        return names;
    }

    TempFolder m_Folder;
    const DataRootScope m_DataRoot{m_Folder.Path()};
};
