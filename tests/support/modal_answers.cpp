// SPDX-License-Identifier: MIT
// A timer that watches for modal windows while any event loop runs, nested ones included.
#include "tests/support/modal_answers.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <deque>
#include <utility>

namespace {

// Polls on a timer for a visible modal window with push buttons, records what it shows and clicks
// one of them. Scheduled answers wait in a queue, and a handled window takes the oldest that has
// not expired; with none left, its last button is clicked and the box is recorded as not expected.
// The functions at the end share one watcher, created on first use, so a QApplication must exist
// by then.
constexpr int PollMilliseconds = 10;
constexpr int AnswerLifetimeMilliseconds = 5000;

struct ScheduledAnswer {
    QString Caption;
    std::function<void(const ShownBox&)> WhileShown;
    QDeadlineTimer Deadline;
};

class ModalWatcher : public QObject {
public:
    static ModalWatcher& Instance() {
        // Goes with the QApplication, as its timer must.
        static ModalWatcher* watcher = new ModalWatcher(qApp);
        return *watcher;
    }

    void Schedule(ScheduledAnswer answer) {
        DropExpired();
        answers_.push_back(std::move(answer));
    }

    // Empties the record as it returns it, so a box is reported once.
    QList<ShownBox> Take() { return std::exchange(shown_, {}); }

    int Pending() {
        DropExpired();
        return static_cast<int>(answers_.size());
    }

    int DropPending() {
        DropExpired();
        return static_cast<int>(std::exchange(answers_, {}).size());
    }

protected:
    // A window shown modally again, such as a form, is a new box once it has been hidden.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && watched == handled_) {
            handled_->removeEventFilter(this);
            handled_ = nullptr;
        }
        return false;
    }

private:
    explicit ModalWatcher(QObject* parent) : QObject(parent) {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &ModalWatcher::Poll);
        timer->start(PollMilliseconds);
    }

    // Looking at the front is enough, since equal lifetimes keep the queue in deadline order.
    // Answers scheduled at 0 and 2000 ms expire at 5000 and 7000, so at 6000 only the first goes.
    void DropExpired() {
        while (!answers_.empty() && answers_.front().Deadline.hasExpired()) {
            answers_.pop_front();
        }
    }

    void Poll() {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || window == handled_ || !window->isVisible()) {
            return;
        }
        const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
        // Not marked as handled, so the next poll looks at it again.
        if (buttons.isEmpty()) {
            return;
        }
        // Set before the click, which can hide the window at once: the filter must see that Hide
        // to clear the mark, or the same form shown again would be ignored.
        handled_ = window;
        window->installEventFilter(this);
        DropExpired();

        ShownBox box{window->windowTitle(), {}, {}, {}, !answers_.empty()};
        QStringList texts;
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->text().isEmpty()) {
                texts << label->text();
            }
        }
        box.Text = texts.join(QLatin1Char('\n'));
        // Stays the choice when no answer is queued or no button has the wanted caption.
        QPushButton* chosen = buttons.last();
        for (QPushButton* button : buttons) {
            box.Buttons << button->text();
        }
        if (box.Expected) {
            // Taken off the queue before the callback runs, so the callback can schedule further
            // answers.
            ScheduledAnswer answer = std::move(answers_.front());
            answers_.pop_front();
            if (answer.WhileShown) {
                answer.WhileShown(box);
            }
            for (QPushButton* button : buttons) {
                if (button->text() == answer.Caption) {
                    chosen = button;
                }
            }
        }
        box.Answer = chosen->text();
        // Recorded before the click, so code that the click sets off already finds the box in the
        // list.
        shown_ << box;
        chosen->click();
    }

    std::deque<ScheduledAnswer> answers_;
    QList<ShownBox> shown_;
    // A window stays the active modal one until its event loop has closed it.
    QPointer<QWidget> handled_;
};

} // namespace

// Starts the polling without queuing an answer, so boxes that come up get their last button.
void WatchModalWindows() {
    ModalWatcher::Instance();
}

// The lifetime counts from this call, not from when a box appears.
void ScheduleAnswer(const QString& caption, std::function<void(const ShownBox&)> whileShown) {
    ModalWatcher::Instance().Schedule(
        {caption, std::move(whileShown), QDeadlineTimer(AnswerLifetimeMilliseconds)});
}

QList<ShownBox> TakeShownBoxes() {
    return ModalWatcher::Instance().Take();
}

int PendingAnswers() {
    return ModalWatcher::Instance().Pending();
}

int DropPendingAnswers() {
    return ModalWatcher::Instance().DropPending();
}
