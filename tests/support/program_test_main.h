// SPDX-License-Identifier: MIT
// A test main() that starts the real program, windows and all, before running the tests.
#pragma once

#include "platform/application.h"
#include "tests/support/modal_answers.h"

#include <QTest>

// Creates the windows as the program starts (CreateWindows), shows the main window and
// waits until it is on screen. Leaves the message loop to the tests. A start that has not
// come so far within half a minute ends the process with status 1 and says so: it cannot be
// interrupted from the stuck thread itself.
void StartProgram();

// Gives every test function a minute, not QtTest's five, before its watchdog names it and
// ends the process: well before the test runner's own timeout, which would say nothing.
void LimitTestFunctions();

// Runs the test object inside the started program; see VELMO_TEST_MAIN.
template <class Test> int RunProgramTest(int argc, char* argv[]) {
    TApplication application(argc, argv);
    WatchModalWindows();
    if constexpr (requires { Test::BeforeStart(); }) {
        Test::BeforeStart();
    }
    StartProgram();
    LimitTestFunctions();
    Test test;
    return QTest::qExec(&test, argc, argv);
}

// Use instead of QTEST_MAIN, which would make a QApplication of its own. A test class may
// declare `static void BeforeStart();`, run after the application object exists and before
// the windows are created: the place to ScheduleAnswer() a box that start-up shows.
#define VELMO_TEST_MAIN(TestClass)                                                                 \
    int main(int argc, char* argv[]) {                                                             \
        return RunProgramTest<TestClass>(argc, argv);                                              \
    }
