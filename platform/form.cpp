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
#include <QEventLoop>
#include <QVBoxLayout>

namespace {

// The program's active form: coming back from another program does not activate it anew.
TForm* ActiveForm = nullptr;

// Below the menu bar: where the controls stand, and what an expose of the form paints.
class ClientArea : public QWidget {
public:
    ClientArea(TForm& form) : QWidget(&form), form_(form) { setAutoFillBackground(true); }

protected:
    void paintEvent(QPaintEvent*) override { form_.Paint(); }

private:
    TForm& form_;
};

} // namespace

TForm::TForm(std::string className)
    : TControl(static_cast<QWidget&>(*this)), className_(std::move(className)),
      layout_(new QVBoxLayout(this)), client_(new ClientArea(*this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->addWidget(client_);
}

TForm::~TForm() {
    if (ActiveForm == this) {
        ActiveForm = nullptr;
    }
}

int TForm::ClientWidth() const {
    return client_->width();
}
int TForm::ClientHeight() const {
    return client_->height();
}

void TForm::SetClientWidth(int width) {
    clientSize_.setWidth(width);
    ApplyClientSize();
}

void TForm::SetClientHeight(int height) {
    clientSize_.setHeight(height);
    ApplyClientSize();
}

void TForm::ApplyClientSize() {
    if (clientSize_.width() >= 0) {
        client_->setFixedWidth(clientSize_.width());
    }
    if (clientSize_.height() >= 0) {
        client_->setFixedHeight(clientSize_.height());
    }
    // The controls placed by Align follow the client area they fill.
    for (QWidget* widget : client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (auto* control = dynamic_cast<TControl*>(widget)) {
            control->ApplyAlign();
        }
    }
    FitWindowToClient();
}

void TForm::FitWindowToClient() {
    layout_->activate();
    setFixedSize(layout_->totalSizeHint());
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

void TForm::DoCreate() {
    OnCreate();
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
        borderStyle_ = static_cast<TBorderStyle>(AsEnum(property, {"bsSingle", "bsDialog"}));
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
    } else if (key == "Left" || key == "Top") {
        // Where the designer left the window; a centred window is placed when first shown.
        AsInt(property);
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
    FitWindowToClient();
    // Only Show and ShowModal show a form's window, whatever its file says.
    setVisible(false);
}

void TForm::ApplyWindowFrame() {
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (borderStyle_ == bsDialog) {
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

void TForm::Show() {
    if (!shownBefore_) {
        if (TForm* main = Application ? Application->MainForm() : nullptr; main && main != this) {
            velmo_platform::SetTransientOwner(this, main);
        }
        if (centred_) {
            velmo_platform::CentreOnScreen(this);
        }
    }
    shownBefore_ = true;
    setVisible(true);
    raise();
    activateWindow();
}

TModalResult TForm::ShowModal() {
    const ActivationReturn activation;
    setWindowModality(Qt::ApplicationModal);
    modalResult_ = mrNone;
    QEventLoop loop;
    modalLoop_ = &loop;
    Show();
    if (modalResult_ == mrNone) {
        loop.exec(QEventLoop::DialogExec);
    }
    modalLoop_ = nullptr;
    setVisible(false);
    setWindowModality(Qt::NonModal);
    activation.Restore(this);
    return modalResult_;
}

void TForm::SetModalResult(TModalResult result) {
    modalResult_ = result;
    if (modalLoop_ && result != mrNone) {
        modalLoop_->exit();
    }
}

void TForm::Paint() {
    if (inPaint_) {
        return;
    }
    inPaint_ = true;
    OnPaint();
    inPaint_ = false;
}

void TForm::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        OnShow();
    }
    QWidget::showEvent(event);
}

void TForm::closeEvent(QCloseEvent* event) {
    if (modalLoop_) {
        SetModalResult(mrCancel);
        event->ignore();
        return;
    }
    OnClose();
    if (Application && Application->MainForm() == this) {
        Application->Terminate();
    }
    event->accept();
}

void TForm::keyPressEvent(QKeyEvent* event) {
    event->ignore();
    OnKeyDown(event);
    if (!event->isAccepted()) {
        QWidget::keyPressEvent(event);
    }
}

bool TForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && ActiveForm != this) {
        ActiveForm = this;
        OnActivate();
    }
    return QWidget::event(event);
}
