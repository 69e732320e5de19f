// SPDX-License-Identifier: MIT
// Qt's message box with the game's own buttons, in the order the game gives them on every desktop.
#include "platform/activation_return.h"
#include "platform/application.h"
#include "platform/icon.h"
#include "platform/window_frame.h"

#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

#include <memory>

namespace {

bool IsYesNo(unsigned flags) {
    return (flags & 0xF) == MB_YESNO;
}

// A Yes/No question offers no close box: only its two buttons answer it.
Qt::WindowFlags FrameFor(unsigned flags) {
    Qt::WindowFlags frame =
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (!IsYesNo(flags)) {
        frame |= Qt::WindowCloseButtonHint;
    }
    return frame;
}

QMessageBox* MakeBox(QWidget* owner, unsigned flags) {
    auto* box = new QMessageBox(owner);
    velmo_platform::SetWindowFrame(box, FrameFor(flags));
    ShowNoIcon(*box);
    box->setTextFormat(Qt::PlainText);
    // Fusion would ask for a picture half as big again, which the desktop's icon theme may have
    // and Qt's own icon has not: the same size on every desktop.
    if (flags & MB_ICONSTOP) {
        box->setIconPixmap(
            box->style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
    }
    // Every button in the one role that no desktop's layout reorders, and none in the role of
    // No or Cancel: the buttons read "Да" then "Нет" everywhere, and Escape and the close box
    // leave a question unanswered. A box with only OK takes them as OK.
    const QStringList captions = IsYesNo(flags) ? QStringList{"Да", "Нет"} : QStringList{"OK"};
    for (const QString& caption : captions) {
        box->addButton(caption, QMessageBox::ActionRole);
    }
    box->setDefaultButton(qobject_cast<QPushButton*>(box->buttons().first()));
    return box;
}

// The main window keeps one box of each kind for the next question and frees them with itself:
// a box built anew each time would get a palette of its own, and the style's pixmap cache, which
// is keyed by palette, would fill with copies of the same buttons up to its limit. Without a main
// window a box is made for its one question.
QMessageBox* BoxFor(QWidget* owner, unsigned flags) {
    const QString kind = QString::number(flags & (0xF | MB_ICONSTOP));
    if (auto* kept =
            owner ? owner->findChild<QMessageBox*>(kind, Qt::FindDirectChildrenOnly) : nullptr) {
        return kept;
    }
    QMessageBox* box = MakeBox(owner, flags);
    box->setObjectName(kind);
    return box;
}

} // namespace

int TApplication::MessageBox(const std::string& Text, const std::string& Caption, unsigned Flags) {
    const ActivationReturn activation;
    QMessageBox* box = BoxFor(MainForm(), Flags);
    const std::unique_ptr<QMessageBox> unowned(box->parent() ? nullptr : box);
    box->setWindowTitle(QString::fromStdString(Caption));
    box->setText(QString::fromStdString(Text));
    // What a screen reader reads out as the box comes up.
    box->setAccessibleDescription(box->text());
    // A box asked again starts from its first button, whichever the player moved to last time.
    box->defaultButton()->setFocus();
    box->exec();
    activation.Restore(box);
    if (IsYesNo(Flags) && box->clickedButton()) {
        return box->clickedButton() == box->buttons().first() ? IDYES : IDNO;
    }
    return IDOK;
}
