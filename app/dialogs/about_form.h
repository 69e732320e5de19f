// SPDX-License-Identifier: MIT
// The About window: the program's name, version and what it is.
#pragma once

#include "platform/form.h"

// Everything it shows comes from its form resource, and no code reads its components.
class TAboutForm : public TForm {
public:
    TAboutForm();
};

extern TAboutForm* AboutForm;
