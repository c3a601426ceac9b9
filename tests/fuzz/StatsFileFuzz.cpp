#include "FuzzTargets.h"

#include "FuzzScratchFolder.h"
#include "MissingContentScan.h"
#include "ObjectTextRoundTrip.h"

#include "core/files/DataPath.h"
#include "game/progression/profiles/Stats.h"
#include "game/shop/customers/CustomerStyleSheetArray.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The content every profile's defaults name, the mannequins' customers, as a data folder of the scratch folder that
// is the data root while it lives; the one before is put back.
class StatsContentScope {
public:
    StatsContentScope() : m_PreviousRoot(GetDataRoot())
    {
        static const std::filesystem::path root = [] {
            const std::filesystem::path folder = GetFuzzScratchFolder() / "StatsContent";
            std::filesystem::create_directories(folder / "Resources");
            for (const char* customer : {"!None", "Male_Mannequin", "Female_Mannequin"})
                std::ofstream(folder / "Resources" / (std::string(customer) + ".Customer.txt"))
                    << "CCustomerStyleSheet\r\n{\r\n}\r\n";
            return folder;
        }();
        SetDataRoot(root.string().c_str());
        GetCustomerStyleSheetArray()->Open(nullptr, "Resources", 0);
    }
    ~StatsContentScope()
    {
        GetCustomerStyleSheetArray()->Clear();
        SetDataRoot(m_PreviousRoot.c_str());
    }
    StatsContentScope(const StatsContentScope&) = delete;
    StatsContentScope& operator=(const StatsContentScope&) = delete;

private:
    const std::string m_PreviousRoot;
};

} // namespace

int FuzzStatsFile(const uint8_t* data, size_t size)
{
    if (size > kStatsFileLargestInput)
        return 0;
    const StatsContentScope content;
    // Profiles whose defaults name other content are passed by, as in the object text target.
    if (MayReachMissingContent(data, size))
        return 0;
    const std::string path = WriteFuzzScratchFile(CStats::kFileName, data, size);
    const std::string damaged = path + CStats::kDamagedSuffix;
    std::filesystem::remove(damaged);
    CStats stats(path.c_str());
    if (!stats.Read()) {
        // A file that is not statistics is kept for the player beside them, never overwritten by the next save.
        if (std::filesystem::exists(path) || !std::filesystem::exists(damaged))
            std::abort();
        return 0;
    }
    // Statistics that read save as a text that reads back as itself.
    RequireTextReadsBack(stats);
    return 0;
}
