#pragma once

#include "core/archives/ArchiveRegistry.h"

#include "support/DataRootScope.h"
#include "support/TempFolder.h"
#include "support/WorkingFolderScope.h"

#include <gtest/gtest.h>

#include <string>

// A fresh working folder for each test, with the data root at "Data" as after start-up, so relative paths in the
// test resolve inside the folder. Everything goes back as it was afterwards.
class DataFolderTest : public testing::Test {
protected:
    ~DataFolderTest() override { UnmountArchives(); }

    // Writes a file relative to the working folder and answers its full path.
    std::string Put(const std::string& name, const std::string& bytes) const { return m_Folder.Write(name, bytes); }
    std::string Get(const std::string& name) const { return ReadWholeFile(m_Folder / name); }
    std::string FullPath(const std::string& name) const { return m_Folder / name; }

    TempFolder m_Folder;

private:
    const WorkingFolderScope m_Working{m_Folder.Path()};
    const DataRootScope m_DataRoot{"Data"};
};
