// SPDX-License-Identifier: MIT
// Tests of the Help and About windows: built from their resources, shown modally.

#include "app/dialogs/about_form.h"
#include "app/dialogs/help_form.h"
#include "app/main_form.h"
#include "platform/application.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/memo.h"
#include "platform/menu.h"
#include "platform/panel.h"
#include "puzzle/board.h"
#include "tests/app/app_fixtures.h"
#include "tests/support/board_picture.h"
#include "tests/support/program_test_main.h"
#include "view/board_view.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

namespace {

// The About window's class holds no fields: its parts are found in the form it was built from.
template <class Part> Part* AboutPart(const char* name) {
    // The search goes by object name through all levels of the form. The cast gives null both for
    // an unknown name and for a part of another class, and unlike qobject_cast it does not need
    // Q_OBJECT in `Part`.
    return dynamic_cast<Part*>(AboutForm->findChild<QObject*>(name));
}

TForm* Dialog(const QString& name) {
    // Any name other than "help" selects the About window, here and in the two helpers below, so a
    // data row must spell "help" exactly.
    return name == "help" ? static_cast<TForm*>(HelpForm) : static_cast<TForm*>(AboutForm);
}

TButton* OkButton(const QString& name) {
    return name == "help" ? HelpForm->OK : AboutPart<TButton>("Button1");
}

// Opens the window the way the player does: F1 for Help, the menu item for About.
void OpenFromMainWindow(const QString& name) {
    // Both branches come back after the modal window has closed, so the answer must be scheduled
    // before this is called.
    if (name == "help") {
        PressKey(MainForm, Qt::Key_F1);
    } else {
        MainForm->AboutGame->trigger();
    }
}

// Call it while the window is hidden, as the last check demands. A failed check returns from this
// helper alone: the test is marked as failed, but its remaining lines still run.
void CheckDialogFrame(const TForm* form) {
    const QWidget* window = form;
    QVERIFY(window->windowFlags() & Qt::Dialog);
    QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    // Equal limits leave the window a single possible size, so its border cannot be dragged.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!window->isVisible());
}

// The label in the Help window's scroll area that shows the text.
QLabel* HelpText() {
    return HelpForm->Memo->findChild<QLabel*>();
}

QString Spaces(int count) {
    return QString(count, QLatin1Char(' '));
}

} // namespace

// Qt Test runs the slots in the order they are declared, with init() and cleanup() around each
// data row, and a slot ending in _data supplies the rows of its namesake. The same two dialog
// objects serve all the tests, so a window's position, scroll value and focus carry over from one
// row to the next. That makes the order matter: the check of the state at start comes first, and
// the tests ahead of firstShowIsCentredThenWhereLeft leave the windows unmoved.
class TestDialogs : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void dialogsAreMadeHiddenAtStart();
    void helpWindowIsBuiltFromItsResource();
    void helpTextHeadingsAndRules_data();
    void helpTextHeadingsAndRules();
    void helpTextParagraphs();
    void helpTextKeys_data();
    void helpTextKeys();
    void helpTextContextMenuSpeaksRussian();
    void aboutWindowIsBuiltFromItsResource();
    void aboutLabels_data();
    void aboutLabels();
    void firstShowIsCentredThenWhereLeft_data();
    void firstShowIsCentredThenWhereLeft();
    void closingKeys_data();
    void closingKeys();
    void mainWindowTakesNoInputWhileOpen_data();
    void mainWindowTakesNoInputWhileOpen();
    void belongsToTheMainWindowAndStaysUnmaximised_data();
    void belongsToTheMainWindowAndStaysUnmaximised();

private:
    // Where the first showing left the window: written in one callback, read in the next, and set
    // afresh for each row.
    QPoint movedTo_;
};

void TestDialogs::init() {
    // Keys are sent through the window system and shortcuts act in the active window, so a test
    // must not begin before the main window has regained activation from the dialog closed last.
    QTRY_COMPARE(QApplication::activeWindow(), MainForm);
}

void TestDialogs::cleanup() {
    QCOMPARE(DropPendingAnswers(), 0);
    TakeShownBoxes();
}

