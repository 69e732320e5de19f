// SPDX-License-Identifier: MIT
// The About window, built from its form resource.
#include "app/dialogs/about_form.h"

TAboutForm* AboutForm = nullptr;

TAboutForm::TAboutForm() : TForm("TAboutForm") {}
