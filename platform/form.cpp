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
    : TControl(Owner), className_(std::move(className)) {
    SetVisible(false);
}

TForm::~TForm() {
    // A dangling pointer here could match a later form made at the same address, and
    // HandleActivate would then skip that form's first OnActivate.
    if (ActiveForm == this) {
        ActiveForm = nullptr;
    }
    // The components' widgets live inside the window, so they go first.
    DestroyComponents();
}

// Widget() is called for its effect: by the time it returns, CreateWidget has set window_. Asking
// for the client size or the container widget can therefore create the whole form's widgets,
// although the call is const.
FormWindow& TForm::Window() const {
    Widget();
    return *window_;
}

int TForm::ClientWidth() const {
    return Window().Client()->width();
}
int TForm::ClientHeight() const {
    return Window().Client()->height();
}

// Before the window exists the width is only stored, and CreateWidget applies it later; afterwards
// it takes effect at once. A negative width is stored but ignored by ApplyClientSize.
void TForm::SetClientWidth(int width) {
    clientSize_.setWidth(width);
    if (window_) {
        ApplyClientSize();
    }
}

void TForm::SetClientHeight(int height) {
    clientSize_.setHeight(height);
    if (window_) {
        ApplyClientSize();
    }
}

// Needs window_ to be set. The two sizes are independent: a resource that gives only ClientWidth =
// 300 leaves clientSize_ at {300, -1}, so the width is fixed and the height stays with the layout.
void TForm::ApplyClientSize() {
    if (clientSize_.width() >= 0) {
        window_->Client()->setFixedWidth(clientSize_.width());
    }
    if (clientSize_.height() >= 0) {
        window_->Client()->setFixedHeight(clientSize_.height());
    }
    // The controls placed by Align follow the client area they fill.
    for (int i = 0; i < ComponentCount(); ++i) {
        // Only direct children that already have a widget are realigned; controls nested in
        // another container have a different parent_ and are passed over.
        auto* control = dynamic_cast<TControl*>(Components(i));
        if (control && control->widget_ && control->parent_ == this) {
            control->ApplyAlign();
        }
    }
    FitWindowToClient();
}

std::string TForm::Caption() const {
    return caption_;
}

// The layout is activated first so that its size hint takes in the client size just set and not an
// earlier one. The fixed size also keeps the player from resizing the window.
void TForm::FitWindowToClient() {
    window_->layout()->activate();
    window_->setFixedSize(window_->layout()->totalSizeHint());
}

void TForm::ReadFormResource() {
    const std::string file = ResourceFileName("forms", className_);
    const QByteArray bytes = LoadResource("forms", className_);
    const TFormObject root = ParseFormText(file, std::string_view(bytes.data(), bytes.size()));
    BuildForm(*this, handlers_, className_, file, root);
    // A component that is missing or of another class makes bind return false, because its
    // dynamic_cast gives null. Reading then fails here and not at the field's first use. The error
    // names the form's own line, since a missing component has none.
    for (const auto& [name, bind] : fields_) {
        if (!bind(FindComponent(name))) {
            throw FormReadError(file, root.line,
                                "в форме нет компонента " + name + " нужного класса");
        }
    }
    // A form is read once; its events hold their handlers now, its fields their components.
    fields_.clear();
    handlers_ = THandlerTable();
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
    } else if (key == "ClientWidth") {
        SetClientWidth(AsInt(property));
    } else if (key == "ClientHeight") {
        SetClientHeight(AsInt(property));
    } else if (key == "BorderStyle") {
        // The index AsEnum returns is cast straight to TBorderStyle, so the names must stand in
        // the enum's order.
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
        color_ = AsColor(property);
    } else if (key == "Menu") {
        // Only the name is kept: the form's properties are applied before its components are
        // built, so the menu does not exist yet. Loaded looks it up.
        menuName_ = AsIdentifier(property);
    } else if (key == "OnCreate") {
        OnCreate = handlers.NotifyHandler(property);
    } else if (key == "OnShow") {
        OnShow = handlers.NotifyHandler(property);
    } else if (key == "OnActivate") {
        OnActivate = handlers.NotifyHandler(property);
    } else if (key == "OnPaint") {
        OnPaint = handlers.NotifyHandler(property);
    } else if (key == "OnKeyDown") {
        OnKeyDown = handlers.KeyHandler(property);
    } else if (key == "OnClose") {
        OnClose = handlers.CloseHandler(property);
    } else if (key == "Left" || key == "Top") {
        // Where the designer left the window; a centred window is placed when first shown.
        AsInt(property);
    } else {
        // What the form does not know goes to TControl; a false from there makes the builder
        // report the property as unknown.
        return TControl::SetProperty(property, handlers);
    }
    return true;
}

