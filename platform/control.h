// SPDX-License-Identifier: MIT
// A component with a place on screen, shown by a Qt widget in its parent's client area.
#pragma once

#include "platform/component.h"
#include "platform/font.h"

#include <QRect>

class QWidget;

namespace velmo_platform {
class FormWindowEvents;
}

enum TAlign { alNone, alTop, alClient };

// What a control asks of the form it was created on, without knowing the form's class.
class TOwningForm {
public:
    // A button's modal result closes the form shown modally with that result.
    virtual void SetModalResult(TModalResult result) = 0;
    // What the form's window tells the form; a picture exposed on it tells the same.
    virtual velmo_platform::FormWindowEvents& WindowEvents() = 0;
    // Makes the widgets of the form and of every control on it, unless they are made already.
    virtual void CreateWidgets() = 0;

protected:
    ~TOwningForm() = default;
};

// A control keeps the settings its form resource gives it and makes its Qt widget from them
// when its form makes its widgets: when the form is first shown, or a widget of it is first
// asked for. A window that never opens costs no widgets.
class TControl : public TComponent {
public:
    ~TControl() override;

    // The widget's place once the form has made its widgets (an Align or a label's text may
    // have changed it); before that, the place the form resource gives.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    TFont Font;

    bool SetProperty(const TFormProperty& property, const THandlerTable& handlers) override;
    bool InsertChild(TComponent* child) override;

    // The widget that shows this control, made with its form's widgets if not made yet;
    // children are placed inside ContainerWidget().
    QWidget* Widget() const;
    virtual QWidget* ContainerWidget() const { return Widget(); }
    TControl* Parent() const { return parent_; }
    // The form this control was created on, or null for a form itself.
    TOwningForm* OwningForm() const;

protected:
    explicit TControl(TComponent* Owner);
    // Makes this control's widget from its settings, for the form to place.
    virtual QWidget* CreateWidget() = 0;
    // The widget is made and in its container, every control of the form has its own: the
    // font, the size that depends on the content, the place by Align and the visibility now.
    virtual void WidgetCreated();
    // The font changed or the control was placed: derived classes re-measure here.
    virtual void FontChanged();
    // Makes the widgets of the form this control is on; a form makes its own.
    virtual void CreateFormWidgets();

private:
    friend class TForm;
    // Makes the widget and puts it in its parent's container at its designed place.
    void MakeWidget();
    // Places the control by Align inside its parent's container.
    void ApplyAlign();

    QWidget* widget_ = nullptr; // deleted with the control; its children go first
    TControl* parent_ = nullptr;
    QRect bounds_;
    TAlign align_ = alNone;
    bool visible_ = true;
};
