// SPDX-License-Identifier: MIT
// Tests of the generator seam, the clock seed and the deal, including which deals can be won.
#include "puzzle/board.h"
#include "puzzle/deal.h"
#include "tests/support/board_cells.h"

#include <QList>
#include <QTest>

#include <algorithm>
#include <ctime>
#include <deque>
#include <numeric>
#include <unordered_set>

namespace {

// Tests the deal by swapping the random source behind it. Constant sources make the draws
// predictable and count them, while the program's own source, kept in programSource, is seeded by
// hand for repeatable deals. Results are read from the global Board and judged by their values, by
// permutation parity and, for 3 x 3, against the set of positions that turns can reach. cleanup()
// puts the program's source back after each test, so a replacement never carries over.
RandomSource ConstantSource(std::int32_t value, std::int32_t* draws = nullptr) {
    return {[](std::uint32_t) {},
            [value, draws] {
                // The counter belongs to the caller and must live as long as the source is drawn
                // from.
                if (draws != nullptr) {
                    ++*draws;
                }
                return value;
            }};
}

// Reading order: rows top to bottom, columns left to right.
QList<std::int32_t> ReadBoard() {
    QList<std::int32_t> values;
    for (std::int32_t row = 0; row < BoardSize; ++row) {
        for (std::int32_t column = 0; column < BoardSize; ++column) {
            values.append(Board[column][row]);
        }
    }
    return values;
}

// Each pair out of order flips the flag, so the result is the parity of the inversions. 2, 1, 3
// has one and is odd; 2, 3, 1 has two and is even.
bool IsOddPermutation(const QList<std::int32_t>& values) {
    bool odd = false;
    for (qsizetype i = 0; i < values.size(); ++i) {
        for (qsizetype j = i + 1; j < values.size(); ++j) {
            odd ^= values[i] > values[j];
        }
    }
    return odd;
}

// A 3 x 3 arrangement in reading order, four bits a cell.
using Packed = std::uint64_t;

Packed PackBoard() {
    Packed packed = 0;
    // Going down from cell 8 leaves cell 0 in the lowest four bits. Values 1 to 9 fit in four bits
    // each, and the ordered board packs to 0x987654321.
    for (std::int32_t k = 8; k >= 0; --k) {
        packed = packed << 4 | static_cast<Packed>(Board[k % 3][k / 3]);
    }
    return packed;
}

// Writes the cells but not BoardSize, which must already be 3 for the turns and ReadBoard to work
// on the result. For k = 5, column 2 of row 1, the ordered value gives 6.
void UnpackBoard(Packed packed) {
    for (std::int32_t k = 0; k < 9; ++k) {
        Board[k % 3][k / 3] = static_cast<std::int32_t>(packed >> (4 * k) & 0xF);
    }
}

// Everything the twelve turns reach from the ordered 3 x 3 board.
std::unordered_set<Packed> ReachableThreeByThree() {
    void (*const turns[])(std::int32_t) = {RotateRowLeft, RotateRowRight, RotateColumnUp,
                                           RotateColumnDown};
    ResetBoard(3);
    std::unordered_set<Packed> seen{PackBoard()};
    std::deque<Packed> frontier{PackBoard()};
    while (!frontier.empty()) {
        const Packed state = frontier.front();
        frontier.pop_front();
        for (auto turn : turns) {
            for (std::int32_t line = 0; line < 3; ++line) {
                // The previous turn changed Board in place, so the state is restored before each
                // try.
                UnpackBoard(state);
                turn(line);
                const Packed next = PackBoard();
                // insert reports true only for a new position. Each one is therefore queued once,
                // and the search ends when no turn gives anything new.
                if (seen.insert(next).second) {
                    frontier.push_back(next);
                }
            }
        }
    }
    return seen;
}

} // namespace

class DealTest : public QObject {
    Q_OBJECT

    // The program's own generator; copies share its state, so tests may seed it by hand.
    RandomSource programSource;

