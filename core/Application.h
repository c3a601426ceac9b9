#pragma once

#include <cstdint>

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

class CPerformanceMonitor;

// The shell's one process-wide record.
struct CApplication {
    bool m_WindowCreated = false;
    bool m_Active = false;        // activation state 1 or 2
    bool m_Minimised = false;
    bool m_InsidePump = false;    // re-entry guard of ProcessSystemEvents
};
CApplication& GetApplication();

// One pass of the message pump; other code calls it to keep the window alive inside long operations. A call from
// inside a pass returns at once.
void ProcessSystemEvents();

// Disk check and the game window; ends the process on failure.
void CreateGameWindow(const void* module);

// Display modes: each falls back to the other once; when both fail the game ends with "Fatal Error!".
void GoFullScreen();
void GoWindowed(int retry);
void SizeWindowToScreen();
void ApplyVideoSettings(bool keepDefaultDepth);

// The typed control code of a key press (0 for keys that have none).
int TranslateVirtualKey(int virtualKey);

// Free bytes on the volume of the path; a failed query answers 200,000,000 so the start-up check passes.
uint64_t GetFreeDiskBytes(const char* path);
