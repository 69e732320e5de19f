// SPDX-License-Identifier: MIT
// A box of several lines of text, here read-only with a vertical scroll bar.
#pragma once

#include "platform/control.h"

#include <QPlainTextEdit>

class TMemo : public QPlainTextEdit, public TControl {
public:
    explicit TMemo(QWidget* parent);

    bool SetProperty(const TFormProperty& property, QObject& form) override;
    // The lines the form file stores.
    const QStringList& Lines() const { return lines_; }

protected:
    // The lines go into the editor as it is first shown: laid out, they load the memo's font and
    // shape a page of text, about 180 kB that a start which never opens the window need not pay.
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QStringList lines_;
};
