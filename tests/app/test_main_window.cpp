// SPDX-License-Identifier: MIT
// Tests of the main window as the program starts: its frame, picture, hints, board and menu.

#include "app/dialogs/about_form.h"
#include "app/main_form.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "puzzle/board.h"
#include "tests/app/app_fixtures.h"
#include "tests/support/board_picture.h"
#include "tests/support/designed_place.h"
#include "tests/support/main_picture_size.h"
#include "tests/support/program_test_main.h"
#include "view/board_view.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {

// Any name but "Label1" gives Label2, so a third hint would need a branch here.
TLabel* HintLabel(const QString& name) {
    return name == "Label1" ? MainForm->Label1 : MainForm->Label2;
}

} // namespace

// The tests share one main window, and Qt Test runs the slots in the order they are declared.
// Those that read the state left by the start come first; the ones that send keys, swap cells or
// ask for another window state come after them.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void windowHasItsDesignedFrame();
    void pictureFillsTheClientArea();
    void startsWithTheOrderedFourByFourBoard();
    void hintsAreShown_data();
    void hintsAreShown();
    void menuHasThreeTopItems();
    void menuItemsAndShortcuts_data();
    void menuItemsAndShortcuts();
    void menuBarTakesTheKeyboard_data();
    void menuBarTakesTheKeyboard();
    void windowEventsRedrawTheBoard_data();
    void windowEventsRedrawTheBoard();
    void maximisingIsRefused_data();
    void maximisingIsRefused();
};

void TestMainWindow::windowHasItsDesignedFrame() {
    QWidget* window = MainForm;
    QCOMPARE(window->windowTitle(), QStringLiteral("Пятнашки на торе"));
    QCOMPARE(MainForm->ClientWidth(), MainPictureSize());
    QCOMPARE(MainForm->ClientHeight(), MainPictureSize());
    QCOMPARE(Application->MainForm(), MainForm);
    QVERIFY(window->isVisible());
    // The window system activates the window some time after it is shown, so this waits instead of
    // checking once.
    QTRY_COMPARE(QApplication::activeWindow(), window);
    QVERIFY(IsCentredOnScreen(window));
    // A fixed size that can be minimised but not maximised.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
}

void TestMainWindow::pictureFillsTheClientArea() {
    const TImage* image = MainForm->Image;
    // Starting at the corner with the size of the client area, the image leaves no strip of the
    // window uncovered.
    QCOMPARE(image->geometry(), QRect(0, 0, MainPictureSize(), MainPictureSize()));
}

void TestMainWindow::startsWithTheOrderedFourByFourBoard() {
    // Nothing is set up here: the values are those of the start, so a test placed before this one
    // must not touch the board or begin a game.
    QCOMPARE(BoardSize, 4);
    QCOMPARE(GameActive, 0);
    QCOMPARE(BoardCells(), OrderedCells(4));
}

void TestMainWindow::hintsAreShown_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");

    QTest::newRow("Label1") << "Label1"
                            << "F2 - Новая игра";
    QTest::newRow("Label2") << "Label2"
                            << "F5-F8 - Изменение размеров поля";
}

void TestMainWindow::hintsAreShown() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    // Where the form resource puts it, with the size of its text there.
    const QRect designed = DesignedPlace("TMainForm", name.toStdString());

    const TLabel* label = HintLabel(name);
    // A failed check leaves the function, so a null label is never read below.
    QVERIFY(label);
    QVERIFY(!label->isHidden());
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->pos(), designed.topLeft());
    // The position must match exactly, but the size may be off by up to 4 pixels either way: a
    // designed width of 100 accepts 96 to 104. The message gives the real width on failure.
    QVERIFY2(qAbs(label->width() - designed.width()) <= 4,
             qPrintable(QString::number(label->width())));
    QVERIFY2(qAbs(label->height() - designed.height()) <= 4,
             qPrintable(QString::number(label->height())));
    // Opaque white behind bold black text, over the picture and clear of the window's edge.
    const QWidget* widget = label;
    // Without this flag Qt would not fill the label with its Window colour, and the picture would
    // show through behind the text.
    QVERIFY(widget->autoFillBackground());
    QCOMPARE(widget->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(widget->palette().color(QPalette::WindowText), QColor(Qt::black));
    QVERIFY(widget->font().bold());
    QCOMPARE(widget->font().pixelSize(), 13);
    QVERIFY(label->x() + label->width() <= MainPictureSize());
    // Among siblings Qt draws the later child on top, so the label has to come after the image or
    // the picture would cover it.
    QVERIFY(widget->parentWidget()->children().indexOf(widget) >
            widget->parentWidget()->children().indexOf(MainForm->Image));
}

