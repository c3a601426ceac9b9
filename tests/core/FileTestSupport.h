#pragma once

#include "core/archives/ArchiveRegistry.h"
#include "core/files/DataPath.h"

#include "platform/system/Process.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

// A fresh working folder for each test, with the data root at "Data" as after start-up, so relative paths in the
// test resolve inside the folder. Everything goes back as it was afterwards.
class DataFolderTest : public testing::Test {
protected:
    DataFolderTest() : m_PreviousFolder(platform::GetWorkingFolder())
    {
        platform::SetWorkingFolder(m_Folder.Path().string());
        SetDataRoot("Data");
    }
    ~DataFolderTest() override
    {
        UnmountArchives();
        SetDataRoot(".");
        platform::SetWorkingFolder(m_PreviousFolder);
    }

    // Writes a file relative to the working folder and answers its full path.
    std::string Put(const std::string& name, const std::string& bytes) const { return m_Folder.Write(name, bytes); }
    std::string Get(const std::string& name) const { return ReadWholeFile(m_Folder / name); }
    std::string FullPath(const std::string& name) const { return m_Folder / name; }

    TempFolder m_Folder;

private:
    std::string m_PreviousFolder;
};
