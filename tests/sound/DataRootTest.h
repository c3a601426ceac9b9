#pragma once

#include "core/files/DataPath.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

// A data root of the test's own; the root goes back to "." when the test ends.
class DataRootTest : public testing::Test {
protected:
    DataRootTest() { SetDataRoot(m_Folder.Path().string().c_str()); }
    ~DataRootTest() override { SetDataRoot("."); }

    void Write(const std::string& name, const std::string& bytes = "x") const { m_Folder.Write(name, bytes); }

    TempFolder m_Folder;
};
