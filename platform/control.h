// SPDX-License-Identifier: MIT
// The settings every control of a form file has beside its own: its place, Align and font.
#pragma once

#include "platform/form_part.h"
#include "platform/handler.h"

#include <QWidget>

enum TAlign { alNone, alTop, alClient };

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;

// Beside the Qt widget that a control is: the widget is `widget`, the control itself.
class TControl : public TFormPart {
public:
    bool SetProperty(const TFormProperty& property, QObject& form) override;
    QObject* ChildParent() override { return &Container(); }
    bool InsertChild(TFormPart& child) override;
    // The place by Align, once every control of the form is made and placed.
    void Loaded() override { ApplyAlign(); }
    // Places the control by Align inside its container, which may have changed its size.
    void ApplyAlign();

protected:
    // A control's size is what its form file gives, or none.
    explicit TControl(QWidget& widget) : widget_(widget) { widget_.resize(0, 0); }
    // Where the controls nested in this one go.
    virtual QWidget& Container() { return widget_; }

private:
    QWidget& widget_;
    TAlign align_ = alNone;
};