void TestMainWindow::menuHasThreeTopItems() {
    // The menu bar of the window shows them in that order.
    const QList<QAction*> top = MainForm->MainMenu->actions();
    QCOMPARE(top.size(), 3);
    const TMenuItem* expected[] = {MainForm->N1, MainForm->N3, MainForm->N2};
    const QStringList captions = {"Файл", "Поле", "Помощь"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(top[i], expected[i]);
        QCOMPARE(top[i]->text(), captions[i]);
        // A top item only opens its menu, so it has neither a shortcut nor a handler;
        // menuItemsAndShortcuts demands a handler of the items below.
        QVERIFY(top[i]->shortcut().isEmpty());
        QVERIFY(!expected[i]->OnClick);
    }
    QVERIFY(MainForm->MainMenu->isVisible());
}

// The first column counts along the bar in the order menuHasThreeTopItems checks, and the second
// counts down the opened menu, both from 0. An empty key sequence means that the item has no
// shortcut.
void TestMainWindow::menuItemsAndShortcuts_data() {
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("keys");

    QTest::newRow("NewGame") << 0 << 0 << "NewGame"
                             << "Новая игра" << QKeySequence(Qt::Key_F2);
    QTest::newRow("ExitGame") << 0 << 1 << "ExitGame"
                              << "Выход" << QKeySequence();
    QTest::newRow("pole3") << 1 << 0 << "pole3"
                           << "3*3" << QKeySequence(Qt::Key_F5);
    QTest::newRow("pole4") << 1 << 1 << "pole4"
                           << "4*4" << QKeySequence(Qt::Key_F6);
    QTest::newRow("pole5") << 1 << 2 << "pole5"
                           << "5*5" << QKeySequence(Qt::Key_F7);
    QTest::newRow("pole6") << 1 << 3 << "pole6"
                           << "6*6" << QKeySequence(Qt::Key_F8);
    QTest::newRow("HelpGame") << 2 << 0 << "HelpGame"
                              << "Помощь" << QKeySequence(Qt::Key_F1);
    QTest::newRow("AboutGame") << 2 << 1 << "AboutGame"
                               << "О программе" << QKeySequence();
}

void TestMainWindow::menuItemsAndShortcuts() {
    QFETCH(int, top);
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, keys);

    const QAction* list = MainForm->MainMenu->actions()[top];
    // The size menu offers every size from 3 to MaxBoardSize.
    QCOMPARE(list->menu()->actions().size(), top == 1 ? MaxBoardSize - 2 : 2);
    // The menu hands out plain QAction pointers. The cast gives null for an action of another
    // type, and the next check stops there.
    const auto* item = dynamic_cast<const TMenuItem*>(list->menu()->actions()[index]);
    QVERIFY(item);
    QCOMPARE(item->objectName(), name);
    // Searches the form's whole tree of children by object name, so the item must belong to the
    // form and be the first found under that name.
    QCOMPARE(MainForm->findChild<QObject*>(name), item);
    QCOMPARE(item->text(), caption);
    QCOMPARE(item->shortcut(), keys);
    QVERIFY(item->OnClick);
    QVERIFY(item->isEnabled());
    QVERIFY(!item->isCheckable());
    // The item's own list is the one its top item opens.
    QCOMPARE(list->menu()->actions().at(index), item);
}

void TestMainWindow::menuBarTakesTheKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("F10") << int(Qt::Key_F10);
    QTest::newRow("Alt alone") << int(Qt::Key_Alt);
}

