// SPDX-License-Identifier: MIT
// Tests of the windows and boxes as assistive technologies see them.

#include "app/dialogs/about_form.h"
#include "app/dialogs/help_form.h"
#include "app/main_form.h"
#include "platform/application.h"
#include "platform/image.h"
#include "platform/memo.h"
#include "tests/support/program_test_main.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QWidget>

namespace {

// Reads the main window, the two dialogs and the message boxes through QAccessible, the interface
// a screen reader uses, and compares roles, names, descriptions and actions with what the widgets
// hold. The helpers walk the accessible tree, down through children or up through parents. What a
// modal window shows is read in a callback handed to ScheduleAnswer before the window is opened;
// it stores its findings in locals, which are compared once the opening call has returned.
QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The descendants of `root`, depth first.
QList<QAccessibleInterface*> Descendants(QAccessibleInterface* root) {
    QList<QAccessibleInterface*> descendants;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        // A child goes in before its own descendants: a root with children A, which holds A1, and
        // B gives A, A1, B. The root itself is left out.
        descendants << child << Descendants(child);
    }
    return descendants;
}

// The names of the descendants of `root` in that role, depth first.
QStringList NamesOf(QAccessibleInterface* root, QAccessible::Role role) {
    QStringList names;
    // Empty and repeated names are kept, so the length of the list is the number of parts in that
    // role.
    for (QAccessibleInterface* descendant : Descendants(root))
        if (descendant->role() == role)
            names << descendant->text(QAccessible::Name);
    return names;
}

bool IsAncestor(QAccessibleInterface* ancestor, QAccessibleInterface* of) {
    // The walk starts at the parent, so an interface does not count as its own ancestor. Comparing
    // pointers is enough because Qt keeps one cached interface for an object.
    for (QAccessibleInterface* up = of->parent(); up; up = up->parent())
        if (up == ancestor)
            return true;
    return false;
}

} // namespace

class TestAccessibleWindows : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowsAreNamedByTheirCaptions_data();
    void windowsAreNamedByTheirCaptions();
    void boardLivesInTheMainWindow();
    void boxesReadTheirTextAndButtons_data();
    void boxesReadTheirTextAndButtons();
    void helpTextIsReadOnlyAndWhole();
    void aboutLabelsAreReadable();
};

void TestAccessibleWindows::init() {
    TakeShownBoxes();
}

void TestAccessibleWindows::cleanup() {
    // An answer still pending means that an expected box did not open. Failing here ties that to
    // the row that scheduled it, and dropping the answer keeps it from meeting a later box.
    QCOMPARE(DropPendingAnswers(), 0);
}

void TestAccessibleWindows::windowsAreNamedByTheirCaptions_data() {
    QTest::addColumn<QWidget*>("window");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    // The casts give the value exactly the column's type, which Qt Test insists on; a MainForm
    // pointer passed as it is would be a type mismatch.
    QTest::newRow("main") << static_cast<QWidget*>(MainForm) << QAccessible::Window
                          << QString("Пятнашки на торе");
    QTest::newRow("help") << static_cast<QWidget*>(HelpForm) << QAccessible::Dialog
                          << QString("Помощь");
    QTest::newRow("about") << static_cast<QWidget*>(AboutForm) << QAccessible::Dialog
                           << QString("О программе");
}

void TestAccessibleWindows::windowsAreNamedByTheirCaptions() {
    QFETCH(QWidget*, window);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QAccessibleInterface* accessible = Accessible(window);
    QCOMPARE(accessible->role(), role);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    // The dialogs too must hang directly below the application, not appear as parts of the main
    // window.
    QCOMPARE(accessible->parent()->role(), QAccessible::Application);
}

void TestAccessibleWindows::boardLivesInTheMainWindow() {
    QAccessibleInterface* board = Accessible(MainForm->Image);
    QCOMPARE(board->role(), QAccessible::Table);
    QVERIFY(IsAncestor(Accessible(MainForm), board));
    // The picture in the About window shows no board: an image with no parts.
    QAccessibleInterface* picture = nullptr;
    // Without a match `picture` stays null, and the check after the loop ends the test before the
    // pointer is used.
    for (QWidget* widget : AboutForm->findChildren<QWidget*>())
        if (Accessible(widget)->role() == QAccessible::Graphic)
            picture = Accessible(widget);
    QVERIFY(picture);
    QCOMPARE(picture->childCount(), 0);
    QVERIFY(!picture->tableInterface());
}

