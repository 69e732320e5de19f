// SPDX-License-Identifier: MIT
// A component with a place on screen: a Qt widget positioned in its parent's client area.
#pragma once

#include "platform/component.h"
#include "platform/font.h"

class QWidget;

enum TAlign { alNone, alTop, alClient };

// What a control asks of the form it was created on, without knowing the form's class.
class TOwningForm {
public:
    // A button's modal result closes the form shown modally with that result.
    virtual void SetModalResult(TModalResult result) = 0;
    // While the form's OnPaint runs, drawing needs no further repaint: the paint under way
    // shows it.
    virtual bool InPaint() const = 0;
    // The window system exposed part of the form: its OnPaint redraws it.
    virtual void HandlePaint() = 0;

protected:
    ~TOwningForm() = default;
};

class TControl : public TComponent {
public:
    ~TControl() override;

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    TFont Font;

    bool SetProperty(const TFormProperty& property, const THandlerTable& handlers) override;
    bool InsertChild(TComponent* child) override;
    void Loaded() override;

    // The widget that shows this control; children are placed inside ContainerWidget().
    QWidget* Widget() const { return widget_; }
    virtual QWidget* ContainerWidget() const { return widget_; }
    TControl* Parent() const { return parent_; }
    // The form this control was created on, or null for a form itself.
    TOwningForm* OwningForm() const;

protected:
    // `widget` becomes this control's, created by the derived class for its kind of control.
    TControl(TComponent* Owner, QWidget* widget);
    // The font changed or the control was placed: derived classes re-measure here.
    virtual void FontChanged();
    // Places the control by Align inside its parent's container.
    void ApplyAlign();

private:
    QWidget* widget_; // deleted with the control; its children go first
    TControl* parent_ = nullptr;
    TAlign align_ = alNone;
    bool visible_ = true;
};
