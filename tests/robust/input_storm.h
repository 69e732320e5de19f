// SPDX-License-Identifier: MIT
// Random input thrown at the running game, with every box answered at random and the game's
// state checked against the expected one after every input.
#pragma once

#include "expected_game.h"
#include "loop_driver.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <deque>
#include <map>
#include <random>
#include <string>
#include <vector>

enum class BoxKind { Confirm, Success, Help, About, Error };

struct StormStats {
    int Inputs = 0;
    int Deals = 0;
    int Turns = 0;
    int Wins = 0;
    int Kept = 0; // confirmations answered No
    int Dialogs = 0;
    int BlockedProbes = 0;
};

class InputStorm : public QObject {
public:
    // arrowsTurn is false for a start that could not load the sprites: then no press turns.
    InputStorm(unsigned seed, int inputs, bool arrowsTurn);

    // Before the game starts, so that boxes of the start are answered too.
    void Start();

    // Empty when every check held.
    const QString& Failure() const { return failure_; }
    const StormStats& Stats() const { return stats_; }
    // Error boxes shown before the first input, with their texts.
    const QStringList& StartErrors() const { return startErrors_; }
    bool Finished() const { return finished_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Box {
        BoxKind Kind;
        QString Text;
        bool Closed = false;
        Answer ClosedBy = Answer::Ok;
    };

    bool Step();
    void OnModal(const ModalWindow& modal);
    void Probe(const ModalWindow& modal);
    void Fail(const std::string& what);

    void Press();
    void Key();
    void Win();
    void Command(Qt::Key key, const std::string& name);
    void CheckAfter(const GameState& before, const GameState& expected,
                    const std::vector<BoxKind>& boxes);
    bool GameSettled() const;

    double Unit();
    int Below(int n);

    std::mt19937 random_;
    int inputsLeft_;
    bool arrowsTurn_;
    UiDriver driver_;
    StormStats stats_;
    QString failure_;
    QStringList startErrors_;
    bool started_ = false;
    bool commanded_ = false;
    bool finished_ = false;
    int waitTicks_ = 0;
    int modalTicks_ = 0;
    // The boxes that came up during the current input, in order.
    std::vector<Box> boxes_;
    std::map<QWidget*, size_t> open_;
    Answer lastAnswer_ = Answer::Ok;
    std::deque<std::string> log_;
};
