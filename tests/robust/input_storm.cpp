// SPDX-License-Identifier: MIT
// The storm's choices, the boxes it sees come and go, and the checks after every input.
#include "input_storm.h"

#include "app/main_form.h"
#include "platform/application.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "tests/support/main_picture_size.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

// Classify compares these texts whole: a changed word, or the lost space before the exclamation
// mark, would turn a known box into an Error.
const QString ConfirmText = QStringLiteral("Вы действительно хотите прервать текущую игру?");
const QString SuccessText = QStringLiteral("Головоломка разгадана успешно !");
// Ticks, not time: how long the storm waits for the main window before it gives up.
constexpr int WaitLimit = 5000;
// Counted over all OnModal calls since the last settled Step, not for each box apart.
constexpr int ModalLimit = 500;

// Null until the form exists, which GameSettled relies on during start-up.
QWidget* MainWindow() {
    return MainForm ? MainForm : nullptr;
}

// Needs an existing form: the callers run only after Step has found the main window settled.
QWidget* PictureWidget() {
    return MainForm->Image;
}

// Error is also the answer for any window not recognised, so an unexpected box fails the storm
// once it has started.
BoxKind Classify(const ModalWindow& modal) {
    if (modal.Text.isEmpty() && modal.Title == QStringLiteral("Помощь")) {
        return BoxKind::Help;
    }
    if (modal.Text.isEmpty() && modal.Title == QStringLiteral("О программе")) {
        return BoxKind::About;
    }
    if (modal.Title == QStringLiteral("Velmo") && modal.Text == ConfirmText) {
        return BoxKind::Confirm;
    }
    if (modal.Title == QStringLiteral("Velmo") && modal.Text == SuccessText) {
        return BoxKind::Success;
    }
    return BoxKind::Error;
}

// The names are indexed by the enumerator's value, so this array must follow the order of BoxKind.
// The same holds for Answer below.
std::string Name(BoxKind kind) {
    static const char* const names[] = {"confirmation", "success", "Help", "About", "error"};
    return names[static_cast<int>(kind)];
}

std::string Name(Answer answer) {
    static const char* const names[] = {"Yes", "No", "OK", "close box", "Escape"};
    return names[static_cast<int>(answer)];
}

std::string Names(const std::vector<BoxKind>& kinds) {
    std::string text = "[";
    for (BoxKind kind : kinds) {
        text += (text.size() > 1 ? ", " : "") + Name(kind);
    }
    return text + "]";
}

// Meant for function keys: Key_F5 lies 4 above Key_F1, and adding 1 gives "F5".
std::string KeyName(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    std::string name;
    if (modifiers & Qt::ShiftModifier) {
        name += "Shift+";
    }
    if (modifiers & Qt::ControlModifier) {
        name += "Ctrl+";
    }
    if (modifiers & Qt::AltModifier) {
        name += "Alt+";
    }
    return name + "F" + std::to_string(key - Qt::Key_F1 + 1);
}

// The other buttons the storm presses, back and forward, are expected to change nothing.
bool Turns(Qt::MouseButton button) {
    return button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton;
}

constexpr Qt::Key GameKeys[] = {Qt::Key_F1, Qt::Key_F2, Qt::Key_F5,
                                Qt::Key_F6, Qt::Key_F7, Qt::Key_F8};

} // namespace

// The driver calls Step to play one input and OnModal to deal with an open box. An input that
// opens a box is still inside Step when OnModal answers it, and CheckAfter then compares the game
// and the boxes with what was expected. Both callbacks hold `this`, so the storm must stay where
// it is while the driver runs.
InputStorm::InputStorm(unsigned seed, int inputs, bool arrowsTurn)
    : random_(seed), inputsLeft_(inputs), arrowsTurn_(arrowsTurn),
      driver_([this] { return Step(); }, [this](const ModalWindow& modal) { OnModal(modal); }) {}

void InputStorm::Start() {
    // Installed before the driver starts, so that error boxes shown during start-up are recorded
    // too.
    qApp->installEventFilter(this);
    driver_.Start();
}

double InputStorm::Unit() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_);
}

// Gives 0 to n - 1. n must be at least 1, which is why callers check the board size before passing
// it.
int InputStorm::Below(int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(random_);
}

