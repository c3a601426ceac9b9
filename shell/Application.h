#pragma once

struct CHostStartupRecord;

// The shell's one process-wide record.
struct CApplication {
    bool m_WindowCreated = false;
    bool m_Active = false;        // activation state 1 or 2
    bool m_Minimised = false;
    bool m_InsidePump = false;    // re-entry guard of ProcessSystemEvents
    // While the game is being started (its object built, its resources loaded, the intro video played), a quit
    // message is kept for when it has started: the object cannot be deleted half built.
    bool m_StartingUp = false;
    bool m_QuitWhenStarted = false;
};
CApplication& GetApplication();

// The start-up sequence and the main loop behind the library's export: refuses a second instance (-1), of this login
// or of any that shares the folder of the game's players' file `playersFile` (a name in the host's folder), makes the
// window, tests that the host's folder is writable (0), starts the game through `startTheGame` inside quiet loading
// and then runs the game until it quits; it never returns then. The composition root calls it once every service
// is bound.
int RunGame(CHostStartupRecord* record, void (&startTheGame)(), const char* playersFile);
