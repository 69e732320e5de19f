// SPDX-License-Identifier: MIT
// Forwards the window system's events of a form's window to the form.
#include "platform/form_window.h"

#include "platform/key_codes.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace velmo_platform {

ClientArea::ClientArea(FormWindowEvents& form, QWidget* parent) : QWidget(parent), form_(form) {
    setAutoFillBackground(true);
}

void ClientArea::paintEvent(QPaintEvent*) {
    form_.HandlePaint();
}

FormWindow::FormWindow(FormWindowEvents& form)
    : form_(form), layout_(new QVBoxLayout(this)), client_(new ClientArea(form, this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->addWidget(client_);
}

void FormWindow::SetMenuBar(QWidget* menuBar) {
    layout_->setMenuBar(menuBar);
}

void FormWindow::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        form_.HandleShow();
    }
    QWidget::showEvent(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    if (form_.HandleCloseRequest()) {
        event->accept();
    } else {
        event->ignore();
    }
}

// Keys reach the window when no control took them: shortcuts and the menu bar have had them first.
void FormWindow::keyPressEvent(QKeyEvent* event) {
    const TKey key = VirtualKey(event->key());
    if (key != 0 && form_.HandleKeyDown(key, ShiftOfModifiers(event->modifiers()))) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool FormWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        form_.HandleActivate();
    }
    return QWidget::event(event);
}

} // namespace velmo_platform