// Only the first failure is kept, with the log as it stood then; later ones may merely follow from
// it. Nothing stops here: the next Step sees failure_ and ends the program.
void InputStorm::Fail(const std::string& what) {
    if (!failure_.isEmpty()) {
        return;
    }
    std::string text = what + "\nthe last inputs, oldest first:";
    for (const std::string& line : log_) {
        text += "\n  " + line;
    }
    failure_ = QString::fromStdString(text);
}

// Keeps the record of modal windows in boxes_, and open_ links each window on screen to its entry.
// It returns false throughout, so the events go on to their windows.
bool InputStorm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show && event->type() != QEvent::Hide) {
        return false;
    }
    if (!watched->isWidgetType()) {
        return false;
    }
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow() || window->windowModality() == Qt::NonModal) {
        return false;
    }
    if (event->type() == QEvent::Show && !open_.count(window)) {
        const ModalWindow modal = DescribeWindow(window);
        const BoxKind kind = Classify(modal);
        if (kind == BoxKind::Error && !started_) {
            startErrors_ << modal.Title + QStringLiteral(": ") + modal.Text;
        }
        boxes_.push_back({kind, modal.Text});
        // An index is stored because push_back may move the boxes and spoil a pointer.
        open_[window] = boxes_.size() - 1;
    } else if (event->type() == QEvent::Hide) {
        auto found = open_.find(window);
        if (found != open_.end()) {
            boxes_[found->second].Closed = true;
            // Whoever closes a box must set lastAnswer_ beforehand, as the Hide event reads it at
            // this moment.
            boxes_[found->second].ClosedBy = lastAnswer_;
            open_.erase(found);
        }
    }
    return false;
}

// An open box takes the activation from the main window, so this also keeps Step from sending a
// new input while one is up.
bool InputStorm::GameSettled() const {
    QWidget* main = MainWindow();
    return main && main->isVisible() && QApplication::activeWindow() == main;
}

// Returns true to be called again and false when the storm is over, through a failure or after the
// last input.
bool InputStorm::Step() {
    if (!failure_.isEmpty()) {
        Application->Terminate();
        return false;
    }
    if (!GameSettled()) {
        // The count restarts whenever the window is settled, so only an unbroken wait reaches the
        // limit. The call after that finds the failure and terminates.
        if (++waitTicks_ > WaitLimit) {
            Fail("the main window is not the active window");
        }
        return true;
    }
    waitTicks_ = 0;
    modalTicks_ = 0;
    // From here on an error box is a failure; before this point it is kept in startErrors_ and
    // answered.
    started_ = true;
    boxes_.clear();
    // With the inputs used up, the main window is closed by its close box, which must bring up no
    // box even in the middle of a game.
    if (inputsLeft_ == 0) {
        log_.push_back("the main window's close box");
        RequestClose(MainWindow());
        if (!boxes_.empty()) {
            Fail("closing the main window showed " + Name(boxes_.front().Kind));
        }
        finished_ = failure_.isEmpty();
        return false;
    }
    --inputsLeft_;
    ++stats_.Inputs;
    const double choice = Unit();
    // About 55 % of the inputs are presses, 43.5 % keys and commands, and 1.5 % prepared wins.
    if (choice < 0.55) {
        Press();
    } else if (choice < 0.985) {
        Key();
    } else {
        Win();
    }
    return true;
}

