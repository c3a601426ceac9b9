#pragma once

// The record the host passes to StartGame. Its layout is an interface with the host executable.
struct CHostStartupRecord {
    const char* title;   // window title, settings file name, version text
    void* reserved;      // not read
    void* module;        // the host executable: null for the running one, else its path as a zero-terminated text
};

extern "C" __attribute__((visibility("default"))) int StartGame(CHostStartupRecord* record);
