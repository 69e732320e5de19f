// SPDX-License-Identifier: MIT
// The main menu of a form and its items, with their function-key shortcuts.
#pragma once

#include "platform/form_part.h"
#include "platform/handler.h"

#include <QAction>
#include <QMenuBar>

// An item of the menu, or a list of items when others are nested in it. Its ShortCut in the
// form file, a virtual-key number plus modifier bits, becomes the action's QKeySequence.
class TMenuItem : public QAction, public TFormPart {
public:
    explicit TMenuItem(QObject* parent);
    ~TMenuItem() override;

    THandler OnClick;

    bool SetProperty(const TFormProperty& property, QObject& form) override;
    QObject* ChildParent() override { return this; }
    bool InsertChild(TFormPart& child) override;
};

// The menu bar inside the window, even on desktops with a global menu: the layout counts on it.
// The keyboard's way into it: Alt alone or F10 selects its first caption, the arrow keys move,
// Enter opens and chooses, Escape leaves.
class TMainMenu : public QMenuBar, public TFormPart {
public:
    explicit TMainMenu(QWidget* parent);

    bool SetProperty(const TFormProperty& property, QObject& form) override;
    QObject* ChildParent() override { return this; }
    bool InsertChild(TFormPart& child) override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;

private:
    void PressAltAlone();
};