void TestDialogs::dialogsAreMadeHiddenAtStart() {
    // Runs first: at start both dialogs are made, every widget in place, and hidden.
    const auto widgetsOutsideMainWindow = [] {
        QStringList names;
        for (const QWidget* widget : QApplication::allWidgets()) {
            // A menu is a top-level window in its own right, so its window() is not MainForm even
            // if it belongs there. Counted, such menus would satisfy the check below without any
            // dialog having been made.
            if (widget->window() != MainForm && !qobject_cast<const QMenu*>(widget)) {
                names << QString::fromLatin1(widget->metaObject()->className());
            }
        }
        return names;
    };
    QVERIFY(!widgetsOutsideMainWindow().isEmpty());
    QCOMPARE(AboutPart<TLabel>("Label1")->text(), QStringLiteral("Velmo"));
    QVERIFY(!HelpForm->Memo->Lines().isEmpty());
    QCOMPARE(HelpForm->OK->ModalResult, mrOk);
    QVERIFY(!AboutPart<TButton>("Button1")->isVisible());
    QCOMPARE(AboutForm->findChildren<QLabel*>().size(), 14);
    QVERIFY(AboutPart<TImage>("Image1")->parentWidget() == AboutPart<TPanel>("Panel1"));
    QVERIFY(!AboutForm->isVisible());
    QVERIFY(!HelpForm->isVisible());
}

void TestDialogs::helpWindowIsBuiltFromItsResource() {
    QCOMPARE(HelpForm->windowTitle(), QStringLiteral("Помощь"));
    QCOMPARE(HelpForm->ClientWidth(), 427);
    QCOMPARE(HelpForm->ClientHeight(), 277);
    CheckDialogFrame(HelpForm);

    // The button starts at 248, 7 pixels below the memo's lower edge at 241, and ends at 248 + 25
    // = 273, inside the client height of 277.
    QCOMPARE(HelpForm->OK->geometry(), QRect(0, 248, 425, 25));
    QCOMPARE(HelpForm->OK->text(), QStringLiteral("OK"));
    QCOMPARE(HelpForm->OK->ModalResult, mrOk);

    QCOMPARE(HelpForm->Memo->geometry(), QRect(0, 0, 427, 241));
    const TMemo* memo = HelpForm->Memo;
    const QLabel* text = HelpText();
    QVERIFY(!(text->textInteractionFlags() & Qt::TextEditable));
    QVERIFY(text->wordWrap());
    // With the vertical bar permanently shown and the horizontal one off, the width left for
    // wrapping does not depend on how long the text is.
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(memo->font(), HelpForm->font());
    // pixelSize() is -1 for a font set in points, so this also proves that the size was given in
    // pixels and does not vary with the screen's resolution.
    QCOMPARE(memo->font().pixelSize(), 11);
    QCOMPARE(text->font(), memo->font());
    // OK first, then the memo, in tab order.
    QCOMPARE(HelpForm->OK->nextInFocusChain(), HelpForm->Memo);
}

void TestDialogs::helpTextHeadingsAndRules_data() {
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("hyphens");

    QTest::newRow("help") << "ПОМОЩЬ ПО ПРОГРАММЕ VELMO" << 59;
    QTest::newRow("rules") << "ПРАВИЛА ИГРЫ" << 28;
    QTest::newRow("difficulty") << "СЛОЖНОСТЬ" << 23;
    QTest::newRow("requirements") << "СИСТЕМНЫЕ ТРЕБОВАНИЯ" << 48;
}

void TestDialogs::helpTextHeadingsAndRules() {
    QFETCH(QString, heading);
    QFETCH(int, hyphens);

    const QStringList& lines = HelpForm->Memo->Lines();
    QCOMPARE(lines.size(), 40);
    // Whole lines are compared, so the heading must stand alone behind exactly six spaces;
    // otherwise the index is -1 and the next check reports the heading.
    const int at = lines.indexOf(Spaces(6) + heading);
    QVERIFY2(at >= 0, qPrintable(heading));
    QCOMPARE(lines.value(at + 1), Spaces(6) + QString(hyphens, QLatin1Char('-')));
    if (at == 0) {
        QCOMPARE(lines.value(2), Spaces(6));
    } else {
        QCOMPARE(lines.value(at - 1), QString());
    }
}

