/*
 * Turns the levels of a set into rows of text and writes such rows to a CSV file.
 * GetLevelDataFields reads one level, looks up its playfield and background names in their
 * libraries and computes two revenue figures from its customers and stations. WriteLevelDataCsv
 * puts the column titles above rows the caller has collected, quoting fields where needed. Titles
 * and fields are matched by position alone, so the column list and the field list must keep the
 * same order.
 */
#include "editor/sorter/LevelDataTable.h"

#include "core/files/File.h"
#include "core/files/FileOpenFlags.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/playfield/PlayfieldLibrary.h"
#include "game/shop/backgrounds/BackgroundStyleSheet.h"
#include "game/shop/level/LevelOptions.h"
#include "game/progression/levels/LevelSet.h"

#include <cmath>
#include <cstdio>

namespace {

// The file-name part of a library entry's name (after the last "\" or "/"); empty for an index it lacks.
std::string FileNamePart(const CVirtualArray* library, int32_t index)
{
    // The negative test comes first because the cast would turn -1 into a huge unsigned index.
    if (!library || index < 0 || static_cast<uint32_t>(index) >= library->GetCount())
        return std::string();
    const char* const name = library->GetItemName(index);
    const std::string whole = name ? name : "";
    const size_t slash = whole.find_last_of("\\/");
    return slash == std::string::npos ? whole : whole.substr(slash + 1);
}

std::string Printed(const char* format, double value)
{
    // snprintf cuts a longer result to 63 characters and the closing null.
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

const std::vector<CLevelDataColumn>& GetLevelDataColumns()
{
    static const std::vector<CLevelDataColumn> columns = {
        {"#", 30, true},          {"Playfield", 70, false},   {"Background", 70, false}, {"Name", 150, false},
        {"Comment", 60, false},   {"Hearts", 50, false},      {"Customers", 60, true},   {"Stations", 60, true},
        {"BaseRevenue", 60, true}, {"Goal", 60, true},        {"Expert", 60, true},      {"Master", 60, true},
        {"MaxRevenue", 60, true},
    };
    return columns;
}

std::vector<std::string> GetLevelDataFields(const CLevelSet& levels, int32_t index)
{
    const CLevelOptions* const level = levels.GetLevel(index);
    // A missing level still gives one empty string per column, so its row keeps the full width.
    if (!level)
        return std::vector<std::string>(GetLevelDataColumns().size(), std::string());
    std::string hearts = Printed("%.1f", level->m_InitialHeartsMin);
    // Hearts from 3 to 4.5 show as "3.0-4.5"; equal ends show as one figure.
    if (level->m_InitialHeartsMax != level->m_InitialHeartsMin)
        hearts += "-" + Printed("%.1f", level->m_InitialHeartsMax);
    const float customers = static_cast<float>(level->m_Customers);
    // Ten customers with 2 stations on average give (2 * 20 + 30) * 10 = 700. The maximum is then
    // 805, and from the third level on 805 + 69.2 + 80 = 954.2, shown as 954.
    const float baseRevenue = (level->m_AverageStationsPerCustomer * 20.0f + 30.0f) * customers;
    float maxRevenue = baseRevenue * 1.15f;
    if (index + 1 >= 3)
        maxRevenue = maxRevenue + customers * 6.92f + 80.0f;
    // The order must follow GetLevelDataColumns. The base revenue loses its fraction in the cast,
    // while the maximum is rounded by lrint.
    return {
        std::to_string(index + 1),
        FileNamePart(GetPlayfieldLibrary(), level->m_LocationPlayfield),
        FileNamePart(GetBackgroundStyleSheetArray(), level->m_Background),
        levels.GetLevelName(index).GetText(),
        level->m_Comment.GetText(),
        hearts,
        std::to_string(level->m_Customers),
        Printed("%.1f", level->m_AverageStationsPerCustomer),
        std::to_string(static_cast<int64_t>(baseRevenue)),
        Printed("%g", level->m_RequiredRevenue),
        Printed("%g", level->m_ExpertGoal),
        Printed("%g", level->m_MasterGoal),
        std::to_string(std::lrint(maxRevenue)),
    };
}

std::string QuoteCsvField(const std::string& field)
{
    if (field.find_first_of(",\"\r\n") == std::string::npos)
        return field;
    std::string quoted = "\"";
    for (const char c : field) {
        // A quote inside the field is written twice: 5" plate becomes "5"" plate".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

bool WriteLevelDataCsv(const char* path, const std::vector<std::vector<std::string>>& rows)
{
    CFile file;
    if (!file.Open(path, kOpenCreate | kOpenWrite | kOpenWorkingFolder))
        return false;
    std::string text;
    // Text that is still empty marks the first title, which gets no comma before it.
    for (const CLevelDataColumn& column : GetLevelDataColumns())
        text += std::string(text.empty() ? "" : ",") + column.m_Title;
    text += "\r\n";
    for (const std::vector<std::string>& row : rows) {
        for (const std::string& field : row)
            text += QuoteCsvField(field) + ",";
        text += "\r\n";
    }
    // The write is compared with the full size, so a short write counts as a failure. Close stands
    // first in the return so that it runs even after a failed write.
    const bool written = file.Write(text.data(), static_cast<uint32_t>(text.size())) == text.size();
    return file.Close() && written;
}
