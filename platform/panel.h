// SPDX-License-Identifier: MIT
// A raised panel that holds other controls and takes no focus.
#pragma once

#include "platform/control.h"

class TPanel : public TControl {
public:
    explicit TPanel(TComponent* Owner);
    bool SetProperty(const TFormProperty& property, const THandlerTable& handlers) override;

protected:
    QWidget* CreateWidget() override;

private:
    enum Bevel { bvNone, bvLowered, bvRaised };

    Bevel bevelOuter_ = bvRaised;
    int bevelWidth_ = 1;
};