void TestDialogs::helpTextParagraphs() {
    const QStringList& lines = HelpForm->Memo->Lines();
    QCOMPARE(lines.size(), 40);
    QCOMPARE(lines.last(), QStringLiteral("      Linux с Qt 6.4 и выше (X11 или Wayland)"));
    // The memo shows the stored lines as they are.
    ScheduleAnswer("OK", [&](const ShownBox&) {
        // A failed comparison leaves the lambda, not the test function; the failure is still
        // recorded against the test.
        QCOMPARE(HelpText()->text(), lines.join(QLatin1Char('\n')));
    });
    OpenFromMainWindow("help");
    QCOMPARE(TakeShownBoxes().size(), 1);

    int paragraphs = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        // Past the last line value() gives an empty string, so the final line counts as the end of
        // its paragraph without a bounds check.
        const QString next = lines.value(i + 1);
        // Being equal to its own upper case is not enough, as that holds for any line without
        // letters too. The hyphens on the following line settle it: "ПРАВИЛА ИГРЫ" is a heading
        // because its rule comes next.
        const bool heading = !line.trimmed().isEmpty() &&
                             line.trimmed() == line.trimmed().toUpper() &&
                             next.trimmed().startsWith(QLatin1Char('-'));
        const bool rule = line.trimmed().startsWith(QLatin1Char('-'));
        if (line.trimmed().isEmpty() || heading || rule) {
            continue;
        }
        // A stored line starts a paragraph with six spaces or continues one at the margin.
        QVERIFY2(line.startsWith(Spaces(6)) != line.startsWith(QLatin1Char(' ')) ||
                     !line.startsWith(Spaces(7)),
                 qPrintable(line));
        // Six spaces open a paragraph and are counted; seven or more have already failed above.
        // One to five get past that check and fail in the other branch, which accepts a line
        // starting at the margin.
        if (line.startsWith(Spaces(6))) {
            ++paragraphs;
        } else {
            QVERIFY2(!line.startsWith(QLatin1Char(' ')), qPrintable(line));
        }
        // A line is continued when the next one has text at the margin. It must then end in a
        // space, which keeps the words apart where the lines meet. In a paragraph of three lines
        // the first two end in a space and the third does not.
        const bool continued = !next.isEmpty() && !next.startsWith(QLatin1Char(' '));
        if (continued) {
            QVERIFY2(line.endsWith(QLatin1Char(' ')), qPrintable(line));
        } else {
            QVERIFY2(!line.endsWith(QLatin1Char(' ')), qPrintable(line));
        }
    }
    // Two about the program, one of rules, one plus four of difficulty, one of requirements.
    QCOMPARE(paragraphs, 2 + 1 + 5 + 1);
}

void TestDialogs::helpTextKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // Tells from which end the key starts. A key pressed at the end it moves towards would leave
    // the bar where it was and prove nothing.
    QTest::addColumn<bool>("fromTop");
    QTest::addColumn<QString>("to"); // where the scroll bar ends up

    QTest::newRow("Ctrl+End") << int(Qt::Key_End) << int(Qt::ControlModifier) << true << "last";
    QTest::newRow("Ctrl+Home") << int(Qt::Key_Home) << int(Qt::ControlModifier) << false << "first";
    QTest::newRow("End") << int(Qt::Key_End) << 0 << true << "last";
    QTest::newRow("Home") << int(Qt::Key_Home) << 0 << false << "first";
    QTest::newRow("PgDn") << int(Qt::Key_PageDown) << 0 << true << "page down";
    QTest::newRow("PgUp") << int(Qt::Key_PageUp) << 0 << false << "page up";
    QTest::newRow("Down") << int(Qt::Key_Down) << 0 << true << "line down";
    QTest::newRow("Up") << int(Qt::Key_Up) << 0 << false << "line up";
}

