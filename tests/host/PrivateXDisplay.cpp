// Xlib's names (None, Bool, Status, ...) are macros and types that clash with the engine's, so this file includes
// nothing of the engine and its header shows no X type.
#include "PrivateXDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

// Runs an Xvfb server of its own as a child process and connects to it as a client, to find
// windows by name, read the screen's pixels and send clicks. Start spawns the server, learns its
// display number through a pipe, loads Xlib and XTEST with dlopen and opens the connection. Only
// when all of that has worked is m_X set; otherwise m_Failure says what went wrong and the other
// methods do nothing or report failure. The window waits share the connection's event queue and
// take events off it for good.
extern char** environ;

// The functions are looked up at run time; decltype takes only their types from the header, so
// nothing here links against Xlib. There is no destructor: Start releases the libraries when it
// fails, ~PrivateXDisplay after it succeeded.
struct PrivateXDisplay::Xlib {
    void* library = nullptr;
    void* testLibrary = nullptr;
    Display* display = nullptr;
    ::Window root = 0;

    decltype(&XOpenDisplay) openDisplay = nullptr;
    decltype(&XCloseDisplay) closeDisplay = nullptr;
    decltype(&XDefaultRootWindow) defaultRootWindow = nullptr;
    decltype(&XSelectInput) selectInput = nullptr;
    decltype(&XPending) pending = nullptr;
    decltype(&XNextEvent) nextEvent = nullptr;
    decltype(&XGetWMName) getWMName = nullptr;
    decltype(&XFree) free = nullptr;
    decltype(&XGetWindowAttributes) getWindowAttributes = nullptr;
    decltype(&XQueryTree) queryTree = nullptr;
    decltype(&XGetImage) getImage = nullptr;
    decltype(&XSync) sync = nullptr;
    decltype(&XConnectionNumber) connectionNumber = nullptr;
    decltype(&XSetErrorHandler) setErrorHandler = nullptr;
    // XTEST, declared here since its header is not installed with the runtime library.
    int (*fakeMotion)(Display*, int, int, int, unsigned long) = nullptr;
    int (*fakeButton)(Display*, unsigned int, int, unsigned long) = nullptr;

    // Answers false for a missing symbol, so that Start can chain the lookups with && and stop at
    // the first one lacking.
    template <class Function>
    bool Load(void* from, Function& function, const char* name)
    {
        function = reinterpret_cast<Function>(dlsym(from, name));
        return function != nullptr;
    }

    // The window's name, empty when it has none. SDL stores it as UTF-8, which XFetchName does not read.
    std::string NameOf(::Window window) const
    {
        XTextProperty name{};
        std::string text;
        if (getWMName(display, window, &name) && name.value) {
            // The length comes from nitems, and the buffer belongs to Xlib, so it goes back
            // through XFree once copied.
            text.assign(reinterpret_cast<const char*>(name.value), name.nitems);
            free(name.value);
        }
        return text;
    }
};

namespace {

// Waits until the descriptor can be read, for at most the milliseconds left before the deadline.
bool WaitToRead(int descriptor, std::chrono::steady_clock::time_point deadline)
{
    // The cast drops fractions: with 0.4 ms left the count is 0 and the wait is over without a
    // poll.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0)
        return false;
    pollfd request{descriptor, POLLIN, 0};
    // A timeout (0) and a failed poll (-1) both count as nothing to read.
    return poll(&request, 1, static_cast<int>(left.count())) > 0;
}

// A window looked at while its client goes is gone by the time the request arrives: the request fails, rather than
// Xlib's default handler ending the test.
int IgnoreXError(Display*, XErrorEvent*)
{
    return 0;
}

} // namespace

PrivateXDisplay::PrivateXDisplay(Fonts fonts)
{
    Start(fonts);
}

