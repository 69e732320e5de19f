// SPDX-License-Identifier: MIT
// The About window: everything it shows comes from its form resource.
#include "app/dialogs/about_form.h"

#include "platform/button.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/panel.h"

TAboutForm* AboutForm = nullptr;

TAboutForm::TAboutForm(TComponent* Owner) : TForm(Owner, "TAboutForm") {
    Field("Panel1", Panel1);
    Field("Button1", Button1);
    Field("Image1", Image1);
    Field("Label1", Label1);
    Field("Label2", Label2);
    Field("Label3", Label3);
    Field("Label4", Label4);
    Field("Label5", Label5);
    Field("Label6", Label6);
    Field("Label7", Label7);
    Field("Label8", Label8);
    Field("Label9", Label9);
    Field("Label10", Label10);
    Field("Label11", Label11);
    Field("Label12", Label12);
    Field("Label13", Label13);
    Field("Label14", Label14);
}