void TestDialogs::helpTextKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, fromTop);
    QFETCH(QString, to);

    TMemo* editor = HelpForm->Memo;
    QScrollBar* scroll = editor->verticalScrollBar();
    bool inspected = false;
    ScheduleAnswer("OK", [&](const ShownBox&) {
        inspected = true;
        // There must be more than one page of travel, or PgDn would stop at the very end and could
        // not be told from End. With a maximum of 300 and a page of 240, PgDn lands on 240 and End
        // on 300.
        QVERIFY(scroll->maximum() > scroll->pageStep());
        scroll->setValue(fromTop ? scroll->minimum() : scroll->maximum());
        editor->setFocus();
        // The key goes straight to the memo, not through the window system as PressKey() sends it,
        // so this row tests the memo's own handling.
        QTest::keyClick(editor, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        const QMap<QString, int> expected = {
            {"first", scroll->minimum()},
            {"last", scroll->maximum()},
            {"page down", scroll->minimum() + scroll->pageStep()},
            {"page up", scroll->maximum() - scroll->pageStep()},
            {"line down", scroll->minimum() + scroll->singleStep()},
            {"line up", scroll->maximum() - scroll->singleStep()},
        };
        // A page is the lines in view, which need not match the bar's page step exactly.
        const int slack = to.startsWith("page") ? 1 : 0;
        QVERIFY2(qAbs(scroll->value() - expected.value(to)) <= slack,
                 qPrintable(QString("at %1, not %2").arg(scroll->value()).arg(expected.value(to))));
        // Read-only: no key writes into the text.
        QCOMPARE(HelpText()->text(), HelpForm->Memo->Lines().join(QLatin1Char('\n')));
        // Scroll value and focus outlive this showing. They are put back so that the next row, and
        // the later tests that expect the focus on OK, find the window as it was.
        scroll->setValue(scroll->minimum());
        HelpForm->OK->setFocus();
    });
    HelpForm->ShowModal();
    // Checks inside a callback that did not run would fail nothing; this proves that it ran.
    QVERIFY(inspected);
}

void TestDialogs::helpTextContextMenuSpeaksRussian() {
    // The menu a right click opens is Qt's own, with Qt's own strings.
    QStringList captions;
    ScheduleAnswer("OK", [&](const ShownBox&) {
        QLabel* text = HelpText();
        const QPoint at = text->rect().center();
        // The event carries the same spot twice, in the label's coordinates and in the screen's,
        // because a menu is placed by screen position.
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, text->mapToGlobal(at));
        QApplication::sendEvent(text, &click);
        auto* menu = HelpForm->Memo->findChild<QMenu*>();
        QVERIFY(menu && menu->isVisible());
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                // Removes the mnemonic mark and whatever follows the tab: "&Копировать\tCtrl+C"
                // becomes "Копировать".
                captions
                    << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
            }
        }
        // An open popup takes mouse and keyboard input for itself, so it is closed before the
        // callback returns and OK is to be pressed.
        menu->close();
    });
    HelpForm->ShowModal();
    QVERIFY2(captions.contains(QStringLiteral("Копировать")), qPrintable(captions.join(", ")));
    QVERIFY2(captions.contains(QStringLiteral("Выделить всё")), qPrintable(captions.join(", ")));
}

void TestDialogs::aboutWindowIsBuiltFromItsResource() {
    QCOMPARE(AboutForm->windowTitle(), QStringLiteral("О программе"));
    QCOMPARE(AboutForm->ClientWidth(), 487);
    QCOMPARE(AboutForm->ClientHeight(), 233);
    CheckDialogFrame(AboutForm);

    QCOMPARE(AboutPart<TPanel>("Panel1")->geometry(), QRect(8, 8, 249, 217));
    const auto* frame = static_cast<const QFrame*>(AboutPart<TPanel>("Panel1"));
    QCOMPARE(frame->frameShadow(), QFrame::Raised);
    QCOMPARE(frame->lineWidth(), 1);
    QCOMPARE(frame->focusPolicy(), Qt::NoFocus);

    QCOMPARE(AboutPart<TImage>("Image1")->parentWidget(), AboutPart<TPanel>("Panel1"));
    // The position is relative to the panel, the picture's parent. With the panel at (8, 8), the
    // picture sits at (14, 16) in the window.
    QCOMPARE(AboutPart<TImage>("Image1")->geometry(), QRect(6, 8, 236, 200));

    // The button's lower edge, 200 + 25 = 225, lines up with the panel's, 8 + 217 = 225.
    QCOMPARE(AboutPart<TButton>("Button1")->geometry(), QRect(264, 200, 217, 25));
    QCOMPARE(AboutPart<TButton>("Button1")->text(), QStringLiteral("OK"));
    QCOMPARE(AboutPart<TButton>("Button1")->ModalResult, mrOk);
}

