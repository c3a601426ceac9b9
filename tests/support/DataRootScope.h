#pragma once

#include "core/files/DataPath.h"

#include <filesystem>
#include <string>

// For its life the engine's data root is the given folder; the root before it comes back at the end, however the
// test ends.
class DataRootScope {
public:
    explicit DataRootScope(const std::filesystem::path& root) : m_Previous(GetDataRoot())
    {
        SetDataRoot(root.string().c_str());
    }
    ~DataRootScope() { SetDataRoot(m_Previous.c_str()); }
    DataRootScope(const DataRootScope&) = delete;
    DataRootScope& operator=(const DataRootScope&) = delete;

private:
    std::string m_Previous;
};