void PrivateXDisplay::Start(Fonts fonts)
{
    // Xvfb writes its display's number to the descriptor it is given once it takes clients.
    int ready[2];
    if (pipe(ready) != 0) {
        m_Failure = "no pipe for Xvfb";
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child the pipe's write end becomes descriptor 3, the number given to -displayfd
    // below.
    posix_spawn_file_actions_adddup2(&actions, ready[1], 3);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // Capture reads kWidth by kHeight pixels from the root window's corner; that area has to lie
    // within this screen, or the server refuses the request.
    std::vector<std::string> arguments = {"Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten",
                                          "tcp"};
    if (fonts == Fonts::BuiltInOnly) {
        arguments.push_back("-fp");
        arguments.push_back("built-ins");
    }
    // These pointers lead into the strings of arguments, which must not change or go away before
    // the spawn.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's copy of the write end closed, a server that exits early ends the read
    // below at once, instead of leaving it to wait out the deadline.
    close(ready[1]);
    if (spawned != 0) {
        close(ready[0]);
        m_Failure = "Xvfb could not be started (is Debian's xvfb installed?)";
        return;
    }
    // Kept before the steps that can still fail, so that the destructor stops the server after a
    // failed start too.
    m_ServerPid = pid;
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    char c = 0;
    // Reads byte by byte up to the newline, the end of the pipe or the deadline: "99\n" gives
    // "99", and the display is then opened as ":99".
    while (WaitToRead(ready[0], deadline) && read(ready[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(ready[0]);
    if (number.empty()) {
        m_Failure = "Xvfb did not say its display";
        return;
    }

    auto x = std::make_unique<Xlib>();
    x->library = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    x->testLibrary = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!x->library || !x->testLibrary) {
        m_Failure = "libX11.so.6 and libXtst.so.6 (Debian's libx11-6 and libxtst6) are needed";
        if (x->library)
            dlclose(x->library);
        if (x->testLibrary)
            dlclose(x->testLibrary);
        return;
    }
    const bool loaded =
        x->Load(x->library, x->openDisplay, "XOpenDisplay") && x->Load(x->library, x->closeDisplay, "XCloseDisplay") &&
        x->Load(x->library, x->defaultRootWindow, "XDefaultRootWindow") &&
        x->Load(x->library, x->selectInput, "XSelectInput") && x->Load(x->library, x->pending, "XPending") &&
        x->Load(x->library, x->nextEvent, "XNextEvent") && x->Load(x->library, x->getWMName, "XGetWMName") &&
        x->Load(x->library, x->free, "XFree") &&
        x->Load(x->library, x->getWindowAttributes, "XGetWindowAttributes") &&
        x->Load(x->library, x->queryTree, "XQueryTree") && x->Load(x->library, x->getImage, "XGetImage") &&
        x->Load(x->library, x->sync, "XSync") &&
        x->Load(x->library, x->connectionNumber, "XConnectionNumber") &&
        x->Load(x->library, x->setErrorHandler, "XSetErrorHandler") &&
        x->Load(x->testLibrary, x->fakeMotion, "XTestFakeMotionEvent") &&
        x->Load(x->testLibrary, x->fakeButton, "XTestFakeButtonEvent");
    const std::string name = ":" + number;
    if (loaded)
        x->display = x->openDisplay(name.c_str());
    // The display is also null when a function was missing, since it was then never opened; loaded
    // tells the two failures apart.
    if (!x->display) {
        m_Failure = loaded ? "the display " + name + " does not open" : "Xlib or XTEST lacks a function";
        dlclose(x->testLibrary);
        dlclose(x->library);
        return;
    }
    x->root = x->defaultRootWindow(x->display);
    // From now on every window mapped on the screen is seen, so none can appear before the test looks for it.
    x->selectInput(x->display, x->root, SubstructureNotifyMask);
    // Returns once the server has handled the selection; False keeps events that have already
    // arrived in the queue.
    x->sync(x->display, False);
    // Handed over last: a non-null m_X means an open display and every function loaded, which is
    // all the other methods check.
    m_X = x.release();
    m_Name = name;
}

PrivateXDisplay::~PrivateXDisplay()
{
    if (m_X) {
        // The connection is closed while the library holding closeDisplay is still loaded.
        m_X->closeDisplay(m_X->display);
        dlclose(m_X->testLibrary);
        dlclose(m_X->library);
        delete m_X;
    }
    if (m_ServerPid > 0) {
        kill(m_ServerPid, SIGTERM);
        // Waits for the server to end, so that no zombie process remains.
        waitpid(m_ServerPid, nullptr, 0);
    }
}

// The screen row by row from the top left, empty when there is no display or the image cannot be
// fetched.
std::vector<uint32_t> PrivateXDisplay::Capture()
{
    std::vector<uint32_t> pixels;
    if (!m_X)
        return pixels;
    XImage* const image = m_X->getImage(m_X->display, m_X->root, 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
    if (!image)
        return pixels;
    pixels.resize(static_cast<size_t>(kWidth) * kHeight);
    // The top byte is forced to opaque: a pixel of 0x00123456 is stored as 0xFF123456. XGetPixel
    // and XDestroyImage are macros that call through pointers in the image, so neither needs a
    // lookup.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            pixels[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)] =
                0xFF000000u | static_cast<uint32_t>(XGetPixel(image, x, y) & 0xFFFFFFu);
    XDestroyImage(image);
    return pixels;
}

// Looks through the windows already there, then follows map events until the deadline. The area is
// written only when the answer is true.
bool PrivateXDisplay::WaitForWindowNamed(const std::string& name, int seconds, Area& area)
{
    if (!m_X)
        return false;
    const auto answer = [this, &area](::Window window) {
        XWindowAttributes attributes;
        if (!m_X->getWindowAttributes(m_X->display, window, &attributes) || attributes.map_state != IsViewable)
            return false;
        // The position is relative to the parent, here the root, so it can serve as a base for
        // Click's coordinates.
        area = {attributes.x, attributes.y, attributes.width, attributes.height};
        return true;
    };
    // A window mapped before the test began to look.
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (m_X->queryTree(m_X->display, m_X->root, &root, &parent, &children, &count)) {
        bool found = false;
        for (unsigned int i = 0; i < count && !found; ++i)
            found = m_X->NameOf(children[i]) == name && answer(children[i]);
        // The list is Xlib's and is freed before either way out.
        if (children)
            m_X->free(children);
        if (found)
            return true;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (;;) {
        // The queue is emptied before waiting on the socket: events Xlib has already read would
        // not make the descriptor readable again.
        while (m_X->pending(m_X->display) > 0) {
            XEvent event;
            m_X->nextEvent(m_X->display, &event);
            if (event.type == MapNotify && m_X->NameOf(event.xmap.window) == name && answer(event.xmap.window))
                return true;
        }
        if (!WaitToRead(m_X->connectionNumber(m_X->display), deadline))
            return false;
    }
}

// True once no direct child of the root is viewable; false at the deadline or without a display.
bool PrivateXDisplay::WaitUntilNoWindowShows(int seconds)
{
    if (!m_X)
        return false;
    const auto anyShows = [this] {
        ::Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        // A failed query counts as a window showing, so it cannot pass for an empty screen.
        if (!m_X->queryTree(m_X->display, m_X->root, &root, &parent, &children, &count))
            return true;
        bool shows = false;
        for (unsigned int i = 0; i < count && !shows; ++i) {
            XWindowAttributes attributes;
            shows = m_X->getWindowAttributes(m_X->display, children[i], &attributes) &&
                    attributes.map_state == IsViewable;
        }
        if (children)
            m_X->free(children);
        return shows;
    };
    // Each look asks the server afresh; the events of the windows unmapped and destroyed only wake the wait.
    const auto previous = m_X->setErrorHandler(&IgnoreXError);
    const auto restore = [this, previous](bool answer) {
        m_X->setErrorHandler(previous);
        return answer;
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (;;) {
        if (!anyShows())
            return restore(true);
        bool woken = false;
        while (m_X->pending(m_X->display) > 0) {
            XEvent event;
            m_X->nextEvent(m_X->display, &event);
            // These events may have come after the look above, so the loop looks again before it
            // sleeps; otherwise the last window's going could be missed.
            woken = true;
        }
        // Checked on each round, so that a steady stream of events cannot stretch the wait past
        // its deadline.
        if (std::chrono::steady_clock::now() >= deadline)
            return restore(false);
        // One last look when the wait ends without events. It is evaluated before restore runs, so
        // errors are still ignored during it.
        if (!woken && !WaitToRead(m_X->connectionNumber(m_X->display), deadline))
            return restore(!anyShows());
    }
}

void PrivateXDisplay::Click(int x, int y)
{
    if (!m_X)
        return;
    // The button acts where the pointer is, so the motion goes first. The last argument is a
    // delay, and CurrentTime is 0: no delay.
    m_X->fakeMotion(m_X->display, 0, x, y, CurrentTime);
    m_X->fakeButton(m_X->display, Button1, True, CurrentTime);
    m_X->fakeButton(m_X->display, Button1, False, CurrentTime);
    // Sends the requests and waits until the server has processed them; the clicked program may
    // still have to react.
    m_X->sync(m_X->display, False);
}
