// SPDX-License-Identifier: MIT
// Ending plainly when memory or a thread cannot be had at start.
#include "platform/scarcity.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <sys/mman.h>
#include <sys/uio.h>
#include <unistd.h>

namespace velmo_platform {

namespace {

// What the start takes beyond what the loader mapped: Qt's platform plugin and the libraries it
// loads, the threads' stacks, the first window's pictures. About 30 MB on X11; the reserve is
// twice that, so that a start that passes it does not run out halfway.
constexpr size_t StartReserve = size_t(64) << 20;

bool Starting = true;
std::terminate_handler OrdinaryTerminate = nullptr;

void UncaughtAtStart() {
    try {
        if (std::exception_ptr pending = std::current_exception()) {
            std::rethrow_exception(pending);
        }
    } catch (const std::bad_alloc&) {
        EndForWantOf("memory");
    } catch (...) {
    }
    OrdinaryTerminate();
}

// A library that got no memory and went on regardless. A signal handler may only write what is
// already there: the C library's name of the program and a constant.
void FaultAtStart(int) {
    constexpr char Said[] = ": cannot start: memory could not be had (a fault while starting)\n";
    const iovec line[] = {
        {program_invocation_short_name, std::strlen(program_invocation_short_name)},
        {const_cast<char*>(Said), sizeof Said - 1}};
    const ssize_t written = writev(STDERR_FILENO, line, 2);
    static_cast<void>(written);
    _exit(1);
}

// Under a sanitizer its own report of a fault says more than this line could.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#elif defined(__has_feature)
constexpr bool Sanitized = __has_feature(address_sanitizer);
#else
constexpr bool Sanitized = false;
#endif

void CatchFaultsAtStart() {
    if (Sanitized) {
        return;
    }
    // The handler needs a stack of its own: the fault may be an overflowed one.
    static char alternate[64 * 1024];
    stack_t stack{};
    stack.ss_sp = alternate;
    stack.ss_size = sizeof alternate;
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = FaultAtStart;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGSEGV, SIGBUS}) {
        sigaction(signal, &action, nullptr);
    }
}

} // namespace

void EndPlainlyWhenShort() {
    std::set_new_handler([] { EndForWantOf("memory"); });
    OrdinaryTerminate = std::set_terminate(UncaughtAtStart);
    CatchFaultsAtStart();
    void* reserve = mmap(nullptr, StartReserve, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (reserve == MAP_FAILED) {
        EndForWantOf("memory");
    }
    munmap(reserve, StartReserve);
}

bool QtCouldNotStartAThread(const QString& message) {
    return message.startsWith(QLatin1String("QThread::start: Thread creation error"));
}

void EndForWantOf(const char* what) {
    std::fprintf(stderr, "%s: %s: %s could not be had\n", program_invocation_short_name,
                 Starting ? "cannot start" : "stopped", what);
    std::fflush(stderr);
    _exit(1);
}

void StartIsOver() {
    Starting = false;
    for (int signal : {SIGSEGV, SIGBUS}) {
        std::signal(signal, SIG_DFL);
    }
    std::set_terminate(OrdinaryTerminate);
}

} // namespace velmo_platform