void InputStorm::Press() {
    const GameState before = GameState::Current();
    QPoint at(Below(MainPictureSize()), Below(MainPictureSize()));
    // Half of the presses are aimed into an arrow's hit box, the rest fall anywhere on the
    // picture. Without a board there is no line to choose, and Below(0) would be invalid.
    if (before.Size > 0 && Unit() < 0.5) {
        const Arrow arrow{static_cast<Side>(Below(4)), Below(before.Size)};
        at = PointIn(before.Size, arrow, Unit(), Unit());
    }
    static constexpr Qt::MouseButton Buttons[] = {Qt::LeftButton,  Qt::LeftButton,
                                                  Qt::RightButton, Qt::MiddleButton,
                                                  Qt::BackButton,  Qt::ForwardButton};
    const Qt::MouseButton button = Buttons[Below(6)];
    Qt::KeyboardModifiers modifiers;
    if (Unit() < 0.3) {
        // A bit mask from 1 to 7, so at least one key is held: 5 is 4 + 1, Alt with Shift. The
        // expected state ignores the modifiers, so they must make no difference to a press.
        const int held = 1 + Below(7);
        modifiers.setFlag(Qt::ShiftModifier, held & 1);
        modifiers.setFlag(Qt::ControlModifier, held & 2);
        modifiers.setFlag(Qt::AltModifier, held & 4);
    }
    const bool twice = Unit() < 0.2;
    log_.push_back((twice ? "double click " : "press ") + std::to_string(int(button)) + " at " +
                   std::to_string(at.x()) + ", " + std::to_string(at.y()) + " mods " +
                   std::to_string(int(modifiers)));

    GameState expected = before;
    std::vector<BoxKind> boxes;
    // A double click counts as two presses. If the first one wins, Active becomes 0 and the second
    // is expected to do nothing.
    for (int press = 0; press < (twice ? 2 : 1); ++press) {
        if (!arrowsTurn_ || !Turns(button) || !expected.Active) {
            continue;
        }
        if (const auto arrow = ArrowAt(expected.Size, at)) {
            Turn(expected, *arrow);
            ++stats_.Turns;
        }
        // Tested even when the press met no arrow: with a game running, any turning button pressed
        // on a board already in order is expected to win.
        if (InOrder(expected)) {
            expected.Active = 0;
            boxes.push_back(BoxKind::Success);
            ++stats_.Wins;
        }
    }
    PressPicture(PictureWidget(), at, button, modifiers, twice);
    CheckAfter(before, expected, boxes);
}

// Falls back to an ordinary press when no game is running or arrows do not turn, as no win could
// follow.
void InputStorm::Win() {
    const GameState before = GameState::Current();
    if (!arrowsTurn_ || !before.Active || before.Size == 0) {
        Press();
        return;
    }
    // Random presses alone hardly ever order a board: one turn from order, the storm plays
    // the last move itself.
    const Arrow last{static_cast<Side>(Below(4)), Below(before.Size)};
    // Copied from the current state so that the cells outside the corner keep their values. The
    // opposite turn is undone by the press on `last`, which leaves the board in order.
    GameState near = before;
    Order(near, before.Size);
    Turn(near, Opposite(last));
    near.StoreCorner();
    const QPoint at = PointIn(near.Size, last, Unit(), Unit());
    log_.push_back("board one turn from order, then press at " + std::to_string(at.x()) + ", " +
                   std::to_string(at.y()) + " (" + Describe(last) + ")");
    GameState expected = near;
    Turn(expected, last);
    expected.Active = 0;
    ++stats_.Turns;
    ++stats_.Wins;
    PressPicture(PictureWidget(), at, Qt::LeftButton, {}, false);
    // `near`, not `before`, is the starting point here, because the board was rewritten after
    // `before` was read.
    CheckAfter(near, expected, {BoxKind::Success});
}

void InputStorm::Key() {
    const GameState before = GameState::Current();
    const double choice = Unit();
    if (choice < 0.3) {
        Command(Qt::Key_F2, "F2");
    } else if (choice < 0.7) {
        // Sizes 3 to 6 belong to F5 to F8: size 4 gives Key_F5 + 1, logged as "F" and 4 + 2, so
        // F6.
        const int size = 3 + Below(4);
        Command(static_cast<Qt::Key>(Qt::Key_F5 + size - 3), "F" + std::to_string(size + 2));
    } else if (choice < 0.76) {
        log_.push_back("F1");
        ++stats_.Dialogs;
        PressKey(MainWindow(), Qt::Key_F1);
        CheckAfter(before, before, {BoxKind::Help});
    } else if (choice < 0.82) {
        log_.push_back("Помощь > О программе");
        ++stats_.Dialogs;
        MainForm->AboutGame->trigger();
        CheckAfter(before, before, {BoxKind::About});
    } else if (choice < 0.9) {
        log_.push_back("repaint");
        MainWindow()->repaint();
        CheckAfter(before, before, {});
    } else {
        // A function key with any modifier held must do nothing: no box, and the same state as
        // before.
        Qt::KeyboardModifiers modifiers;
        const int held = 1 + Below(7);
        modifiers.setFlag(Qt::ShiftModifier, held & 1);
        modifiers.setFlag(Qt::ControlModifier, held & 2);
        modifiers.setFlag(Qt::AltModifier, held & 4);
        const Qt::Key key = GameKeys[Below(6)];
        log_.push_back(KeyName(key, modifiers));
        PressKey(MainWindow(), key, modifiers);
        CheckAfter(before, before, {});
    }
}

