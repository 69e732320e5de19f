// SPDX-License-Identifier: MIT
// The main menu of a form and its items, with their function-key shortcuts.
#pragma once

#include "platform/component.h"

#include <string>
#include <vector>

class QAction;
class QMenuBar;
class QWidget;

// Key codes as form resources write shortcuts: a virtual-key code plus modifier bits.
using TShortCut = int;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* Owner);
    ~TMenuItem() override;

    std::string Caption() const { return caption_; }
    TShortCut ShortCut() const { return shortCut_; }
    TNotifyEvent OnClick;
    const std::vector<TMenuItem*>& Items() const { return items_; }
    // Runs the item as a click on it would.
    void Click();

    bool SetProperty(const TFormProperty& property, const THandlerTable& handlers) override;
    bool InsertChild(TComponent* child) override;
    void Loaded() override;

    QAction* Action() const { return action_; }

private:
    QAction* action_;
    std::string caption_;
    TShortCut shortCut_ = 0;
    std::vector<TMenuItem*> items_;
};

class TMainMenu : public TComponent {
public:
    explicit TMainMenu(TComponent* Owner);
    ~TMainMenu() override;

    const std::vector<TMenuItem*>& Items() const { return items_; }
    bool InsertChild(TComponent* child) override;

    QWidget* MenuBar() const;
    // Every item's action, so that the window can hold the shortcuts of closed menus too.
    std::vector<QAction*> AllActions() const;

private:
    QMenuBar* menuBar_;
    std::vector<TMenuItem*> items_;
};
