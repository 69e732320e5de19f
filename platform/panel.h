// SPDX-License-Identifier: MIT
// A raised panel that holds other controls and takes no focus.
#pragma once

#include "platform/control.h"

class QFrame;

class TPanel : public TControl {
public:
    explicit TPanel(TComponent* Owner);
    bool SetProperty(const TFormProperty& property, const THandlerTable& handlers) override;

private:
    QFrame* frame_;
};
