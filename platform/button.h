// SPDX-License-Identifier: MIT
// A push button; one with a modal result closes its modal form with that result.
#pragma once

#include "platform/control.h"

#include <string>

class TButton : public TControl {
public:
    explicit TButton(TComponent* Owner);

    TModalResult ModalResult = mrNone;
    TNotifyEvent OnClick;
    void Click();

    bool SetProperty(const TFormProperty& property, const THandlerTable& handlers) override;

protected:
    QWidget* CreateWidget() override;

private:
    std::string caption_;
};
