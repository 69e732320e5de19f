// SPDX-License-Identifier: MIT
// Tests of the application's message box and error box: buttons, icon, answers, modality.

#include "platform/application.h"
#include "tests/support/modal_answers.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

// Null when no modal window is open, so the tests call it from inside the lambda they schedule,
// while the box is still up.
QWidget* ShownBoxWindow() {
    return QApplication::activeModalWidget();
}

// The buttons of the box on screen, left to right.
QList<QPushButton*> ButtonsLeftToRight(QWidget* box) {
    QList<QPushButton*> buttons = box->findChildren<QPushButton*>();
    // findChildren follows the object tree, not the layout, so the order on screen has to be made
    // here. x() counts from the parent, which the buttons of one row share.
    std::sort(buttons.begin(), buttons.end(),
              [](const QPushButton* a, const QPushButton* b) { return a->x() < b->x(); });
    return buttons;
}

QStringList Captions(const QList<QPushButton*>& buttons) {
    QStringList captions;
    for (const QPushButton* button : buttons) {
        captions << button->text();
    }
    return captions;
}

// The picture the box shows beside its text, null when it has none.
QImage IconOf(QWidget* box) {
    // A label that holds text has a null pixmap and is passed over.
    for (const QLabel* label : box->findChildren<QLabel*>()) {
        if (!label->pixmap().isNull()) {
            return label->pixmap().toImage();
        }
    }
    return QImage();
}

// The title bar shows nothing: Qt would lend a window without an icon the program's.
bool HasNoTitleIcon(const QWidget* box) {
    // An icon without pictures gives an empty image; the loops then do not run and the answer is
    // true. A fully transparent icon passes too, while one pixel with any alpha fails.
    const QImage icon = box->windowIcon().pixmap(32, 32).toImage();
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            if (qAlpha(icon.pixel(x, y)) != 0) {
                return false;
            }
        }
    }
    return true;
}

// QImage equality covers the size as well as the pixels, so this matches IconOf only while the box
// draws its icon at 32 x 32.
QImage StopIcon() {
    return QApplication::style()
        ->standardIcon(QStyle::SP_MessageBoxCritical)
        .pixmap(32, 32)
        .toImage();
}

} // namespace

// A message box holds its caller until it is closed, so each box test first schedules an answer
// with a lambda that examines the box while it is open, then makes the call. A failed QVERIFY or
// QCOMPARE in the lambda leaves the lambda alone, and a lambda that did not run checks nothing;
// the `inspected` flag catches the second case.
class TestMessageBox : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void boxShowsButtonsAndIcon_data();
    void boxShowsButtonsAndIcon();
    void yesNoIsAnsweredOnlyByItsButtons();
    void enterAnswersWithTheDefaultButton();
    void boxIsModalOverTheProgram();
    void errorBoxShowsTheMessage();
    void titleComesFromTheProgramFile();
};

// QTest calls this after every test function and every data row. A test must therefore use up its
// scheduled answer and take its own shown boxes, or it fails here instead of upsetting the next
// one.
void TestMessageBox::cleanup() {
    QCOMPARE(DropPendingAnswers(), 0);
    QVERIFY(TakeShownBoxes().isEmpty());
}

void TestMessageBox::boxShowsButtonsAndIcon_data() {
    // QFETCH finds the columns by name, and the values of a row must follow their order and exact
    // types.
    QTest::addColumn<unsigned>("flags");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<bool>("stopIcon");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("result");

    // The order counts: it is compared with the buttons sorted from left to right, and the first
    // caption is expected to be the default button.
    const QStringList yesNo = {"Да", "Нет"};
    QTest::newRow("yes/no answered yes") << MB_YESNO << yesNo << false << "Да" << IDYES;
    QTest::newRow("yes/no answered no") << MB_YESNO << yesNo << false << "Нет" << IDNO;
    QTest::newRow("ok") << MB_OK << QStringList{"OK"} << false << "OK" << IDOK;
    QTest::newRow("ok with stop icon")
        << (MB_OK | MB_ICONSTOP) << QStringList{"OK"} << true << "OK" << IDOK;
}

void TestMessageBox::boxShowsButtonsAndIcon() {
    QFETCH(unsigned, flags);
    QFETCH(QStringList, buttons);
    QFETCH(bool, stopIcon);
    QFETCH(QString, answer);
    QFETCH(int, result);

    bool inspected = false;
    // Capturing by reference works because the lambda runs inside the MessageBox call below, while
    // these locals are alive.
    ScheduleAnswer(answer, [&](const ShownBox& shown) {
        inspected = true;
        QWidget* box = ShownBoxWindow();
        const QList<QPushButton*> row = ButtonsLeftToRight(box);
        QCOMPARE(shown.Title, QStringLiteral("Заголовок"));
        QCOMPARE(shown.Text, QStringLiteral("Текст вопроса"));
        QCOMPARE(Captions(row), buttons);
        // The first button is the one Enter presses and the one that has the focus.
        QVERIFY(row.first()->isDefault());
        // Focus may arrive a little after the box is shown, so this check keeps the event loop
        // running until it holds or times out.
        QTRY_COMPARE(box->focusWidget(), row.first());
        for (const QPushButton* other : row.mid(1)) {
            QVERIFY(!other->isDefault());
        }
        const QImage icon = IconOf(box);
        QCOMPARE(!icon.isNull(), stopIcon);
        if (stopIcon) {
            QCOMPARE(icon, StopIcon());
        }
        QVERIFY(HasNoTitleIcon(box));
    });
    QCOMPARE(Application->MessageBox("Текст вопроса", "Заголовок", flags), result);
    QVERIFY(inspected);
    QCOMPARE(TakeShownBoxes().size(), 1);
}

