// SPDX-License-Identifier: MIT
// A top-level window built from its form file, with its life events and modal showing.
#pragma once

#include "platform/control.h"

#include <QDialog>
#include <QKeyEvent>

#include <functional>
#include <map>
#include <string>

class QVBoxLayout;

// A form is its window: the menu bar on top and the client area below, which holds the controls.
// Every form is a QDialog, so that ShowModal is Qt's own; the main window is one with a plain
// window's flags, shown without a modal loop.
// A form class's handlers are its slots, which its form file names: `void FormCreate()` for the
// form's OnCreate, OnShow, OnActivate, OnPaint and OnClose and a menu item's or button's OnClick,
// `void FormKeyDown(QKeyEvent*)` for OnKeyDown, which accepts a key it uses, and
// `void ImageMouseDown(QMouseEvent*)` for a picture's OnMouseDown.
class TForm : public QDialog, public TControl {
    Q_OBJECT

public:
    int ClientWidth() const { return client_->width(); }
    int ClientHeight() const { return client_->height(); }
    void SetClientWidth(int width);
    void SetClientHeight(int height);

    // Runs as the application creates the form; what it raises is shown, not passed.
    THandler OnCreate;
    THandler OnShow;
    THandler OnActivate;
    THandler OnPaint;
    THandler OnKeyDown;
    // Runs as the window is closed; the window then hides.
    THandler OnClose;

    void Show();
    // Shows the window over the disabled rest of the program until a button with a modal result
    // or the close box (mrCancel) ends it; then hides it and gives the activation back to the
    // window that had it.
    TModalResult ShowModal();
    TModalResult ModalResult() const { return result(); }

    // Reads the form file named after the class and builds the controls it lists; once.
    void ReadFormResource();
    // Runs OnPaint, one at a time: a picture asks it as it is exposed, before it paints; the game
    // draws only into pictures.
    void Paint();

    bool SetProperty(const TFormProperty& property, QObject& form) override;
    // Besides controls, a form holds its menu.
    bool InsertChild(TFormPart& child) override;
    void Loaded() override;

protected:
    // className is the class's own name, which names its form file too.
    explicit TForm(std::string className);

    // A field of the form class that the form file's component of that name fills once the file
    // is read; the form class binds each of its fields so in its constructor.
    template <class Component> void Bind(const char* name, Component*& field) {
        fields_[name] = [&field](QObject* component) {
            field = dynamic_cast<Component*>(component);
            return field != nullptr;
        };
    }

    QWidget& Container() override { return *client_; }

    // Qt's dialog closes on Escape and presses its default button on Enter wherever the focus
    // is; a form's window closes only by its buttons and its close box, and its keys go to
    // OnKeyDown, once no control took them: shortcuts and the menu bar have had them.
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // What Qt's dialog does on its close box: here it ends a modal showing with mrCancel.
    void reject() override { done(mrCancel); }
    bool event(QEvent* event) override;

private:
    void ClientResized();
    void ApplyWindowFrame();
    void PlaceOnFirstShow();

    std::string className_;
    QVBoxLayout* layout_;
    QWidget* client_;
    std::map<std::string, std::function<bool(QObject*)>, std::less<>> fields_;
    bool dialogFrame_ = false; // BorderStyle = bsDialog
    bool minimizeBox_ = true;
    bool centred_ = false; // Position = poScreenCenter
    std::string menuName_;
    bool shownBefore_ = false;
    bool inPaint_ = false;
};
