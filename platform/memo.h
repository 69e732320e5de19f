// SPDX-License-Identifier: MIT
// A box of several lines of text, here read-only with a vertical scroll bar.
#pragma once

#include "platform/control.h"

#include <string>
#include <vector>

class QPlainTextEdit;
namespace velmo_platform {
class MemoFrame;
}

class TMemo : public TControl {
public:
    explicit TMemo(TComponent* Owner);

    const std::vector<std::string>& Lines() const { return lines_; }
    bool SetProperty(const TFormProperty& property, const THandlerTable& handlers) override;

    // The editor is made when the memo is first shown (or asked for): Qt's text editing is
    // a large piece of code that a start showing only the board need not page in.
    QPlainTextEdit* Editor();

protected:
    QWidget* CreateWidget() override;

private:
    velmo_platform::MemoFrame* frame_ = nullptr;
    QPlainTextEdit* editor_ = nullptr;
    std::vector<std::string> lines_;
    bool readOnly_ = false;
    bool wordWrap_ = true;
    Qt::ScrollBarPolicy horizontalBar_ = Qt::ScrollBarAlwaysOff;
    Qt::ScrollBarPolicy verticalBar_ = Qt::ScrollBarAlwaysOff;
};