    // Seeding comes right before the deal so that its draws start from the seed. programSource
    // must be the installed source, as the deal draws from that one.
    void SeededDeal(std::int32_t n, std::uint32_t seed) {
        ResetWithMarkedOutside(n);
        programSource.Seed(seed);
        DealBoard();
    }

private slots:
    void initTestCase() {
        // ReplaceRandomSource returns the source it displaces, so a throwaway goes in to get hold
        // of the program's own, which is then put back.
        programSource = ReplaceRandomSource(ConstantSource(0));
        ReplaceRandomSource(programSource);
    }
    void cleanup() { ReplaceRandomSource(programSource); }

    void randomBelow_data() {
        QTest::addColumn<int>("generated");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("draws");
        QTest::newRow("zero does not draw") << 12345 << 0 << 0 << 0;
        QTest::newRow("zero with the largest value") << 0x7FFFFFFF << 0 << 0 << 0;
        QTest::newRow("one is always zero") << 0x7FFFFFFF << 1 << 0 << 1;
        // 100 = 2 x 36 + 28, and 28 is the result.
        QTest::newRow("remainder") << 100 << 36 << 28 << 1;
        QTest::newRow("below n") << 35 << 36 << 35 << 1;
        QTest::newRow("exact multiple") << 72 << 36 << 0 << 1;
        // 2147483647 = 9 x 238609294 + 1.
        QTest::newRow("largest value by nine") << 0x7FFFFFFF << 9 << 1 << 1;
    }
    void randomBelow() {
        QFETCH(int, generated);
        QFETCH(int, n);
        QFETCH(int, expected);
        QFETCH(int, draws);
        std::int32_t counted = 0;
        ReplaceRandomSource(ConstantSource(generated, &counted));
        QCOMPARE(RandomBelow(n), expected);
        QCOMPARE(counted, draws);
    }

    void defaultGeneratorStaysInRange() {
        programSource.Seed(1);
        for (std::int32_t k = 0; k < 10000; ++k) {
            const std::int32_t value = programSource.Next();
            // A negative value would give RandomBelow a negative remainder, and so a number below
            // its range.
            QVERIFY(value >= 0);
        }
    }

    void seedIsTheCalendarSecond() {
        std::uint32_t seeded = 0;
        ReplaceRandomSource({[&seeded](std::uint32_t seed) { seeded = seed; }, [] { return 0; }});
        const auto before = static_cast<std::uint32_t>(std::time(nullptr));
        SeedGenerator();
        const auto after = static_cast<std::uint32_t>(std::time(nullptr));
        // The clock may tick during the call, so the seed is checked against a span and not a
        // single second.
        QVERIFY(seeded >= before && seeded <= after);
    }

