// SPDX-License-Identifier: MIT
// A top-level window built from its form resource, with its life events and modal showing.
#pragma once

#include "platform/control.h"
#include "platform/form_window_events.h"
#include "platform/handler_table.h"
#include "platform/modal_loop.h"

#include <QSize>

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>

namespace velmo_platform {
class FormWindow;
}

class TMainMenu;

enum TBorderStyle { bsSingle, bsDialog };

class TForm : public velmo_platform::FormWindowEvents, public TOwningForm, public TControl {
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
    TKeyEvent OnKeyDown;
    TCloseEvent OnClose;

    void Show();
    // Shows the window over the disabled rest of the program until its ModalResult is set.
    TModalResult ShowModal();
    TModalResult ModalResult() const { return modal_.Result(); }
    void SetModalResult(TModalResult result) override;

    // Reads the form resource named after the class and builds the components it lists; once.
    void ReadFormResource();
    // Runs OnCreate as the application creates the form; what it raises is shown, not passed.
    void DoCreate();

    bool SetProperty(const TFormProperty& property, const THandlerTable& handlers) override;
    // Besides controls, a form holds components that are not seen, such as its menu.
    bool InsertChild(TComponent* child) override;
    QWidget* ContainerWidget() const override;
    void Loaded() override;
    void CreateWidgets() override;

    // The window system's events, as the window passes them on.
    void HandleShow() override;
    void HandleActivate() override;
    void HandlePaint() override;
    bool HandleKeyDown(TKey key, TShiftState shift) override;
    bool HandleCloseRequest() override;
    velmo_platform::FormWindowEvents& WindowEvents() override { return *this; }

protected:
    // className is the class's own name, which names its form resource too.
    TForm(TComponent* Owner, std::string className);

    // One line of a form class's table: a field that the form resource's component of that
    // name fills once the resource is read, or a method the resource may name as a handler.
    template <class Form> class Binding {
    public:
        template <class Component>
        Binding(const char* name, Component* Form::*field)
            : apply_([name, field](Form& form) { form.BindComponent(name, form.*field); }) {}
        template <class... Arguments>
        Binding(const char* name, void (Form::*method)(TObject*, Arguments...))
            : apply_([name, method](Form& form) { form.RegisterHandler(name, method); }) {}

    private:
        friend class TForm;
        std::function<void(Form&)> apply_;
    };
    // Binds the form class's table, before the resource is read.
    template <class Form> void Bind(std::initializer_list<Binding<Form>> table) {
        for (const Binding<Form>& binding : table) {
            binding.apply_(static_cast<Form&>(*this));
        }
    }

    QWidget* CreateWidget() override;
    void WidgetCreated() override;
    void CreateFormWidgets() override { CreateWidgets(); }

private:
    template <class Form> void RegisterHandler(const char* name, void (Form::*method)(TObject*)) {
        handlers_.Register(name, TNotifyEvent([this, method](TObject* Sender) {
                               (static_cast<Form*>(this)->*method)(Sender);
                           }));
    }
    template <class Form>
    void RegisterHandler(const char* name,
                         void (Form::*method)(TObject*, TMouseButton, TShiftState, int, int)) {
        handlers_.Register(name, TMouseEvent([this, method](TObject* Sender, TMouseButton Button,
                                                            TShiftState Shift, int X, int Y) {
                               (static_cast<Form*>(this)->*method)(Sender, Button, Shift, X, Y);
                           }));
    }
    template <class Form>
    void RegisterHandler(const char* name, void (Form::*method)(TObject*, TKey&, TShiftState)) {
        handlers_.Register(name,
                           TKeyEvent([this, method](TObject* Sender, TKey& Key, TShiftState Shift) {
                               (static_cast<Form*>(this)->*method)(Sender, Key, Shift);
                           }));
    }
    template <class Form>
    void RegisterHandler(const char* name, void (Form::*method)(TObject*, TCloseAction&)) {
        handlers_.Register(name, TCloseEvent([this, method](TObject* Sender, TCloseAction& Action) {
                               (static_cast<Form*>(this)->*method)(Sender, Action);
                           }));
    }
    template <class Component> void BindComponent(const char* name, Component*& field) {
        fields_[name] = [&field](TComponent* component) {
            field = dynamic_cast<Component*>(component);
            return field != nullptr;
        };
    }

    // The window, made with the form's widgets if not made yet.
    velmo_platform::FormWindow& Window() const;
    void ApplyClientSize();
    void ApplyWindowFrame();
    void FitWindowToClient();

    std::string className_;
    velmo_platform::FormWindow* window_ = nullptr;
    THandlerTable handlers_;
    std::map<std::string, std::function<bool(TComponent*)>, std::less<>> fields_;
    std::string caption_;
    QSize clientSize_{-1, -1}; // -1: as the window's layout makes it
    std::optional<TColor> color_;
    TBorderStyle borderStyle_ = bsSingle;
    bool minimizeBox_ = true;
    bool centred_ = false; // Position = poScreenCenter
    std::string menuName_;
    const TMainMenu* menu_ = nullptr;
    bool shownBefore_ = false;
    bool inPaint_ = false;
    velmo_platform::ModalLoop modal_;
};
