// SPDX-License-Identifier: MIT
// A small dialog of our own rather than QMessageBox, whose Escape would answer "Нет" and
// whose buttons follow the desktop theme's order and icons.
#include "platform/message_box.h"

#include "platform/activation_return.h"
#include "platform/application.h"
#include "platform/icon.h"
#include "platform/window_frame.h"

#include <QCloseEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <map>
#include <memory>

namespace {

// A Yes/No question offers no close box: only its two buttons answer it.
Qt::WindowFlags FrameFor(unsigned flags) {
    Qt::WindowFlags frame =
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if ((flags & 0xF) != MB_YESNO) {
        frame |= Qt::WindowCloseButtonHint;
    }
    return frame;
}

// Built once for each kind of box and shown again for each message: a box built anew each
// time would get a palette of its own, and the style's pixmap cache, which is keyed by
// palette, would fill with copies of the same buttons up to its limit.
class MessageDialog : public QDialog {
public:
    MessageDialog(QWidget* owner, unsigned flags)
        : QDialog(owner), yesNo_((flags & 0xF) == MB_YESNO), label_(new QLabel) {
        velmo_platform::SetWindowFrame(this, FrameFor(flags));
        ShowNoIcon(*this);
        setWindowModality(Qt::ApplicationModal);
        auto* message = new QHBoxLayout;
        message->setSpacing(16);
        if (flags & MB_ICONSTOP) {
            auto* icon = new QLabel;
            icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
            icon->setAlignment(Qt::AlignTop);
            message->addWidget(icon);
        }
        label_->setTextFormat(Qt::PlainText);
        message->addWidget(label_, 1);

        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        if (yesNo_) {
            first_ = AddButton(buttons, "Да", IDYES);
            AddButton(buttons, "Нет", IDNO);
        } else {
            first_ = AddButton(buttons, "OK", IDOK);
        }
        buttons->addStretch();

        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(16, 16, 16, 12);
        layout->setSpacing(16);
        layout->addLayout(message);
        layout->addLayout(buttons);
        layout->setSizeConstraint(QLayout::SetFixedSize);
    }

    int Ask(const std::string& text, const std::string& caption) {
        setWindowTitle(QString::fromStdString(caption));
        label_->setText(QString::fromStdString(text));
        // What a screen reader reads out as the box comes up.
        setAccessibleDescription(label_->text());
        label_->setWordWrap(label_->text().size() > 200);
        first_->setFocus();
        const int answer = exec();
        return answer == 0 ? IDOK : answer;
    }

    // Escape and the close box: a Yes/No question must be answered with a button; a box
    // with only OK takes them as OK.
    void reject() override {
        if (!yesNo_) {
            done(IDOK);
        }
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        if (yesNo_) {
            event->ignore();
        } else {
            QDialog::closeEvent(event);
        }
    }

private:
    QPushButton* AddButton(QHBoxLayout* row, const char* caption, int answer) {
        auto* button = new QPushButton(QString::fromUtf8(caption));
        button->setMinimumWidth(75);
        button->setAutoDefault(true);
        if (row->count() == 1) {
            button->setDefault(true);
        }
        connect(button, &QPushButton::clicked, this, [this, answer] { done(answer); });
        row->addWidget(button);
        return button;
    }

    bool yesNo_;
    QLabel* label_;
    QPushButton* first_ = nullptr;
};

// The main window keeps one box of each kind for the next question and frees them with
// itself. Without a main window a box is made for its one question.
std::unique_ptr<MessageDialog, void (*)(MessageDialog*)> DialogFor(unsigned flags) {
    static std::map<unsigned, QPointer<MessageDialog>> dialogs;
    QWidget* main = Application ? Application->MainForm() : nullptr;
    if (!main) {
        return {new MessageDialog(nullptr, flags), [](MessageDialog* box) { delete box; }};
    }
    QPointer<MessageDialog>& dialog = dialogs[flags & (0xF | MB_ICONSTOP)];
    if (dialog && dialog->parentWidget() != main) {
        delete dialog;
    }
    if (!dialog) {
        dialog = new MessageDialog(main, flags);
    }
    return {dialog.data(), [](MessageDialog*) {}};
}

} // namespace

int ShowMessageDialog(const std::string& text, const std::string& caption, unsigned flags) {
    const ActivationReturn activation;
    const auto dialog = DialogFor(flags);
    const int answer = dialog->Ask(text, caption);
    activation.Restore(dialog.get());
    return answer;
}
