#pragma once

#include <cstdint>
#include <memory>

// What an enumeration tells of each file it finds.
struct CFileInformation {
    uint32_t m_Size = 0;
    // The last-write time, 100 ns since 1601, in two halves.
    uint32_t m_TimeLow = 0;
    uint32_t m_TimeHigh = 0;

    static CFileInformation Make(uint64_t size, uint64_t time);
    uint64_t GetTime() const { return uint64_t(m_TimeHigh) << 32 | m_TimeLow; }
};

// The receiver of an enumeration. A name it already holds is not taken again, so the first source that reports a
// name (the disk before the archives, a newer archive before an older) is the one that counts.
class CEnumerateFilesCallback {
public:
    virtual ~CEnumerateFilesCallback() = default;

    // The count of files taken.
    virtual int GetResult() = 0;
    virtual void AddFile(const char* name, const CFileInformation& information) = 0;
    virtual bool Contains(const char* name) = 0;

    // Takes the name unless it is held already; answers whether it took it.
    bool Add(const char* name, const CFileInformation& information);
};

// Counts every report, names found twice included.
class CRoughFileCounter : public CEnumerateFilesCallback {
public:
    int GetResult() override { return m_Count; }
    void AddFile(const char*, const CFileInformation&) override { ++m_Count; }
    bool Contains(const char*) override { return false; }

private:
    int m_Count = 0;
};

// Names into a caller's block of fixed-width slots. A name longer than the slots allow is fatal; names beyond the
// capacity are left out.
class CEnumerateFilesToStaticArray : public CEnumerateFilesCallback {
public:
    CEnumerateFilesToStaticArray(char* names, int slotWidth, int capacity, int longestName);

    int GetResult() override { return m_Count; }
    void AddFile(const char* name, const CFileInformation& information) override;
    // Compared without case.
    bool Contains(const char* name) override;

private:
    int m_Count = 0;
    int m_Capacity;
    int m_NextIndex = 0;
    int m_LongestName;
    char* m_Names;
    int m_SlotWidth;
};

// Hands the enumeration to a list's own operations: GetEnumerationResult, AddEnumeratedFile and
// ContainsEnumeratedFile.
template <typename T>
class CEnumerateFilesCallbackTemplate : public CEnumerateFilesCallback {
public:
    explicit CEnumerateFilesCallbackTemplate(T& list) : m_List(list) {}

    int GetResult() override { return m_List.GetEnumerationResult(); }
    void AddFile(const char* name, const CFileInformation& information) override
    {
        m_List.AddEnumeratedFile(name, information);
    }
    bool Contains(const char* name) override { return m_List.ContainsEnumeratedFile(name); }

private:
    T& m_List;
};
