#pragma once

#include "support/DataRootScope.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

// A data root of the test's own; the root before it comes back when the test ends.
class DataRootTest : public testing::Test {
protected:
    void Write(const std::string& name, const std::string& bytes = "x") const { m_Folder.Write(name, bytes); }

    TempFolder m_Folder;
    const DataRootScope m_DataRoot{m_Folder.Path()};
};
