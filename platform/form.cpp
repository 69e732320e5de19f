// SPDX-License-Identifier: MIT
// Forms: reading their resource, their window's frame and size, life events, modal showing.
#include "platform/form.h"

#include "platform/dispatch.h"
#include "platform/exception.h"
#include "platform/form_builder.h"
#include "platform/form_text.h"
#include "platform/form_values.h"
#include "platform/form_window.h"
#include "platform/icon.h"
#include "platform/main_window.h"
#include "platform/menu.h"
#include "platform/resources.h"
#include "platform/window_frame.h"

#include <QAction>
#include <QLayout>

using velmo_platform::FormWindow;

namespace {
// The program's active form: coming back from another program does not activate it anew.
TForm* ActiveForm = nullptr;
} // namespace

TForm::TForm(TComponent* Owner, std::string className)
    : TControl(Owner, new FormWindow(*this)), className_(std::move(className)),
      window_(static_cast<FormWindow*>(Widget())) {
    SetVisible(false);
}

TForm::~TForm() {
    if (ActiveForm == this) {
        ActiveForm = nullptr;
    }
    // The components' widgets live inside the window, so they go first.
    DestroyComponents();
}

int TForm::ClientWidth() const {
    return window_->Client()->width();
}
int TForm::ClientHeight() const {
    return window_->Client()->height();
}

void TForm::SetClientWidth(int width) {
    window_->Client()->setFixedWidth(width);
    FitWindowToClient();
}

void TForm::SetClientHeight(int height) {
    window_->Client()->setFixedHeight(height);
    FitWindowToClient();
}

std::string TForm::Caption() const {
    return caption_;
}

void TForm::FitWindowToClient() {
    window_->layout()->activate();
    const QSize size = window_->layout()->totalSizeHint();
    if (borderStyle_ == bsSingle || borderStyle_ == bsDialog) {
        window_->setFixedSize(size);
    } else {
        window_->resize(size);
    }
}

void TForm::ReadFormResource() {
    const std::string file = ResourceFileName("forms", className_);
    const QByteArray bytes = LoadResource("forms", className_);
    const TFormObject root = ParseFormText(file, std::string_view(bytes.data(), bytes.size()));
    BuildForm(*this, handlers_, className_, file, root);
    for (const auto& [name, bind] : fields_) {
        if (!bind(FindComponent(name))) {
            throw FormReadError(file, root.line,
                                "в форме нет компонента " + name + " нужного класса");
        }
    }
}

void TForm::DoCreate() {
    Dispatch([this] {
        if (OnCreate) {
            OnCreate(this);
        }
    });
}

bool TForm::SetProperty(const TFormProperty& property, const THandlerTable& handlers) {
    const std::string& key = property.name;
    if (key == "Caption") {
        caption_ = AsString(property);
        window_->setWindowTitle(QString::fromStdString(caption_));
    } else if (key == "ClientWidth") {
        SetClientWidth(AsInt(property));
    } else if (key == "ClientHeight") {
        SetClientHeight(AsInt(property));
    } else if (key == "BorderStyle") {
        borderStyle_ =
            static_cast<TBorderStyle>(AsEnum(property, {"bsSingle", "bsSizeable", "bsDialog"}));
    } else if (key == "BorderIcons") {
        const auto has = [&property](const char* icon) {
            return SetHas(property, {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"}, icon);
        };
        minimizeBox_ = has("biMinimize");
        maximizeBox_ = has("biMaximize");
    } else if (key == "Position") {
        position_ = static_cast<TPosition>(AsEnum(property, {"poDesigned", "poScreenCenter"}));
    } else if (key == "Color") {
        QPalette palette = window_->Client()->palette();
        palette.setColor(QPalette::Window, ToQColor(AsColor(property)));
        window_->Client()->setPalette(palette);
    } else if (key == "Menu") {
        menuName_ = AsIdentifier(property);
    } else if (key == "OnCreate") {
        OnCreate = handlers.NotifyHandler(property);
    } else if (key == "OnShow") {
        OnShow = handlers.NotifyHandler(property);
    } else if (key == "OnActivate") {
        OnActivate = handlers.NotifyHandler(property);
    } else if (key == "OnPaint") {
        OnPaint = handlers.NotifyHandler(property);
    } else if (key == "OnClose") {
        OnClose = handlers.CloseHandler(property);
    } else if (key == "Left" || key == "Top") {
        // Where the designer left the window; a centred window is placed when first shown.
        AsInt(property);
    } else {
        return TControl::SetProperty(property, handlers);
    }
    return true;
}

bool TForm::InsertChild(TComponent* child) {
    return dynamic_cast<TControl*>(child) ? TControl::InsertChild(child) : true;
}

QWidget* TForm::ContainerWidget() const {
    return window_->Client();
}

void TForm::Loaded() {
    FontChanged();
    if (!menuName_.empty()) {
        const auto* menu = dynamic_cast<TMainMenu*>(FindComponent(menuName_));
        if (!menu) {
            throw FormValueError("нет меню " + menuName_);
        }
        window_->SetMenuBar(menu->MenuBar());
        for (QAction* action : menu->AllActions()) {
            window_->addAction(action);
        }
    }
    ApplyWindowFrame();
    FitWindowToClient();
}

void TForm::ApplyWindowFrame() {
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (borderStyle_ == bsDialog) {
        flags |= Qt::Dialog;
        ShowNoIcon(*window_);
    } else {
        flags |= Qt::Window;
        if (minimizeBox_) {
            flags |= Qt::WindowMinimizeButtonHint;
        }
        if (maximizeBox_ && borderStyle_ == bsSizeable) {
            flags |= Qt::WindowMaximizeButtonHint;
        }
    }
    velmo_platform::SetWindowFrame(window_, flags);
}

void TForm::Show() {
    if (!shownBefore_) {
        if (QWidget* main = velmo_platform::MainWindow(); main && main != window_) {
            velmo_platform::SetTransientOwner(window_, main);
        }
        if (position_ == poScreenCenter) {
            velmo_platform::CentreOnScreen(window_);
        }
    }
    shownBefore_ = true;
    SetVisible(true);
    window_->raise();
    window_->activateWindow();
}

TModalResult TForm::ShowModal() {
    return modal_.Run(
        window_, [this] { Show(); }, [this] { SetVisible(false); });
}

void TForm::SetModalResult(TModalResult result) {
    modal_.End(result);
}

void TForm::HandleShow() {
    Dispatch([this] {
        if (OnShow) {
            OnShow(this);
        }
    });
}

void TForm::HandleActivate() {
    if (ActiveForm == this) {
        return;
    }
    ActiveForm = this;
    Dispatch([this] {
        if (OnActivate) {
            OnActivate(this);
        }
    });
}

void TForm::HandlePaint() {
    if (inPaint_ || !OnPaint) {
        return;
    }
    inPaint_ = true;
    Dispatch([this] { OnPaint(this); });
    inPaint_ = false;
}

bool TForm::HandleCloseRequest() {
    if (modal_.Running()) {
        SetModalResult(mrCancel);
        return false;
    }
    TCloseAction action = caHide;
    Dispatch([this, &action] {
        if (OnClose) {
            OnClose(this, action);
        }
    });
    if (action == caNone) {
        return false;
    }
    if (velmo_platform::MainWindow() == window_) {
        velmo_platform::MainWindowClosed();
    }
    return true;
}
