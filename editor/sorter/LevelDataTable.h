#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CLevelSet;

// The level sorter's table of the levels' economy, as its list shows it and as "LevelData.csv" keeps it for
// spreadsheets: one row per level of the set, 13 fields each.
struct CLevelDataColumn {
    const char* m_Title;
    int32_t m_Width;
    bool m_AlignRight;
};

// The 13 columns in order.
const std::vector<CLevelDataColumn>& GetLevelDataColumns();
// The fields of level `index` (0-based) of the set.
std::vector<std::string> GetLevelDataFields(const CLevelSet& levels, int32_t index);
// A field as a CSV cell: quoted, with its quotes doubled, when it holds a comma, a quote or a line break.
std::string QuoteCsvField(const std::string& field);
// The titles and then every row, each field followed by a comma and each line by CR LF. The file is replaced in one
// step, so a failed write leaves the old file whole; false then.
[[nodiscard]] bool WriteLevelDataCsv(const char* path, const std::vector<std::vector<std::string>>& rows);
