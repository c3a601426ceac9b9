/*
 * Forks a holder that tries for the lock and then forks a child of its own. One pipe brings back a
 * single byte, 'y' or 'n', after both are done; the other carries no data, and closing its write
 * end lets the child go.
 */
#include "support/LockHolderProcess.h"

#include "platform/system/Process.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

LockHolderProcess::LockHolderProcess(const std::string& lockName)
{
    int ready[2];
    int release[2];
    if (pipe(ready) != 0)
        return;
    if (pipe(release) != 0) {
        close(ready[0]);
        close(ready[1]);
        return;
    }
    m_Holder = fork();
    if (m_Holder == 0) {
        close(ready[0]);
        const char taken = platform::AcquireInstanceLock(lockName) ? 'y' : 'n';
        if (fork() == 0) {
            // The child waits until the test lets it go: the write end it inherited would keep it waiting for good.
            close(ready[1]);
            close(release[1]);
            char ignored;
            while (read(release[0], &ignored, 1) > 0) {
            }
            _exit(0);
        }
        (void)!write(ready[1], &taken, 1);
        for (;;)
            pause();
    }
    close(ready[1]);
    close(release[0]);
    m_ReleaseChild = release[1];
    char taken = 'n';
    if (m_Holder > 0 && read(ready[0], &taken, 1) == 1)
        m_TookTheLock = taken == 'y';
    close(ready[0]);
}

LockHolderProcess::~LockHolderProcess()
{
    Kill();
    if (m_ReleaseChild >= 0)
        close(m_ReleaseChild);
}

void LockHolderProcess::Kill()
{
    // Nothing is left to kill after a failed fork or an earlier Kill, and -1 passed to kill would
    // signal every process the caller may signal.
    if (m_Holder <= 0)
        return;
    kill(m_Holder, SIGKILL);
    waitpid(m_Holder, nullptr, 0);
    m_Holder = -1;
}
