// SPDX-License-Identifier: MIT
// Start-up of the program inside a test process.
#include "tests/support/program_test_main.h"

#include "app/main_form.h"
#include "app/program.h"

#include <QWidget>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

constexpr std::chrono::seconds StartLimit{30};
constexpr char FunctionLimitMilliseconds[] = "60000";

// Watches from a thread of its own while it lives: past the limit it ends the process.
class StartWatch {
public:
    StartWatch()
        : watcher_([this] {
              std::unique_lock lock(mutex_);
              if (!over_.wait_for(lock, StartLimit, [this] { return started_; })) {
                  std::fprintf(stderr,
                               "FAIL: the program did not start (windows made, main window on "
                               "screen) within %lld s\n",
                               static_cast<long long>(StartLimit.count()));
                  std::_Exit(1);
              }
          }) {}

    ~StartWatch() {
        {
            const std::lock_guard lock(mutex_);
            started_ = true;
        }
        over_.notify_one();
        watcher_.join();
    }

    StartWatch(const StartWatch&) = delete;
    StartWatch& operator=(const StartWatch&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable over_;
    bool started_ = false;
    std::thread watcher_;
};

} // namespace

void StartProgram() {
    const StartWatch watch;
    CreateWindows();
    MainForm->Show();
    // The first paint and activation redraw the board; tests start from what they left.
    if (!QTest::qWaitForWindowExposed(MainForm)) {
        qFatal("the main window did not come on screen");
    }
    QCoreApplication::processEvents();
}

void LimitTestFunctions() {
    // Read by qExec; a limit set by whoever runs the test stands.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) {
        qputenv("QTEST_FUNCTION_TIMEOUT", FunctionLimitMilliseconds);
    }
}
