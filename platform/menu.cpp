// SPDX-License-Identifier: MIT
// Menu items as Qt actions: lists become menus, shortcuts act while their window is active.
#include "platform/menu.h"

#include "platform/dispatch.h"
#include "platform/form_values.h"
#include "platform/handler_table.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStyleOptionMenuItem>

namespace {

QKeySequence ToKeySequence(TShortCut shortCut) {
    const int code = shortCut & 0xFF;
    int key = 0;
    if (code >= 0x70 && code <= 0x7B) {
        key = Qt::Key_F1 + (code - 0x70);
    } else if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z')) {
        key = code;
    } else {
        throw FormValueError("неизвестная клавиша ShortCut = " + std::to_string(shortCut));
    }
    if (shortCut & ~(0xFF | scShift | scCtrl | scAlt)) {
        throw FormValueError("неизвестная клавиша ShortCut = " + std::to_string(shortCut));
    }
    if (shortCut & scShift) {
        key |= Qt::SHIFT;
    }
    if (shortCut & scCtrl) {
        key |= Qt::CTRL;
    }
    if (shortCut & scAlt) {
        key |= Qt::ALT;
    }
    return QKeySequence(key);
}

// The keyboard's way into the menu bar: Alt alone or F10 selects its first caption, the arrow
// keys move, Enter opens and chooses, Escape leaves.
class KeyboardMenuBar : public QMenuBar {
public:
    KeyboardMenuBar() {
        auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
        f10->setContext(Qt::WindowShortcut);
        QObject::connect(f10, &QShortcut::activated, this, [this] { PressAltAlone(); });
        QObject::connect(this, &QMenuBar::triggered, this, [this] { clearFocus(); });
    }

protected:
    // On Wayland a menu opened by a key must ask for its grab before the key is released, or the
    // compositor closes it at once; a quick press outruns a menu laid out for the first time.
    // The keyboard enters the bar before it opens a menu, so the menus are laid out then.
    void focusInEvent(QFocusEvent* event) override {
        QMenuBar::focusInEvent(event);
        for (QAction* caption : actions()) {
            if (QMenu* menu = caption->menu()) {
                menu->ensurePolished();
                menu->sizeHint();
            }
        }
    }
    // Qt hands the focus back only to a control that had it; the main window has none, and the
    // bar would keep it, drawing the captions under the mouse as chosen.
    void keyPressEvent(QKeyEvent* event) override {
        QMenuBar::keyPressEvent(event);
        if (!activeAction()) {
            clearFocus();
        }
    }
    // The bar has the focus only while the keyboard is in it. Fusion draws a caption as chosen
    // only while its menu is open, which would leave the keyboard's choice unseen.
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override {
        QMenuBar::initStyleOption(option, action);
        if (hasFocus() && (option->state & QStyle::State_Selected)) {
            option->state |= QStyle::State_Sunken;
        }
    }

private:
    // Qt takes the bar into its keyboard mode, and out of it, when Alt is pressed and released
    // alone in its window; F10 goes the same way.
    void PressAltAlone() {
        QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        for (QKeyEvent* event : {&override, &press, &release}) {
            QCoreApplication::sendEvent(window(), event);
        }
    }
};

} // namespace

TMenuItem::TMenuItem(TComponent* Owner) : TComponent(Owner), action_(new QAction) {
    QObject::connect(action_, &QAction::triggered, [this] { Click(); });
}

TMenuItem::~TMenuItem() {
    delete action_->menu();
    delete action_;
}

void TMenuItem::Click() {
    if (OnClick) {
        Dispatch([this] { OnClick(this); });
    }
}

bool TMenuItem::SetProperty(const TFormProperty& property, const THandlerTable& handlers) {
    const std::string& key = property.name;
    if (key == "Caption") {
        caption_ = AsString(property);
        action_->setText(QString::fromStdString(caption_));
    } else if (key == "ShortCut") {
        const TShortCut shortCut = AsInt(property);
        action_->setShortcut(ToKeySequence(shortCut));
        shortCut_ = shortCut;
    } else if (key == "OnClick") {
        OnClick = handlers.NotifyHandler(property);
    } else {
        return TComponent::SetProperty(property, handlers);
    }
    return true;
}

bool TMenuItem::InsertChild(TComponent* child) {
    auto* item = dynamic_cast<TMenuItem*>(child);
    if (!item) {
        return false;
    }
    items_.push_back(item);
    return true;
}

void TMenuItem::Loaded() {
    if (items_.empty()) {
        return;
    }
    auto* menu = new QMenu;
    for (TMenuItem* item : items_) {
        menu->addAction(item->Action());
    }
    action_->setMenu(menu);
}

TMainMenu::TMainMenu(TComponent* Owner) : TComponent(Owner), menuBar_(new KeyboardMenuBar) {
    // Inside the window even on desktops with a global menu: the layout counts on it.
    menuBar_->setNativeMenuBar(false);
}

TMainMenu::~TMainMenu() {
    delete menuBar_;
}

bool TMainMenu::InsertChild(TComponent* child) {
    auto* item = dynamic_cast<TMenuItem*>(child);
    if (!item) {
        return false;
    }
    items_.push_back(item);
    menuBar_->addAction(item->Action());
    return true;
}

std::vector<QAction*> TMainMenu::AllActions() const {
    std::vector<QAction*> actions;
    std::vector<TMenuItem*> pending(items_.begin(), items_.end());
    while (!pending.empty()) {
        TMenuItem* item = pending.back();
        pending.pop_back();
        actions.push_back(item->Action());
        pending.insert(pending.end(), item->Items().begin(), item->Items().end());
    }
    return actions;
}

QWidget* TMainMenu::MenuBar() const {
    return menuBar_;
}
