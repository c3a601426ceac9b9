#pragma once

// The record the host passes to StartGame. Its field order is an interface with the host executable.
struct CHostStartupRecord {
    const char* title;   // window title, settings file name, version text
    void* reserved;      // not read
    void* module;        // the host executable: null for the running one, else its path as a zero-terminated text
};

// The library's one export: refuses a second instance (-1), tests that the host's folder is writable (0), and
// otherwise owns the process until the game quits; it never returns then.
extern "C" __attribute__((visibility("default"))) int StartGame(CHostStartupRecord* record);

void SetHostStartupRecord(CHostStartupRecord* record);
CHostStartupRecord* GetHostStartupRecord();
// The host's module handle, given to every module-path query so that paths name the host, not this library.
const void* GetHostModule();
