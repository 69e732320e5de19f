// SPDX-License-Identifier: MIT
// Answering the program's modal boxes from a test, and telling which boxes came up.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct ShownBox {
    QString Title;
    QString Text;        // the texts of its labels, joined by newlines
    QStringList Buttons; // the captions of its buttons, left to right
    QString Answer;      // the caption that was clicked
    bool Expected;       // false: no answer was scheduled, so it was closed with its last button
};

// Starts closing modal windows as they come up, so that an unexpected one cannot hang the
// test; VELMO_TEST_MAIN does it before anything can open one.
void WatchModalWindows();

// Once the next modal window comes up (within five seconds of the event loop running),
// records it, calls `whileShown` with the box still on screen, then clicks the button
// captioned `caption`. Schedule before the action that opens the box: the action does not
// return while the box is open. Answers are used in the order they were scheduled.
void ScheduleAnswer(const QString& caption,
                    std::function<void(const ShownBox&)> whileShown = nullptr);

// Every modal window seen since the last call, oldest first, including unexpected ones;
// clears the record.
QList<ShownBox> TakeShownBoxes();

// Scheduled answers whose box has not come up yet. Those older than their five seconds are
// dropped and no longer counted, so a test asserts on this right after its action.
int PendingAnswers();

// PendingAnswers(), and those answers dropped: for a test's cleanup, so that an answer left by a
// test that failed before its box came up cannot meet a box of the next test.
int DropPendingAnswers();