void TestDialogs::aboutLabels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("caption"); // empty: any one line
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("heading"); // bold, underlined and black

    QTest::newRow("Label1") << "Label1" << QPoint(344, 8) << "Velmo" << 19 << true;
    QTest::newRow("Label2") << "Label2" << QPoint(324, 32) << "(пятнашки на торе)" << 11 << false;
    QTest::newRow("Label3") << "Label3" << QPoint(264, 56) << "Автор" << 11 << true;
    QTest::newRow("Label4") << "Label4" << QPoint(352, 56) << "" << 11 << false;
    QTest::newRow("Label5") << "Label5" << QPoint(352, 72) << "" << 11 << false;
    QTest::newRow("Label6") << "Label6" << QPoint(264, 88) << "Версия" << 11 << true;
    QTest::newRow("Label7") << "Label7" << QPoint(352, 88) << "Velmo 1.0" << 11 << false;
    QTest::newRow("Label13") << "Label13" << QPoint(264, 104) << "Статус" << 11 << true;
    QTest::newRow("Label9") << "Label9" << QPoint(264, 120) << "Описание" << 11 << true;
    QTest::newRow("Label10") << "Label10" << QPoint(352, 120) << "Головоломка \"пятнашки\"" << 11
                             << false;
    QTest::newRow("Label11") << "Label11" << QPoint(264, 136)
                             << "на 9, 16, 25 и 36 фишек, с возможностью" << 11 << false;
    QTest::newRow("Label12") << "Label12" << QPoint(264, 152)
                             << "сдвига рядов и столбцов, поле игры - тор." << 11 << false;
    QTest::newRow("Label8") << "Label8" << QPoint(304, 176) << "" << 11 << false;
}

void TestDialogs::aboutLabels() {
    QFETCH(QString, name);
    QFETCH(QPoint, at);
    QFETCH(QString, caption);
    QFETCH(int, pixelSize);
    QFETCH(bool, heading);

    const auto* label = dynamic_cast<const TLabel*>(AboutForm->findChild<QObject*>(name));
    QVERIFY(label);
    const auto* widget = static_cast<const QLabel*>(label);
    QCOMPARE(label->pos(), at);
    // The rows for Label4, Label5 and Label8 leave the caption empty, and for them any text on a
    // single line will do.
    if (caption.isEmpty()) {
        QVERIFY(!widget->text().isEmpty() && !widget->text().contains('\n'));
    } else {
        QCOMPARE(widget->text(), caption);
    }
    // isHidden() looks at the label's own state. isVisible() would be false here whatever that
    // state is, since the window has not been opened yet.
    QVERIFY(!label->isHidden());
    // Shown, each label is as big as its text, and the text stays inside the window.
    ScheduleAnswer("OK", [&](const ShownBox&) {
        QCOMPARE(widget->size(), widget->sizeHint());
        QVERIFY2(label->x() + label->width() <= AboutForm->ClientWidth(),
                 qPrintable(QString::number(label->x() + label->width())));
    });
    OpenFromMainWindow("about");
    QCOMPARE(TakeShownBoxes().size(), 1);
    const QFont font = widget->font();
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.bold(), heading);
    QCOMPARE(font.underline(), heading);
    if (heading) {
        QCOMPARE(widget->palette().color(QPalette::WindowText), QColor(Qt::black));
    } else if (pixelSize == 11) {
        // A plain label must carry the window's font unchanged; a heading cannot, being bold and
        // underlined.
        QCOMPARE(font, AboutForm->font());
    }
}

void TestDialogs::firstShowIsCentredThenWhereLeft_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("help") << "help";
    QTest::newRow("about") << "about";
}

