// SPDX-License-Identifier: MIT
// A box of several lines of text, here read-only with a vertical scroll bar.
#pragma once

#include "platform/control.h"

#include <string>
#include <vector>

class QPlainTextEdit;

class TMemo : public TControl {
public:
    explicit TMemo(TComponent* Owner);

    const std::vector<std::string>& Lines() const { return lines_; }
    bool SetProperty(const TFormProperty& property, TForm& form) override;

    QPlainTextEdit* Editor() const { return editor_; }

private:
    QPlainTextEdit* editor_;
    std::vector<std::string> lines_;
};