void TestAccessibleWindows::boxesReadTheirTextAndButtons_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<unsigned>("flags");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("question") << QString("Вы действительно хотите прервать текущую игру?")
                              << MB_YESNO << QStringList{"Да", "Нет"};
    QTest::newRow("solved") << QString("Головоломка разгадана успешно !") << MB_OK
                            << QStringList{"OK"};
}

void TestAccessibleWindows::boxesReadTheirTextAndButtons() {
    QFETCH(QString, text);
    QFETCH(unsigned, flags);
    QFETCH(QStringList, buttons);
    // A callback that did not run leaves NoRole here, which fails the comparison with Dialog
    // below.
    QAccessible::Role role = QAccessible::NoRole;
    QString name, description;
    QStringList labels, pressable;
    // The last button closes the box: "Нет" for the question, "OK" for the other. The callback
    // runs before that press, while the box is still the active modal widget.
    ScheduleAnswer(buttons.last(), [&](const ShownBox&) {
        QAccessibleInterface* box = Accessible(QApplication::activeModalWidget());
        role = box->role();
        name = box->text(QAccessible::Name);
        description = box->text(QAccessible::Description);
        labels = NamesOf(box, QAccessible::StaticText);
        // A button counts if it also offers the press action, so one that is merely drawn would be
        // missing. The order matters as well: "Да" before "Нет".
        for (QAccessibleInterface* part : Descendants(box))
            if (part->role() == QAccessible::Button && part->actionInterface() &&
                part->actionInterface()->actionNames().contains(
                    QAccessibleActionInterface::pressAction()))
                pressable << part->text(QAccessible::Name);
    });
    Application->MessageBox(text.toStdString(), "Velmo", flags);
    QCOMPARE(role, QAccessible::Dialog);
    QCOMPARE(name, QString("Velmo"));
    QCOMPARE(description, text);
    QVERIFY2(labels.contains(text), qPrintable(labels.join(" | ")));
    QCOMPARE(pressable, buttons);
}

void TestAccessibleWindows::helpTextIsReadOnlyAndWhole() {
    QString role, whole;
    bool readOnly = false;
    int length = -1;
    ScheduleAnswer("OK", [&](const ShownBox&) {
        QAccessibleInterface* text = Accessible(HelpForm->Memo);
        role = QString::number(text->role());
        readOnly = text->state().readOnly && !text->state().editable;
        length = text->textInterface()->characterCount();
        // The offsets are a start and an end, so 0 to the character count asks for the whole text.
        whole = text->textInterface()->text(0, length);
    });
    MainForm->HelpGameClick();
    QCOMPARE(role, QString::number(QAccessible::EditableText));
    QVERIFY(readOnly);
    QVERIFY(whole.startsWith("      ПОМОЩЬ ПО ПРОГРАММЕ VELMO\n"));
    QCOMPARE(whole, HelpForm->Memo->findChild<QLabel*>()->text());
    QCOMPARE(whole.size(), length);
}

void TestAccessibleWindows::aboutLabelsAreReadable() {
    QStringList labels;
    ScheduleAnswer("OK", [&](const ShownBox&) {
        labels = NamesOf(Accessible(AboutForm), QAccessible::StaticText);
    });
    MainForm->AboutGameClick();
    QStringList captions;
    for (const QLabel* label : AboutForm->findChildren<QLabel*>())
        captions << label->text();
    QCOMPARE(labels.size(), 14);
    // The accessible tree and findChildren() may visit the labels in different orders, so both
    // lists are sorted; a missing or doubled caption still shows.
    labels.sort();
    captions.sort();
    QCOMPARE(labels, captions);
    QVERIFY(labels.contains("Velmo 1.0"));
}

VELMO_TEST_MAIN(TestAccessibleWindows)

#include "test_accessible_windows.moc"