// The scheduled answer gives IDNO as well, so the result alone could not tell an Escape that
// closed the box from the button. The visibility checks inside the lambda make that difference.
void TestMessageBox::yesNoIsAnsweredOnlyByItsButtons() {
    bool inspected = false;
    ScheduleAnswer("Нет", [&](const ShownBox&) {
        inspected = true;
        QWidget* box = ShownBoxWindow();
        QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(box->isVisible());
        // close() returns false when the window refuses the close event.
        QVERIFY(!box->close());
        QCoreApplication::processEvents();
        QVERIFY(box->isVisible());
        QCOMPARE(ShownBoxWindow(), box);
    });
    QCOMPARE(Application->MessageBox("Прервать?", "Velmo", MB_YESNO), IDNO);
    QVERIFY(inspected);
    QCOMPARE(TakeShownBoxes().size(), 1);
}

void TestMessageBox::enterAnswersWithTheDefaultButton() {
    bool inspected = false;
    // The scheduled answer is "Нет" while Enter should give "Да", so clickedButton() shows which
    // of the two closed the box.
    ScheduleAnswer("Нет", [&](const ShownBox&) {
        inspected = true;
        auto* box = qobject_cast<QMessageBox*>(ShownBoxWindow());
        QVERIFY(box);
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
        QVERIFY(!box->isVisible());
        QVERIFY(box->clickedButton());
        QCOMPARE(box->clickedButton()->text(), QStringLiteral("Да"));
    });
    Application->MessageBox("Прервать?", "Velmo", MB_YESNO);
    QVERIFY(inspected);
    QCOMPARE(TakeShownBoxes().size(), 1);
}

void TestMessageBox::boxIsModalOverTheProgram() {
    QPushButton other("Другое окно");
    other.resize(200, 100);
    int otherClicks = 0;
    connect(&other, &QPushButton::clicked, [&otherClicks] { ++otherClicks; });
    other.show();
    other.activateWindow();
    // The window must be active before the box opens, since the end of the test expects it to
    // become active again.
    QVERIFY(QTest::qWaitForWindowActive(&other));

    bool inspected = false;
    ScheduleAnswer("OK", [&](const ShownBox&) {
        inspected = true;
        QWidget* box = ShownBoxWindow();
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        // Events sent to the window handle pass Qt's check for windows blocked by a modal one. The
        // point is the middle of the 200 x 100 button, and Space would click it too if it got
        // through.
        QTest::mouseClick(other.windowHandle(), Qt::LeftButton, {}, QPoint(100, 50));
        QTest::keyClick(other.windowHandle(), Qt::Key_Space);
        QCoreApplication::processEvents();
        QCOMPARE(otherClicks, 0);
    });
    QCOMPARE(Application->MessageBox("Сообщение", "Velmo", MB_OK), IDOK);
    QVERIFY(inspected);
    QCOMPARE(TakeShownBoxes().size(), 1);
    QTRY_COMPARE(QApplication::activeWindow(), &other);

    // The same window takes clicks again once the box is gone.
    QTest::mouseClick(other.windowHandle(), Qt::LeftButton, {}, QPoint(100, 50));
    // One click in total also shows that the earlier blocked input was not kept and delivered
    // late.
    QCOMPARE(otherClicks, 1);
}

void TestMessageBox::errorBoxShowsTheMessage() {
    bool inspected = false;
    ScheduleAnswer("OK", [&](const ShownBox&) {
        inspected = true;
        QCOMPARE(IconOf(ShownBoxWindow()), StopIcon());
    });
    // The message has no full stop, while the text expected below ends with one: ShowException
    // adds it.
    const EResNotFound error("Ресурс Or5 не найден");
    Application->ShowException(&error);
    QVERIFY(inspected);

    const QList<ShownBox> boxes = TakeShownBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].Text, QStringLiteral("Ресурс Or5 не найден."));
    QCOMPARE(boxes[0].Title, QString::fromStdString(Application->Title()));
    QCOMPARE(boxes[0].Buttons, QStringList{"OK"});
}

// Without its folder the path is "VELMO.Game.exe"; cut at the first full stop it is "VELMO", and
// with only the first letter left large, "Velmo". A cut at the last stop would keep "Game".
void TestMessageBox::titleComesFromTheProgramFile() {
    // main() starts the application as /opt/velmo.d/VELMO.Game.exe.
    QCOMPARE(Application->Title(), std::string("Velmo"));
}

int main(int argc, char* argv[]) {
    // The title is made from the program file's name; a folder with a full stop in it and a
    // name with two show where it is cut.
    static char program[] = "/opt/velmo.d/VELMO.Game.exe";
    // Qt refers to argc and argv for as long as the application lives, so the copy and the count
    // are static. The original argv stays as it was and goes to qExec.
    static std::vector<char*> arguments(argv, argv + argc);
    arguments[0] = program;
    static int count = argc;
    TApplication application(count, arguments.data());
    Application->Initialize();
    // This test links no resources: an icon of its own stands for the program's.
    QPixmap icon(16, 16);
    // Every pixel is opaque, so a box that borrowed this icon would fail HasNoTitleIcon. With no
    // program icon set, that check could not tell the difference.
    icon.fill(Qt::darkBlue);
    QApplication::setWindowIcon(QIcon(icon));
    WatchModalWindows();
    TestMessageBox test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_message_box.moc"