void TestDialogs::firstShowIsCentredThenWhereLeft() {
    QFETCH(QString, name);
    TForm* form = Dialog(name);
    QWidget* window = form;
    QScrollBar* scroll = HelpForm->Memo->verticalScrollBar();

    ScheduleAnswer("OK", [&](const ShownBox& shown) {
        QCOMPARE(shown.Title, form->windowTitle());
        // Holds although earlier tests have already opened both windows: none of them moved one,
        // and a later showing keeps the position.
        QVERIFY(IsCentredOnScreen(window));
        QTRY_COMPARE(QApplication::focusWidget(), OkButton(name));
        if (name == "help") {
            QVERIFY(scroll->maximum() > 0);
            // Halfway is a value that a bar reset to the top on the next showing would not have,
            // so the second callback can tell a kept position from a fresh one.
            scroll->setValue(scroll->maximum() / 2);
        }
        window->move(window->pos() + QPoint(37, 23));
        // Read back from the window rather than computed, so the second showing is compared with
        // the position Qt actually reports after the move.
        movedTo_ = window->pos();
    });
    OpenFromMainWindow(name);
    QVERIFY(!window->isVisible());
    // The second opening may be by F1, which needs the main window active again; activation
    // returns some time after the dialog has gone.
    QTRY_COMPARE(QApplication::activeWindow(), MainForm);

    ScheduleAnswer("OK", [&](const ShownBox&) {
        QCOMPARE(window->pos(), movedTo_);
        if (name == "help") {
            QCOMPARE(scroll->value(), scroll->maximum() / 2);
        }
        QTRY_COMPARE(QApplication::focusWidget(), OkButton(name));
    });
    OpenFromMainWindow(name);
    QCOMPARE(TakeShownBoxes().size(), 2);
}

void TestDialogs::closingKeys_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("result"); // 0: the window stays open

    for (const QString name : {"help", "about"}) {
        const QByteArray prefix = name.toUtf8() + ", ";
        // The joined tag is a temporary that lives until the end of the statement. That is long
        // enough, as newRow() copies it.
        QTest::newRow(prefix + "Escape") << name << "escape" << 0;
        QTest::newRow(prefix + "Enter on OK") << name << "enter" << mrOk;
        QTest::newRow(prefix + "Space on OK") << name << "space" << mrOk;
        QTest::newRow(prefix + "close box") << name << "close" << mrCancel;
    }
}

void TestDialogs::closingKeys() {
    QFETCH(QString, name);
    QFETCH(QString, action);
    QFETCH(int, result);

    TForm* form = Dialog(name);
    QWidget* window = form;
    QWidget* ok = OkButton(name);
    bool inspected = false;
    ScheduleAnswer("OK", [&](const ShownBox&) {
        inspected = true;
        // Return and Space act on whichever widget has the focus, and the focus arrives with the
        // window's activation, so the keys must wait for it.
        QTRY_COMPARE(QApplication::focusWidget(), ok);
        if (action == "escape") {
            PressKey(window, Qt::Key_Escape);
        } else if (action == "enter") {
            PressKey(window, Qt::Key_Return);
        } else if (action == "space") {
            PressKey(window, Qt::Key_Space);
        } else {
            window->close();
        }
        // Handles whatever the key or the close request left in the queue, so that the result is
        // read after it has taken effect.
        QCoreApplication::processEvents();
        QCOMPARE(form->ModalResult(), result);
        if (result == 0) {
            QVERIFY(window->isVisible());
        }
        // The answer is given; the watcher's own click on OK must not change it.
        ok->blockSignals(result != 0);
    });
    // Called directly because the return value is needed, which opening the window by key or menu
    // does not give.
    const TModalResult shown = form->ShowModal();
    // The button is shared with the rows and tests that follow; with its signals still blocked, a
    // click on OK would no longer close the window.
    ok->blockSignals(false);

    QVERIFY(inspected);
    // An Escape leaves the window to the watcher, which closes it with OK.
    QCOMPARE(shown, result == 0 ? mrOk : result);
    QVERIFY(!window->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), MainForm);
}

void TestDialogs::mainWindowTakesNoInputWhileOpen_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("help") << "help";
    QTest::newRow("about") << "about";
}

