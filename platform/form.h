// SPDX-License-Identifier: MIT
// A top-level window built from its form file, with its life events and modal showing.
#pragma once

#include "platform/control.h"

#include <QKeyEvent>
#include <QSize>

#include <functional>
#include <initializer_list>
#include <map>
#include <string>

class QEventLoop;
class QVBoxLayout;
class TMainMenu;

enum TBorderStyle { bsSingle, bsDialog };

// A form is its window: the menu bar on top and the client area below, which holds the controls.
// A form class's handlers are its slots, which its form file names: `void FormCreate()` for the
// form's OnCreate, OnShow, OnActivate, OnPaint and OnClose and a menu item's or button's OnClick,
// `void FormKeyDown(QKeyEvent*)` for OnKeyDown, which accepts a key it uses, and
// `void ImageMouseDown(QMouseEvent*)` for a picture's OnMouseDown.
class TForm : public QWidget, public TControl {
    Q_OBJECT

public:
    ~TForm() override;

    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientWidth(int width);
    void SetClientHeight(int height);

    THandler OnCreate;
    THandler OnShow;
    THandler OnActivate;
    THandler OnPaint;
    THandler OnKeyDown;
    // Runs as the window is closed; the window then hides.
    THandler OnClose;

    void Show();
    // Shows the window over the disabled rest of the program until its ModalResult is set; then
    // hides it and gives the activation back to the window that had it.
    TModalResult ShowModal();
    TModalResult ModalResult() const { return modalResult_; }
    // One other than mrNone ends the modal showing under way.
    void SetModalResult(TModalResult result);

    // Reads the form file named after the class and builds the controls it lists; once.
    void ReadFormResource();
    // Runs OnCreate as the application creates the form; what it raises is shown, not passed.
    void DoCreate();
    // Runs OnPaint, one at a time: the client area and its pictures ask it as they are exposed.
    void Paint();

    bool SetProperty(const TFormProperty& property, QObject& form) override;
    // Besides controls, a form holds its menu.
    bool InsertChild(TFormPart& child) override;
    void Loaded() override;

protected:
    // className is the class's own name, which names its form file too.
    explicit TForm(std::string className);

    // One line of a form class's table: a field that the form file's component of that name
    // fills once the file is read.
    template <class Form> class Binding {
    public:
        template <class Component>
        Binding(const char* name, Component* Form::*field)
            : apply_([name, field](Form& form) { form.BindComponent(name, form.*field); }) {}

    private:
        friend class TForm;
        std::function<void(Form&)> apply_;
    };
    // Binds the form class's table, before the file is read.
    template <class Form> void Bind(std::initializer_list<Binding<Form>> table) {
        for (const Binding<Form>& binding : table) {
            binding.apply_(static_cast<Form&>(*this));
        }
    }

    QWidget& Container() override { return *client_; }

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Keys reach the window when no control took them: shortcuts and the menu bar have had them.
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    template <class Component> void BindComponent(const char* name, Component*& field) {
        fields_[name] = [&field](QObject* component) {
            field = dynamic_cast<Component*>(component);
            return field != nullptr;
        };
    }

    void ApplyClientSize();
    void ApplyWindowFrame();
    void FitWindowToClient();

    std::string className_;
    QVBoxLayout* layout_;
    QWidget* client_;
    std::map<std::string, std::function<bool(QObject*)>, std::less<>> fields_;
    QSize clientSize_{-1, -1}; // -1: as the window's layout makes it
    TBorderStyle borderStyle_ = bsSingle;
    bool minimizeBox_ = true;
    bool centred_ = false; // Position = poScreenCenter
    std::string menuName_;
    bool shownBefore_ = false;
    bool inPaint_ = false;
    QEventLoop* modalLoop_ = nullptr;
    TModalResult modalResult_ = mrNone;
};
