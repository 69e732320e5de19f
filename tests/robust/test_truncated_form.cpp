// SPDX-License-Identifier: MIT
// The game built with a main window form cut short: one error box, and the program ends.
#include "app/program.h"
#include "loop_driver.h"

#include "app/dialogs/about_form.h"
#include "app/dialogs/help_form.h"
#include "app/main_form.h"
#include "platform/application.h"

#include <QTest>

class TestTruncatedForm : public QObject {
    Q_OBJECT

private slots:
    void showsOneErrorAndEnds();
};

void TestTruncatedForm::showsOneErrorAndEnds() {
    QStringList boxes;
    UiDriver driver([] { return true; },
                    [&boxes](const ModalWindow& modal) {
                        boxes << modal.Title + QStringLiteral(": ") + modal.Text;
                        Give(modal, Answer::Ok);
                    });
    driver.Start();
    RunProgram();

    QCOMPARE(boxes.size(), 1);
    const QString title = QString::fromStdString(Application->Title());
    QVERIFY2(boxes[0].startsWith(title + QStringLiteral(": tmainform.dfm")), qPrintable(boxes[0]));
    QVERIFY2(boxes[0].endsWith(QLatin1Char('.')), qPrintable(boxes[0]));
    // The message loop never ran: the main window was not shown, the others not created.
    QVERIFY(MainForm && !MainForm->isVisible());
    QVERIFY(!AboutForm);
    QVERIFY(!HelpForm);
}

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    TestTruncatedForm test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_truncated_form.moc"