    void dealEdgeCases_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("generated");
        QTest::addColumn<QList<std::int32_t>>("expected");
        for (std::int32_t n = 3; n <= MaxBoardSize; ++n) {
            QList<std::int32_t> ordered(n * n);
            std::iota(ordered.begin(), ordered.end(), 1);
            QTest::addRow("%dx%d all zero draws give order", n, n) << n << 0 << ordered;
        }
        // Worked by hand: with the largest value every draw picks a fixed empty slot, and the
        // last value takes the one slot left at the front.
        QTest::newRow("3x3 largest draws, odd, 1 and 2 traded")
            << 3 << 0x7FFFFFFF << QList<std::int32_t>{9, 2, 3, 4, 7, 5, 8, 6, 1};
        // At 3 x 3 the draws first give 9 1 3 4 7 5 8 6 2, with 17 inversions, so 1 and 2 change
        // places. Here the odd result stays, as turns on an even board can reach it.
        QTest::newRow("4x4 largest draws, odd, kept")
            << 4 << 0x7FFFFFFF
            << QList<std::int32_t>{16, 3, 6, 8, 10, 11, 14, 2, 12, 5, 15, 7, 4, 13, 9, 1};
        QTest::newRow("5x5 largest draws, odd, 1 and 2 traded")
            << 5 << 0x7FFFFFFF
            << QList<std::int32_t>{25, 4,  5, 8,  7,  3,  12, 1,  15, 17, 19, 6, 20,
                                   23, 11, 9, 21, 14, 24, 16, 13, 22, 2,  18, 10};
    }
    void dealEdgeCases() {
        QFETCH(int, size);
        QFETCH(int, generated);
        QFETCH(QList<std::int32_t>, expected);
        std::int32_t draws = 0;
        ReplaceRandomSource(ConstantSource(generated, &draws));
        ResetWithMarkedOutside(size);

        DealBoard();

        QCOMPARE(BoardSize, size);
        QCOMPARE(ReadBoard(), expected);
        // One draw for each value, even the last, which has a single slot left. Trading 1 and 2
        // costs none.
        QCOMPARE(draws, size * size);
        for (std::int32_t column = 0; column < MaxBoardSize; ++column) {
            for (std::int32_t row = 0; row < MaxBoardSize; ++row) {
                if (column >= size || row >= size) {
                    QCOMPARE(Board[column][row], OutsideMark(column, row));
                }
            }
        }
    }

    void seededDeals_data() {
        QTest::addColumn<int>("size");
        for (std::int32_t n = 3; n <= MaxBoardSize; ++n) {
            QTest::addRow("%dx%d", n, n) << n;
        }
    }
    void seededDeals() {
        QFETCH(int, size);
        QList<std::int32_t> ordered(size * size);
        std::iota(ordered.begin(), ordered.end(), 1);
        bool sawOdd = false;
        for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
            SeededDeal(size, seed);
            const QList<std::int32_t> dealt = ReadBoard();
            QList<std::int32_t> sorted = dealt;
            std::sort(sorted.begin(), sorted.end());
            // Sorted, the deal must be exactly 1 to size * size, so no value is lost or doubled.
            QCOMPARE(sorted, ordered);
            QCOMPARE(BoardSize, size);
            // At the largest size there is no column or row beyond the board to look at.
            if (size < MaxBoardSize) {
                QCOMPARE(Board[size][0], OutsideMark(size, 0));
                QCOMPARE(Board[0][size], OutsideMark(0, size));
            }
            // A turn of n cells equals n - 1 swaps. With 5 cells that is 4, so parity never
            // changes and an odd deal could not be won; with 4 cells it is 3, so each turn flips
            // it.
            if (size % 2 == 1) {
                QVERIFY2(!IsOddPermutation(dealt), qPrintable(QString::number(seed)));
            }
            sawOdd = sawOdd || IsOddPermutation(dealt);

            SeededDeal(size, seed);
            QCOMPARE(ReadBoard(), dealt);
        }
        // Even boards can reach both parities, so their deals must not be narrowed.
        QCOMPARE(sawOdd, size % 2 == 0);
    }

    void sameSecondSameDeal() {
        for (;;) {
            const std::time_t start = std::time(nullptr);
            ResetBoard(5);
            SeedGenerator();
            DealBoard();
            const QList<std::int32_t> first = ReadBoard();
            SeedGenerator();
            DealBoard();
            const QList<std::int32_t> second = ReadBoard();
            // The two deals must match only if both seeds fell in the same second. If the clock
            // moved on in between, the attempt proves nothing and is repeated.
            if (std::time(nullptr) == start) {
                QCOMPARE(second, first);
                return;
            }
        }
    }

    void turnsReachExactlyTheEvenThreeByThree() {
        const std::unordered_set<Packed> reachable = ReachableThreeByThree();
        // Nine values have 9! = 362880 arrangements, half of them even. Reaching that many
        // distinct positions, none of them odd, means that the turns reach every even one.
        QCOMPARE(reachable.size(), std::size_t{362880 / 2});
        for (const Packed state : reachable) {
            UnpackBoard(state);
            if (IsOddPermutation(ReadBoard())) {
                QFAIL("an odd arrangement was reached");
            }
        }
        for (std::uint32_t seed = 1; seed <= 500; ++seed) {
            SeededDeal(3, seed);
            // Membership in the set means that turns lead from the ordered board to this deal;
            // opposite turns lead back, so it can be won.
            QVERIFY2(reachable.contains(PackBoard()), qPrintable(QString::number(seed)));
        }
    }
};

QTEST_APPLESS_MAIN(DealTest)
#include "test_deal.moc"
