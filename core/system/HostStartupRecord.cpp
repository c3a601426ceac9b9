/*
 * Holds the host's record for the process, without copying it, and its module pointer. Setting
 * null clears both.
 */
#include "core/system/HostStartupRecord.h"

namespace {

CHostStartupRecord* g_HostStartupRecord = nullptr;
const void* g_HostModule = nullptr;

} // namespace

void SetHostStartupRecord(CHostStartupRecord* record)
{
    g_HostStartupRecord = record;
    g_HostModule = record ? record->module : nullptr;
}

CHostStartupRecord* GetHostStartupRecord()
{
    return g_HostStartupRecord;
}

const void* GetHostModule()
{
    return g_HostModule;
}
