// SPDX-License-Identifier: MIT
// A top-level window built from its form resource, with its life events and modal showing.
#pragma once

#include "platform/control.h"

#include <functional>
#include <map>
#include <string>
#include <variant>

class QEventLoop;
namespace velmo_platform {
class FormWindow;
}

enum TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog };
enum TPosition { poDesigned, poScreenCenter };

class TForm : public TControl {
public:
    ~TForm() override;

    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientWidth(int width);
    void SetClientHeight(int height);
    std::string Caption() const;

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnActivate;
    TNotifyEvent OnPaint;
    TCloseEvent OnClose;

    void Show();
    // Shows the window over the disabled rest of the program until its ModalResult is set.
    TModalResult ShowModal();
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result);

    // Reads the form resource named after the class and builds the components it lists.
    void ReadFormResource();
    // Runs OnCreate as the application creates the form; what it raises is shown, not passed.
    void DoCreate();

    // For the components of this form: the handler a form resource names, of the event's type.
    TNotifyEvent NotifyHandler(const TFormProperty& property) const;
    TMouseEvent MouseHandler(const TFormProperty& property) const;
    TCloseEvent CloseHandler(const TFormProperty& property) const;

    bool SetProperty(const TFormProperty& property, TForm& form) override;
    // Besides controls, a form holds components that are not seen, such as its menu.
    bool InsertChild(TComponent* child) override;
    QWidget* ContainerWidget() const override;
    void Loaded() override;

    // Event sources inside the platform.
    void HandleShow();
    void HandleActivate();
    void HandlePaint();
    // True when the window may close now.
    bool HandleCloseRequest();
    // While OnPaint runs, drawing needs no further repaint: the paint under way shows it.
    bool InPaint() const { return inPaint_; }

protected:
    // className is the class's own name, which names its form resource too.
    TForm(TComponent* Owner, std::string className);

    template <class Form> void Handler(const char* name, void (Form::*method)(TObject*)) {
        handlers_[name] = TNotifyEvent(
            [this, method](TObject* Sender) { (static_cast<Form*>(this)->*method)(Sender); });
    }
    template <class Form>
    void Handler(const char* name,
                 void (Form::*method)(TObject*, TMouseButton, TShiftState, int, int)) {
        handlers_[name] = TMouseEvent(
            [this, method](TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
                (static_cast<Form*>(this)->*method)(Sender, Button, Shift, X, Y);
            });
    }
    template <class Form>
    void Handler(const char* name, void (Form::*method)(TObject*, TCloseAction&)) {
        handlers_[name] = TCloseEvent([this, method](TObject* Sender, TCloseAction& Action) {
            (static_cast<Form*>(this)->*method)(Sender, Action);
        });
    }
    // Binds a component of the form resource to a field of the form class by its name.
    template <class Component> void Field(const char* name, Component*& field) {
        fields_[name] = [&field](TComponent* component) {
            field = dynamic_cast<Component*>(component);
            return field != nullptr;
        };
    }

private:
    using AnyHandler = std::variant<TNotifyEvent, TMouseEvent, TCloseEvent>;
    template <class Event> Event FindHandler(const TFormProperty& property) const;
    void ApplyWindowFrame();
    void FitWindowToClient();

    std::string className_;
    velmo_platform::FormWindow* window_;
    std::map<std::string, AnyHandler, std::less<>> handlers_;
    std::map<std::string, std::function<bool(TComponent*)>, std::less<>> fields_;
    std::string caption_;
    TBorderStyle borderStyle_ = bsSizeable;
    bool minimizeBox_ = true;
    bool maximizeBox_ = true;
    TPosition position_ = poDesigned;
    std::string menuName_;
    bool shownBefore_ = false;
    bool inPaint_ = false;
    TModalResult modalResult_ = mrNone;
    QEventLoop* modalLoop_ = nullptr;
};
