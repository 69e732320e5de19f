// SPDX-License-Identifier: MIT
// A line of text on a form, sized to its text.
#pragma once

#include "platform/control.h"

#include <optional>
#include <string>

class QLabel;

class TLabel : public TControl {
public:
    explicit TLabel(TComponent* Owner);

    std::string Caption() const { return caption_; }
    bool SetProperty(const TFormProperty& property, const THandlerTable& handlers) override;

protected:
    QWidget* CreateWidget() override;
    void FontChanged() override;

private:
    QLabel* label_ = nullptr;
    std::string caption_;
    std::optional<TColor> color_;
};
