// SPDX-License-Identifier: MIT
// The About window: everything it shows comes from its form resource.
#include "app/dialogs/about_form.h"

#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/panel.h"

TAboutForm* AboutForm = nullptr;

TAboutForm::TAboutForm(TComponent* Owner) : TForm(Owner, "TAboutForm") {
    BindComponent("Panel1", Panel1);
    BindComponent("Button1", Button1);
    BindComponent("Image1", Image1);
    BindComponent("Label1", Label1);
    BindComponent("Label2", Label2);
    BindComponent("Label3", Label3);
    BindComponent("Label4", Label4);
    BindComponent("Label5", Label5);
    BindComponent("Label6", Label6);
    BindComponent("Label7", Label7);
    BindComponent("Label8", Label8);
    BindComponent("Label9", Label9);
    BindComponent("Label10", Label10);
    BindComponent("Label11", Label11);
    BindComponent("Label12", Label12);
    BindComponent("Label13", Label13);
    BindComponent("Label14", Label14);
}