// Only controls are given a parent. Other components are accepted as they are, since the form
// already owns them from their construction.
bool TForm::InsertChild(TComponent* child) {
    return dynamic_cast<TControl*>(child) ? TControl::InsertChild(child) : true;
}

QWidget* TForm::ContainerWidget() const {
    return Window().Client();
}

void TForm::Loaded() {
    if (!menuName_.empty()) {
        menu_ = dynamic_cast<TMainMenu*>(FindComponent(menuName_));
        if (!menu_) {
            throw FormValueError("нет меню " + menuName_);
        }
    }
}

void TForm::CreateWidgets() {
    // Read before MakeWidget, which sets window_. A later call finds the window made, and then
    // makes and finishes only the controls that still lack a widget.
    const bool newWindow = !window_;
    if (newWindow) {
        MakeWidget();
    }
    std::vector<TControl*> made;
    for (int i = 0; i < ComponentCount(); ++i) {
        auto* control = dynamic_cast<TControl*>(Components(i));
        if (control && !control->widget_) {
            control->MakeWidget();
            made.push_back(control);
        }
    }
    // In the order of the form resource, parents before what they hold; every widget is made
    // before any is finished, and the window last, around its finished client area.
    for (TControl* control : made) {
        control->WidgetCreated();
    }
    if (newWindow) {
        WidgetCreated();
    }
}

QWidget* TForm::CreateWidget() {
    window_ = new FormWindow(*this);
    window_->setWindowTitle(QString::fromStdString(caption_));
    if (color_) {
        SetBackgroundColor(*window_->Client(), *color_);
    }
    // Must follow the assignment of window_, which ApplyClientSize uses without a check.
    ApplyClientSize();
    return window_;
}

void TForm::WidgetCreated() {
    FontChanged();
    if (menu_) {
        window_->SetMenuBar(menu_->MenuBar());
        for (QAction* action : menu_->AllActions()) {
            // Qt finds an action's shortcut through the widgets the action is added to, so this
            // lets the menu's shortcuts work from anywhere in the window.
            window_->addAction(action);
        }
    }
    ApplyWindowFrame();
    // CreateWidget fitted the window before it had its menu bar and its controls, so it is
    // measured again.
    FitWindowToClient();
    // Only Show and ShowModal show a form's window, whatever its resource says.
    window_->setVisible(false);
}

// CustomizeWindowHint turns off the default title bar buttons, so each wanted one is named. A
// bsDialog form gets no minimise button even when BorderIcons lists biMinimize.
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
    }
    velmo_platform::SetWindowFrame(window_, flags);
}

void TForm::Show() {
    FormWindow& window = Window();
    // Owner and position are set on the first showing only, so a form shown again stays where the
    // player moved it. The main window is left out because it cannot be its own owner.
    if (!shownBefore_) {
        if (QWidget* main = velmo_platform::MainWindow(); main && main != &window) {
            velmo_platform::SetTransientOwner(&window, main);
        }
        if (centred_) {
            velmo_platform::CentreOnScreen(&window);
        }
    }
    shownBefore_ = true;
    SetVisible(true);
    window.raise();
    window.activateWindow();
}

// Showing goes through Show, so a modal form is placed like any other. The loop ends when
// SetModalResult is called, by the form's code or by HandleCloseRequest.
TModalResult TForm::ShowModal() {
    return modal_.Run(
        &Window(), [this] { Show(); }, [this] { SetVisible(false); });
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
    // Set before the handler runs, so a repeated activation during OnActivate returns at once.
    // Going from form A to B and back to A runs A's OnActivate again, as B was active in between.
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
    // Relies on Dispatch keeping the handler's exceptions in: if one escaped, inPaint_ would stay
    // true and OnPaint would never run again.
    inPaint_ = false;
}

bool TForm::HandleKeyDown(TKey key, TShiftState shift) {
    if (!OnKeyDown) {
        return false;
    }
    // The handler receives this method's own copy of the key by reference and swallows the key by
    // setting it to 0.
    Dispatch([this, &key, shift] { OnKeyDown(this, key, shift); });
    return key == 0;
}

bool TForm::HandleCloseRequest() {
    // A modal form is not closed directly: the request becomes mrCancel, the loop hides the
    // window, and OnClose does not run.
    if (modal_.Running()) {
        SetModalResult(mrCancel);
        return false;
    }
    // A form without OnClose closes, as the action starts at caHide; only caNone refuses.
    TCloseAction action = caHide;
    Dispatch([this, &action] {
        if (OnClose) {
            OnClose(this, action);
        }
    });
    if (action == caNone) {
        return false;
    }
    // Comes after the caNone test, so a refused close does not report the main window as closed.
    if (velmo_platform::MainWindow() == window_) {
        velmo_platform::MainWindowClosed();
    }
    return true;
}