// The key selects the bar's first caption, drawn in the highlight colour, without opening its
// menu; the arrows move along the bar, Enter opens the chosen menu at its first item, and Escape
// closes the menu and then leaves the bar.
void TestMainWindow::menuBarTakesTheKeyboard() {
    QFETCH(int, key);
    QMenuBar* bar = MainForm->MainMenu;
    QWidget* window = MainForm;
    QTRY_COMPARE(QApplication::activeWindow(), window);
    // Looks at what is really drawn and not at the bar's own state: it grabs the item's rectangle
    // and searches for a pixel of exactly the palette's highlight colour. A single such pixel is
    // enough.
    const auto highlighted = [bar](TMenuItem* item) {
        const QImage picture = bar->grab(bar->actionGeometry(item)).toImage();
        const QRgb highlight = bar->palette().color(QPalette::Highlight).rgb();
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixel(x, y) == highlight)
                    return true;
        return false;
    };
    // Shows that the colour is absent at rest; otherwise finding it after the key would mean
    // nothing.
    QVERIFY(!highlighted(MainForm->N1));

    // Sent to the window, which has to pass the keyboard on to the bar. Once the bar has the
    // focus, the keys go to the bar itself.
    QTest::keyClick(window, Qt::Key(key));
    QCOMPARE(bar->activeAction(), MainForm->N1);
    QVERIFY(bar->hasFocus());
    QVERIFY(highlighted(MainForm->N1));
    QVERIFY(!QApplication::activePopupWidget());

    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(bar->activeAction(), MainForm->N3);
    // Both halves are needed: the highlight must reach the new caption and also leave the old one.
    QVERIFY(highlighted(MainForm->N3) && !highlighted(MainForm->N1));
    QTest::keyClick(bar, Qt::Key_Left);
    QCOMPARE(bar->activeAction(), MainForm->N1);

    QTest::keyClick(bar, Qt::Key_Return);
    QMenu* list = MainForm->N1->menu();
    // The menu is a popup window of its own, so its opening is waited for, and the next Escape is
    // sent to it and not to the bar.
    QTRY_COMPARE(QApplication::activePopupWidget(), list);
    QCOMPARE(list->activeAction(), MainForm->NewGame);
    QTest::keyClick(list, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(bar->activeAction(), MainForm->N1);

    // Gives up the bar and its focus, which also lets the next row start from the same state as
    // the first.
    QTest::keyClick(bar, Qt::Key_Escape);
    QVERIFY(!bar->activeAction());
    QVERIFY(!bar->hasFocus());
    QVERIFY(!highlighted(MainForm->N1));
}

void TestMainWindow::windowEventsRedrawTheBoard_data() {
    QTest::addColumn<QString>("event");
    QTest::newRow("show") << "show";
    QTest::newRow("activation") << "activation";
    QTest::newRow("paint") << "paint";
}

// The board changes behind the view's back; the window event alone must bring the picture
// up to date, with a full redraw.
void TestMainWindow::windowEventsRedrawTheBoard() {
    QFETCH(QString, event);
    QWidget* window = MainForm;
    ResetBoard(4);
    DrawBoard();
    const QImage before = BoardPicture();
    // Changes two corner cells without a call to DrawBoard, so the picture kept in "before" is now
    // out of date.
    std::swap(Board[0][0], Board[3][3]);

    if (event == "show") {
        // Hidden first, because showing a window that is already visible would send no new show
        // event.
        MainForm->setVisible(false);
        MainForm->Show();
    } else if (event == "activation") {
        // Another of the program's windows first, so that the main one becomes active anew.
        AboutForm->Show();
        QTRY_VERIFY(AboutForm->isActiveWindow());
        // The other window has to go before the main one is activated again, and that activation
        // is the event under test.
        AboutForm->setVisible(false);
        window->activateWindow();
        QTRY_VERIFY(window->isActiveWindow());
    } else {
        // repaint paints before it returns, so the picture can be read straight away.
        BoardWidget()->repaint();
    }
    const QImage after = BoardPicture();
    QVERIFY2(after != before, "the window event drew nothing");
    // A redraw of the whole board must now change nothing. If the event had drawn only some of the
    // cells, this picture would differ from "after".
    DrawBoard();
    QCOMPARE(BoardPicture(), after);

    // The board is global, so the swapped cells are put back for the tests that follow.
    ResetBoard(4);
    DrawBoard();
}

void TestMainWindow::maximisingIsRefused_data() {
    QTest::addColumn<int>("state");
    QTest::newRow("maximised") << int(Qt::WindowMaximized);
    QTest::newRow("full screen") << int(Qt::WindowFullScreen);
}

// Whoever asks, the window system or the decoration, the client area keeps its size.
void TestMainWindow::maximisingIsRefused() {
    QFETCH(int, state);
    QWidget* window = MainForm;
    const QSize size = window->size();
    // Asks through the QWindow beneath the widget, the level at which a request of the window
    // system arrives, and so goes round the widget's own functions.
    window->windowHandle()->setWindowStates(Qt::WindowStates(state));
    // The refusal may need events of its own, so they are handled before the state is read.
    QCoreApplication::processEvents();
    // Only these two bits are compared, since the state may also hold others, such as the one for
    // an active window.
    QCOMPARE(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen),
             Qt::WindowStates());
    QCOMPARE(window->size(), size);
    QCOMPARE(MainForm->ClientWidth(), MainPictureSize());
    QCOMPARE(MainForm->ClientHeight(), MainPictureSize());
}

VELMO_TEST_MAIN(TestMainWindow)

#include "test_main_window.moc"
