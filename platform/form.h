// SPDX-License-Identifier: MIT
// A top-level window built from its form resource, with its life events and modal showing.
#pragma once

#include "platform/control.h"
#include "platform/form_window_events.h"
#include "platform/modal_loop.h"

#include <QKeyEvent>
#include <QObject>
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

// A form class's handlers are its slots, which its form resource names: `void FormCreate()`
// for the form's OnCreate, OnShow, OnActivate, OnPaint and OnClose and a menu item's or button's
// OnClick, `void FormKeyDown(QKeyEvent*)` for OnKeyDown, which accepts a key it uses, and
// `void ImageMouseDown(QMouseEvent*)` for a picture's OnMouseDown.
class TForm : public QObject,
              public velmo_platform::FormWindowEvents,
              public TOwningForm,
              public TControl {
    Q_OBJECT

public:
    ~TForm() override;

    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientWidth(int width);
    void SetClientHeight(int height);
    std::string Caption() const;

    THandler OnCreate;
    THandler OnShow;
    THandler OnActivate;
    THandler OnPaint;
    THandler OnKeyDown;
    // Runs as the window is closed; the window then hides.
    THandler OnClose;

    void Show();
    // Shows the window over the disabled rest of the program until its ModalResult is set.
    TModalResult ShowModal();
    TModalResult ModalResult() const { return modal_.Result(); }
    void SetModalResult(TModalResult result) override;

    // Reads the form resource named after the class and builds the components it lists; once.
    void ReadFormResource();
    // Runs OnCreate as the application creates the form; what it raises is shown, not passed.
    void DoCreate();

    bool SetProperty(const TFormProperty& property, QObject& form) override;
    // Besides controls, a form holds components that are not seen, such as its menu.
    bool InsertChild(TComponent* child) override;
    QWidget* ContainerWidget() const override;
    void Loaded() override;
    void CreateWidgets() override;

    // The window system's events, as the window passes them on.
    void HandleShow() override;
    void HandleActivate() override;
    void HandlePaint() override;
    void HandleKeyDown(QKeyEvent* event) override;
    bool HandleCloseRequest() override;

protected:
    // className is the class's own name, which names its form resource too.
    TForm(TComponent* Owner, std::string className);

    // One line of a form class's table: a field that the form resource's component of that
    // name fills once the resource is read.
    template <class Form> class Binding {
    public:
        template <class Component>
        Binding(const char* name, Component* Form::*field)
            : apply_([name, field](Form& form) { form.BindComponent(name, form.*field); }) {}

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
