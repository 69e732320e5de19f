// SPDX-License-Identifier: MIT
// A small dialog of our own rather than QMessageBox, whose Escape would answer "Нет" and
// whose buttons follow the desktop theme's order and icons.
#include "platform/message_box.h"

#include "platform/activation_return.h"
#include "platform/application.h"

#include <QCloseEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// A Yes/No question offers no close box: only its two buttons answer it.
Qt::WindowFlags FrameFor(unsigned flags) {
    Qt::WindowFlags frame =
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if ((flags & 0xF) != MB_YESNO)
        frame |= Qt::WindowCloseButtonHint;
    return frame;
}

class MessageDialog : public QDialog {
public:
    MessageDialog(const std::string& text, const std::string& caption, unsigned flags)
        : QDialog(nullptr, FrameFor(flags)), yesNo_((flags & 0xF) == MB_YESNO) {
        setWindowTitle(QString::fromStdString(caption));
        // What a screen reader reads out as the box comes up.
        setAccessibleDescription(QString::fromStdString(text));
        setWindowModality(Qt::ApplicationModal);
        auto* message = new QHBoxLayout;
        message->setSpacing(16);
        if (flags & MB_ICONSTOP) {
            auto* icon = new QLabel;
            icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
            icon->setAlignment(Qt::AlignTop);
            message->addWidget(icon);
        }
        auto* label = new QLabel(QString::fromStdString(text));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(label->text().size() > 200);
        message->addWidget(label, 1);

        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        if (yesNo_) {
            AddButton(buttons, "Да", IDYES)->setFocus();
            AddButton(buttons, "Нет", IDNO);
        } else {
            AddButton(buttons, "OK", IDOK)->setFocus();
        }
        buttons->addStretch();

        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(16, 16, 16, 12);
        layout->setSpacing(16);
        layout->addLayout(message);
        layout->addLayout(buttons);
        layout->setSizeConstraint(QLayout::SetFixedSize);
    }

    // Escape and the close box: a Yes/No question must be answered with a button; a box
    // with only OK takes them as OK.
    void reject() override {
        if (!yesNo_)
            done(IDOK);
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        if (yesNo_)
            event->ignore();
        else
            QDialog::closeEvent(event);
    }

private:
    QPushButton* AddButton(QHBoxLayout* row, const char* caption, int answer) {
        auto* button = new QPushButton(QString::fromUtf8(caption));
        button->setMinimumWidth(75);
        button->setAutoDefault(true);
        if (row->count() == 1)
            button->setDefault(true);
        connect(button, &QPushButton::clicked, this, [this, answer] { done(answer); });
        row->addWidget(button);
        return button;
    }

    bool yesNo_;
};

} // namespace

int ShowMessageDialog(const std::string& text, const std::string& caption, unsigned flags) {
    const ActivationReturn activation;
    MessageDialog dialog(text, caption, flags);
    const int answer = dialog.exec();
    activation.Restore(&dialog);
    return answer == 0 ? IDOK : answer;
}
