// SPDX-License-Identifier: MIT
// A box of several lines of text, here read-only with a vertical scroll bar.
#pragma once

#include "platform/control.h"

#include <QPlainTextEdit>

class TMemo : public QPlainTextEdit, public TControl {
public:
    explicit TMemo(QWidget* parent);

    bool SetProperty(const TFormProperty& property, QObject& form) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
