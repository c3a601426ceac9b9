#pragma once

#include "game/shop/customers/CustomerStyleSheet.h"
#include "game/shop/customers/CustomerStyleSheetArray.h"
#include "game/progression/profiles/Stats.h"

#include "support/WorkingFolderScope.h"

#include <filesystem>
#include <vector>

// The process's statistics live in "Stats.dat" of the working folder and load on first use. For its life this points
// the working folder at a folder of the test's, so the first use makes one new profile there. A new profile dresses
// its mannequins as the customers "Male_Mannequin" and "Female_Mannequin": where the customer library lacks them,
// plain ones are added for the scope. At its end the statistics are saved and let go, and the working folder and the
// customer library are put back.
class ProcessStatsScope {
public:
    explicit ProcessStatsScope(const std::filesystem::path& folder) : m_Working(folder)
    {
        CCustomerStyleSheetArray& customers = *GetCustomerStyleSheetArray();
        for (const char* const mannequin : {"Male_Mannequin", "Female_Mannequin"})
            if (customers.Find(mannequin, -1) < 0) {
                customers.AddEntry(new CCustomerStyleSheet, mannequin);
                m_Added.push_back(mannequin);
            }
    }
    ~ProcessStatsScope()
    {
        CStats::Shutdown();
        CCustomerStyleSheetArray& customers = *GetCustomerStyleSheetArray();
        for (const char* const mannequin : m_Added)
            customers.RemoveEntry(customers.Find(mannequin, -1));
    }
    ProcessStatsScope(const ProcessStatsScope&) = delete;
    ProcessStatsScope& operator=(const ProcessStatsScope&) = delete;

private:
    // Outlives the body of the destructor, which saves the statistics into the folder.
    const WorkingFolderScope m_Working;
    std::vector<const char*> m_Added;
};
