// SPDX-License-Identifier: MIT
// A line of text on a form, sized to its text.
#pragma once

#include "platform/control.h"

#include <QLabel>

class TLabel : public QLabel, public TControl {
public:
    explicit TLabel(QWidget* parent);

    bool SetProperty(const TFormProperty& property, QObject& form) override;

protected:
    // Sized to its text as it shows: measuring loads its font, which a window never shown need not.
    void showEvent(QShowEvent* event) override;
};
