// SPDX-License-Identifier: MIT
// Menu items as Qt actions: lists become menus, shortcuts act while their window is active.
#include "platform/menu.h"

#include "platform/form_values.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStyleOptionMenuItem>

namespace {

// Shortcuts as form files write them: a virtual-key code plus modifier bits.
using TShortCut = int;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;

QKeySequence ToKeySequence(TShortCut shortCut) {
    const int code = shortCut & 0xFF;
    const bool functionKey = code >= 0x70 && code <= 0x7B;
    const bool letterOrDigit = (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z');
    if (!(functionKey || letterOrDigit) || (shortCut & ~(0xFF | scShift | scCtrl | scAlt))) {
        throw FormValueError("неизвестная клавиша ShortCut = " + std::to_string(shortCut));
    }
    int key = functionKey ? Qt::Key_F1 + (code - 0x70) : code;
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

} // namespace

TMenuItem::TMenuItem(QObject* parent) : QAction(parent) {
    connect(this, &QAction::triggered, this, [this] { OnClick(); });
}

// A menu is not owned by the action that opens it.
TMenuItem::~TMenuItem() {
    delete menu();
}

bool TMenuItem::SetProperty(const TFormProperty& property, QObject& form) {
    const std::string& key = property.name;
    if (key == "Caption") {
        setText(QString::fromStdString(AsString(property)));
    } else if (key == "ShortCut") {
        setShortcut(ToKeySequence(AsInt(property)));
    } else if (key == "OnClick") {
        OnClick = THandler(form, property, "()");
    } else {
        return false;
    }
    return true;
}

bool TMenuItem::InsertChild(TFormPart& child) {
    auto* item = dynamic_cast<TMenuItem*>(&child);
    if (!item) {
        return false;
    }
    if (!menu()) {
        setMenu(new QMenu);
    }
    menu()->addAction(item);
    return true;
}

TMainMenu::TMainMenu(QWidget* parent) : QMenuBar(parent) {
    setNativeMenuBar(false);
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    f10->setContext(Qt::WindowShortcut);
    connect(f10, &QShortcut::activated, this, [this] { PressAltAlone(); });
    connect(this, &QMenuBar::triggered, this, [this] { clearFocus(); });
}

bool TMainMenu::SetProperty(const TFormProperty&, QObject&) {
    return false;
}

bool TMainMenu::InsertChild(TFormPart& child) {
    auto* item = dynamic_cast<TMenuItem*>(&child);
    if (!item) {
        return false;
    }
    addAction(item);
    return true;
}

// On Wayland a menu opened by a key must ask for its grab before the key is released, or the
// compositor closes it at once; a quick press outruns a menu laid out for the first time. The
// keyboard enters the bar before it opens a menu, so the menus are laid out then.
void TMainMenu::focusInEvent(QFocusEvent* event) {
    QMenuBar::focusInEvent(event);
    for (QAction* caption : actions()) {
        if (QMenu* menu = caption->menu()) {
            menu->ensurePolished();
            menu->sizeHint();
        }
    }
}

// Qt hands the focus back only to a control that had it; the main window has none, and the bar
// would keep it, drawing the captions under the mouse as chosen.
void TMainMenu::keyPressEvent(QKeyEvent* event) {
    QMenuBar::keyPressEvent(event);
    if (!activeAction()) {
        clearFocus();
    }
}

// The bar has the focus only while the keyboard is in it. Fusion draws a caption as chosen only
// while its menu is open, which would leave the keyboard's choice unseen.
void TMainMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
    QMenuBar::initStyleOption(option, action);
    if (hasFocus() && (option->state & QStyle::State_Selected)) {
        option->state |= QStyle::State_Sunken;
    }
}

// Qt takes the bar into its keyboard mode, and out of it, when Alt is pressed and released alone
// in its window; F10 goes the same way.
void TMainMenu::PressAltAlone() {
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    for (QKeyEvent* event : {&override, &press, &release}) {
        QCoreApplication::sendEvent(window(), event);
    }
}
