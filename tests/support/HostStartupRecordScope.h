#pragma once

#include "core/system/HostStartupRecord.h"

// For its life the process's start-up record is the given one (it names the host program that archives are
// mounted from and module paths name); the record before it comes back at the end, however the test ends, so no
// later test reads a record that lived in this one's frame. The host module is read from the record as it is set:
// the record is whole before the scope begins.
class HostStartupRecordScope {
public:
    explicit HostStartupRecordScope(CHostStartupRecord* record) : m_Previous(GetHostStartupRecord())
    {
        SetHostStartupRecord(record);
    }
    ~HostStartupRecordScope() { SetHostStartupRecord(m_Previous); }
    HostStartupRecordScope(const HostStartupRecordScope&) = delete;
    HostStartupRecordScope& operator=(const HostStartupRecordScope&) = delete;

private:
    CHostStartupRecord* m_Previous;
};
