// SPDX-License-Identifier: MIT
// A component with a place on screen: a Qt widget positioned in its parent's client area.
#pragma once

#include "platform/component.h"
#include "platform/font.h"

class QWidget;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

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

    bool SetProperty(const TFormProperty& property, TForm& form) override;
    bool InsertChild(TComponent* child) override;
    void Loaded() override;

    // The widget that shows this control; children are placed inside ContainerWidget().
    QWidget* Widget() const { return widget_; }
    virtual QWidget* ContainerWidget() const { return widget_; }
    TControl* Parent() const { return parent_; }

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