// Handles F2 and the size keys. A running game must first ask for confirmation, and OnModal
// answers that box while PressKey is still under way, so boxes_ already tells the outcome
// afterwards.
void InputStorm::Command(Qt::Key key, const std::string& name) {
    const GameState before = GameState::Current();
    log_.push_back(name);
    PressKey(MainWindow(), key);
    commanded_ = true;
    std::vector<BoxKind> boxes;
    bool goesOn = true;
    if (before.Active) {
        boxes.push_back(BoxKind::Confirm);
        // Only a single box closed by No keeps the old game. Should other boxes have come up,
        // CheckAfter reports them whatever is worked out here.
        goesOn = !(boxes_.size() == 1 && boxes_[0].ClosedBy == Answer::No);
    }
    GameState expected = before;
    if (!goesOn) {
        ++stats_.Kept;
    } else if (key == Qt::Key_F2) {
        ++stats_.Deals;
        expected.Active = 1;
        // The deal is the clock's: take the corner as dealt, the checks look at what it holds.
        const GameState after = GameState::Current();
        // Copying makes the cell comparison pass for the corner, so PermutationFault is what tests
        // a deal. Cells outside it are still compared with `before`.
        for (int c = 0; c < expected.Size; ++c) {
            for (int r = 0; r < expected.Size; ++r) {
                expected.Values[c][r] = after.Values[c][r];
            }
        }
    } else {
        expected.Active = 0;
        // F7 lies 2 above F5 and so orders a board of size 5, with no game running.
        Order(expected, 3 + (key - Qt::Key_F5));
    }
    CheckAfter(before, expected, boxes);
}

// Stops at the first difference. Boxes come before the state, since a missing or extra one
// explains most of what would differ later, and the size comes before the cells, which depend on
// it.
void InputStorm::CheckAfter(const GameState& before, const GameState& expected,
                            const std::vector<BoxKind>& boxes) {
    std::vector<BoxKind> seen;
    for (const Box& box : boxes_) {
        seen.push_back(box.Kind);
    }
    if (seen != boxes) {
        std::string texts;
        for (const Box& box : boxes_) {
            texts += " \"" + box.Text.toStdString() + "\"";
        }
        Fail("boxes " + Names(boxes) + " expected, " + Names(seen) + " came up" + texts);
        return;
    }
    for (const Box& box : boxes_) {
        if (!box.Closed) {
            Fail("the " + Name(box.Kind) + " box is still open");
            return;
        }
        // Confirmation must end by Yes or No, so the close box and Escape have to leave it open.
        // Help and About may end by OK or the close box, but not by Escape.
        const bool confirm = box.Kind == BoxKind::Confirm;
        const bool dialog = box.Kind == BoxKind::Help || box.Kind == BoxKind::About;
        if ((confirm && box.ClosedBy != Answer::Yes && box.ClosedBy != Answer::No) ||
            (dialog && box.ClosedBy != Answer::Ok && box.ClosedBy != Answer::CloseBox)) {
            Fail("the " + Name(box.Kind) + " box was closed by " + Name(box.ClosedBy));
            return;
        }
    }
    const GameState after = GameState::Current();
    if (after.Size != expected.Size) {
        Fail("BoardSize " + std::to_string(after.Size) + ", expected " +
             std::to_string(expected.Size));
        return;
    }
    if (const std::string fault = PermutationFault(after); !fault.empty()) {
        Fail("the board is no permutation: " + fault);
        return;
    }
    for (int c = 0; c < MaxBoardSize; ++c) {
        for (int r = 0; r < MaxBoardSize; ++r) {
            // Cells beyond the current size must keep their old values: after going from size 5 to
            // 3, cell (3, 0) is compared with `before` and cell (2, 2) with `expected`.
            const bool outside = c >= after.Size || r >= after.Size;
            if (outside && after.Values[c][r] != before.Values[c][r]) {
                Fail("cell (" + std::to_string(c) + ", " + std::to_string(r) +
                     ") outside the board changed");
                return;
            }
            if (!outside && after.Values[c][r] != expected.Values[c][r]) {
                Fail("cell (" + std::to_string(c) + ", " + std::to_string(r) + ") holds " +
                     std::to_string(after.Values[c][r]) + ", expected " +
                     std::to_string(expected.Values[c][r]));
                return;
            }
        }
    }
    if (after.Active != expected.Active) {
        Fail("GameActive " + std::to_string(after.Active) + ", expected " +
             std::to_string(expected.Active));
        return;
    }
    // The hints must stay until the first command and be gone after it, so equal flags are wrong
    // either way. Before a command one visible label is enough; afterwards both must be hidden.
    const bool hintsShown = !MainForm->Label1->isHidden() || !MainForm->Label2->isHidden();
    if (hintsShown == commanded_) {
        Fail(commanded_ ? "a hint label is shown after a command" : "a hint label went early");
    }
}