void TestDialogs::mainWindowTakesNoInputWhileOpen() {
    QFETCH(QString, name);

    // A game one turn of the top row away from order, hints hidden by the size command.
    GameActive = 0;
    // GameActive was cleared first so that neither key raises the question about breaking off a
    // game, which would wait for an answer; the empty list of boxes below confirms it.
    PressKey(MainForm, Qt::Key_F6);
    PressKey(MainForm, Qt::Key_F2);
    // A known position replaces the random deal of F2, and the redraw makes the picture saved
    // below agree with the cells.
    ResetBoard(4);
    RotateRowLeft(0);
    DrawBoard();
    const QList<int> before = BoardCells();
    const QImage picture = BoardPicture();
    QVERIFY(TakeShownBoxes().isEmpty());

    ScheduleAnswer("OK", [&](const ShownBox&) {
        // Each key that got through would leave a trace for the checks after closing: F2 would
        // start a new game or ask first, and F1 would open a second box.
        for (const int key : {Qt::Key_F2, Qt::Key_F5, Qt::Key_F8, Qt::Key_F1}) {
            PressKey(MainForm, key);
        }
        ClickAt(BoardWidget(), QPoint(300 + 20, 130 + 20));
        // The queue is emptied while the dialog is still open. Input left waiting could otherwise
        // reach the main window after the dialog had closed, when it is allowed to act.
        QCoreApplication::processEvents();
    });
    OpenFromMainWindow(name);

    QCOMPARE(TakeShownBoxes().size(), 1);
    QCOMPARE(BoardCells(), before);
    QCOMPARE(BoardSize, 4);
    QCOMPARE(GameActive, 1);
    QVERIFY(MainForm->Label1->isHidden());
    QCOMPARE(BoardPicture(), picture);
}

void TestDialogs::belongsToTheMainWindowAndStaysUnmaximised_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<unsigned>("flags"); // of a message box
    // Written 0u because the value must have the column's exact type, unsigned, and a plain 0 is
    // an int.
    QTest::newRow("help") << "help" << 0u;
    QTest::newRow("about") << "about" << 0u;
    QTest::newRow("Yes/No box") << "box" << MB_YESNO;
    QTest::newRow("success box") << "box" << MB_OK;
    QTest::newRow("error box") << "box" << (MB_OK | MB_ICONSTOP);
}

// Transient for the main window, so that the desktop never minimises it on its own; and
// whoever asks to maximise it or show it full screen, it keeps its size.
void TestDialogs::belongsToTheMainWindowAndStaysUnmaximised() {
    QFETCH(QString, name);
    QFETCH(unsigned, flags);
    const QWindow* main = MainForm->windowHandle();
    QVERIFY(main);
    bool inspected = false;
    // The Yes/No box has no OK button, so it is answered with "Нет"; the other two boxes and both
    // dialogs close with "OK".
    ScheduleAnswer(flags == MB_YESNO ? "Нет" : "OK", [&](const ShownBox&) {
        QWidget* window = QApplication::activeModalWidget();
        QVERIFY(window && window->windowHandle());
        QCOMPARE(window->windowHandle()->transientParent(), main);
        // Taken once before the loop, so the size after either request is compared with the
        // original one and not with the result of the request before.
        const QSize size = window->size();
        for (const Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
            // The request is made on the QWindow below the widget, so it does not pass through the
            // widget's own calls for changing state.
            window->windowHandle()->setWindowStates(state);
            QCoreApplication::processEvents();
            // The mask picks out the two refused states; another bit, such as the one for an
            // active window, may be set without failing the check.
            QCOMPARE(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen),
                     Qt::WindowStates());
            QCOMPARE(window->size(), size);
        }
        // Set last, so it stays false if the box did not open and also if a check above left the
        // callback early.
        inspected = true;
    });
    if (name == "box")
        Application->MessageBox("Текст", "Velmo", flags);
    else
        OpenFromMainWindow(name);
    QVERIFY(inspected);
    QTRY_COMPARE(QApplication::activeWindow(), MainForm);
}

VELMO_TEST_MAIN(TestDialogs)

#include "test_dialogs.moc"
