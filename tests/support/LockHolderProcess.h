#pragma once

#include <sys/types.h>

#include <string>

// Another copy of the game holding the single-instance lock, in a process of its own with a child it forked (as a
// message box is shown by a forked child). Kill ends the holder as kill -9 would and leaves its child running; the
// child ends, and a holder still running is killed, when the object dies.
class LockHolderProcess {
public:
    explicit LockHolderProcess(const std::string& lockName);
    ~LockHolderProcess();
    LockHolderProcess(const LockHolderProcess&) = delete;
    LockHolderProcess& operator=(const LockHolderProcess&) = delete;

    // Whether the holder took the lock.
    bool TookTheLock() const { return m_TookTheLock; }
    pid_t GetProcessId() const { return m_Holder; }
    void Kill();

private:
    pid_t m_Holder = -1;
    int m_ReleaseChild = -1;   // closing it ends the child
    bool m_TookTheLock = false;
};
