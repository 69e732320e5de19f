// SPDX-License-Identifier: MIT
// The game built with a resource set that lacks one digit sprite: one error box, then play on.
#include "app/program.h"
#include "input_storm.h"

#include "platform/application.h"

#include <QTest>

class TestStormMissingSprite : public QObject {
    Q_OBJECT

private slots:
    void showsOneErrorAndRunsOn();
};

void TestStormMissingSprite::showsOneErrorAndRunsOn() {
    // No press turns a line without the sprites; commands, boxes and dialogs work as ever.
    InputStorm storm(5u, 4000, false);
    storm.Start();
    RunProgram();
    QVERIFY2(storm.Failure().isEmpty(), qPrintable(storm.Failure()));
    QVERIFY2(storm.Finished(), "the game ended before the storm did");
    const QString title = QString::fromStdString(Application->Title());
    QCOMPARE(storm.StartErrors(), QStringList{title + QStringLiteral(": Ресурс Or5 не найден.")});
    QVERIFY(storm.Stats().Deals > 0);
}

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    TestStormMissingSprite test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_storm_missing_sprite.moc"
