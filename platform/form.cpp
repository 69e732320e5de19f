// SPDX-License-Identifier: MIT
// Forms: reading their file, their window's frame and size, life events, modal showing.
#include "platform/form.h"

#include "platform/activation_return.h"
#include "platform/application.h"
#include "platform/colors.h"
#include "platform/exception.h"
#include "platform/form_builder.h"
#include "platform/form_text.h"
#include "platform/form_values.h"
#include "platform/icon.h"
#include "platform/menu.h"
#include "platform/resources.h"
#include "platform/window_frame.h"

#include <QCloseEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// The program's active form: coming back from another program does not activate it anew.
QPointer<TForm> ActiveForm;

} // namespace

TForm::TForm(std::string className)
    : TControl(static_cast<QWidget&>(*this)), className_(std::move(className)),
      layout_(new QVBoxLayout(this)), client_(new QWidget(this)) {
    // The window is as big as its menu bar and client area, whatever the window system asks.
    layout_->setSizeConstraint(QLayout::SetFixedSize);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->addWidget(client_);
    // Below the menu bar: where the controls stand, in the form's colour.
    client_->setAutoFillBackground(true);
}

void TForm::SetClientWidth(int width) {
    client_->setFixedWidth(width);
    ClientResized();
}

void TForm::SetClientHeight(int height) {
    client_->setFixedHeight(height);
    ClientResized();
}

void TForm::ClientResized() {
    // The controls placed by Align follow the client area they fill.
    for (QWidget* widget : client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (auto* control = dynamic_cast<TControl*>(widget)) {
            control->ApplyAlign();
        }
    }
    layout_->activate();
}

void TForm::ReadFormResource() {
    const std::string file = ResourceFileName("forms", className_);
    const QByteArray bytes = LoadResource("forms", className_);
    const TFormObject root = ParseFormText(file, std::string_view(bytes.data(), bytes.size()));
    BuildForm(*this, className_, file, root);
    for (const auto& [name, bind] : fields_) {
        if (!bind(findChild<QObject*>(QString::fromStdString(name)))) {
            throw FormReadError(file, root.line,
                                "в форме нет компонента " + name + " нужного класса");
        }
    }
    // A form is read once; its fields hold their components now.
    fields_.clear();
}

bool TForm::SetProperty(const TFormProperty& property, QObject& form) {
    const std::string& key = property.name;
    if (key == "Caption") {
        setWindowTitle(QString::fromStdString(AsString(property)));
    } else if (key == "ClientWidth") {
        SetClientWidth(AsInt(property));
    } else if (key == "ClientHeight") {
        SetClientHeight(AsInt(property));
    } else if (key == "BorderStyle") {
        dialogFrame_ = AsEnum(property, {"bsSingle", "bsDialog"}) == 1;
    } else if (key == "BorderIcons") {
        const auto has = [&property](const char* icon) {
            return SetHas(property, {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"}, icon);
        };
        // No window can be maximised: biMaximize is read and has no effect.
        minimizeBox_ = has("biMinimize");
    } else if (key == "Position") {
        centred_ = AsEnum(property, {"poScreenCenter"}) == 0;
    } else if (key == "Color") {
        SetPaletteColor(*client_, QPalette::Window, AsColor(property));
    } else if (key == "Menu") {
        menuName_ = AsIdentifier(property);
    } else if (key == "OnCreate") {
        OnCreate = THandler(form, property, "()");
    } else if (key == "OnShow") {
        OnShow = THandler(form, property, "()");
    } else if (key == "OnActivate") {
        OnActivate = THandler(form, property, "()");
    } else if (key == "OnPaint") {
        OnPaint = THandler(form, property, "()");
    } else if (key == "OnKeyDown") {
        OnKeyDown = THandler(form, property, "(QKeyEvent*)");
    } else if (key == "OnClose") {
        OnClose = THandler(form, property, "()");
    } else {
        return TControl::SetProperty(property, form);
    }
    return true;
}

bool TForm::InsertChild(TFormPart& child) {
    return dynamic_cast<TMainMenu*>(&child) || TControl::InsertChild(child);
}

void TForm::Loaded() {
    if (!menuName_.empty()) {
        auto* menu =
            dynamic_cast<TMainMenu*>(findChild<QObject*>(QString::fromStdString(menuName_)));
        if (!menu) {
            throw FormValueError("нет меню " + menuName_);
        }
        layout_->setMenuBar(menu);
        // The shortcuts of the menus that are closed act too.
        addActions(menu->findChildren<QAction*>());
    }
    ApplyWindowFrame();
    layout_->activate();
    // Only Show and ShowModal show a form's window, whatever its file says.
    setVisible(false);
}

void TForm::ApplyWindowFrame() {
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (dialogFrame_) {
        flags |= Qt::Dialog;
        ShowNoIcon(*this);
    } else {
        flags |= Qt::Window;
        if (minimizeBox_) {
            flags |= Qt::WindowMinimizeButtonHint;
        }
    }
    velmo_platform::SetWindowFrame(this, flags);
}

void TForm::PlaceOnFirstShow() {
    if (shownBefore_) {
        return;
    }
    shownBefore_ = true;
    velmo_platform::SetTransientOwner(this, Application ? Application->MainForm() : nullptr);
    if (centred_) {
        velmo_platform::CentreOnScreen(this);
    }
}

void TForm::Show() {
    PlaceOnFirstShow();
    setVisible(true);
    raise();
    activateWindow();
}

TModalResult TForm::ShowModal() {
    const ActivationReturn activation;
    setModal(true);
    Show();
    const TModalResult result = exec();
    activation.Restore(this);
    return result;
}

void TForm::Paint() {
    if (inPaint_) {
        return;
    }
    inPaint_ = true;
    OnPaint();
    inPaint_ = false;
}

void TForm::keyPressEvent(QKeyEvent* event) {
    event->ignore();
    OnKeyDown(event);
    if (!event->isAccepted()) {
        QWidget::keyPressEvent(event);
    }
}

// Qt's dialog would centre the window anew at each showing that follows no move of the
// program's own; a form's window is placed once, at its first showing.
void TForm::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        OnShow();
    }
    QWidget::showEvent(event);
}

void TForm::closeEvent(QCloseEvent* event) {
    OnClose();
    if (Application && Application->MainForm() == this) {
        Application->Terminate();
    }
    QDialog::closeEvent(event);
}

bool TForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && ActiveForm != this) {
        ActiveForm = this;
        OnActivate();
    }
    return QDialog::event(event);
}
