// SPDX-License-Identifier: MIT
// A push button; one with a modal result closes its modal form with that result.
#pragma once

#include "platform/control.h"

#include <QPushButton>

class TButton : public QPushButton, public TControl {
public:
    explicit TButton(QWidget* parent);

    TModalResult ModalResult = mrNone;
    THandler OnClick;

    bool SetProperty(const TFormProperty& property, QObject& form) override;
};