// Called again for as long as a box stays open, so an answer that box ignores, such as Escape at
// the confirmation, is followed by a fresh choice.
void InputStorm::OnModal(const ModalWindow& modal) {
    if (++modalTicks_ > ModalLimit) {
        Fail("the box \"" + modal.Title.toStdString() + "\" does not close");
        modalTicks_ = 0;
        lastAnswer_ = Answer::Yes;
        // The answers did not close the box, so it is hidden by force; Step can then find the
        // failure and end the storm.
        modal.Widget->hide();
        return;
    }
    const BoxKind kind = Classify(modal);
    if (kind == BoxKind::Error) {
        // The filter has already recorded an error box from start-up, so it just gets its OK.
        if (started_) {
            Fail("an error box came up: " + modal.Text.toStdString());
        }
        lastAnswer_ = Answer::Ok;
        Give(modal, Answer::Ok);
        return;
    }
    if (started_ && Unit() < 0.2) {
        Probe(modal);
    }
    const double choice = Unit();
    Answer answer;
    switch (kind) {
    case BoxKind::Confirm:
        // Yes and No get 35 % each, the close box and Escape 15 % each. The last two should not
        // close this box, and lastAnswer_ then shows if one did.
        answer = choice < 0.35   ? Answer::Yes
                 : choice < 0.7  ? Answer::No
                 : choice < 0.85 ? Answer::CloseBox
                                 : Answer::Escape;
        break;
    case BoxKind::Success:
        answer = choice < 0.6 ? Answer::Ok : choice < 0.8 ? Answer::CloseBox : Answer::Escape;
        break;
    default:
        answer = choice < 0.5 ? Answer::Ok : choice < 0.8 ? Answer::CloseBox : Answer::Escape;
        break;
    }
    log_.push_back("  " + Name(kind) + " box: " + Name(answer));
    // Set before Give, because the box may hide during that call and the filter copies this value
    // into ClosedBy.
    lastAnswer_ = answer;
    Give(modal, answer);
}

// Sends a press or a key to the main window behind an open box, where it must have no effect.
void InputStorm::Probe(const ModalWindow& modal) {
    const GameState before = GameState::Current();
    const size_t boxesBefore = boxes_.size();
    if (Unit() < 0.5) {
        const QPoint at(Below(MainPictureSize()), Below(MainPictureSize()));
        log_.push_back("  press at " + std::to_string(at.x()) + ", " + std::to_string(at.y()) +
                       " behind the box");
        PressPicture(PictureWidget(), at, Qt::LeftButton, {}, Unit() < 0.3);
    } else {
        const Qt::Key key = GameKeys[Below(6)];
        log_.push_back("  " + KeyName(key, {}) + " behind the box");
        PressKey(MainWindow(), key);
    }
    ++stats_.BlockedProbes;
    const GameState after = GameState::Current();
    // The whole array is compared, not just the corner, and the count of boxes catches a key that
    // opened a second one without touching the board.
    if (after.Values != before.Values || after.Size != before.Size ||
        after.Active != before.Active || boxes_.size() != boxesBefore) {
        Fail("input reached the main window while the " + modal.Title.toStdString() +
             " window was open");
    }
}
