// SPDX-License-Identifier: MIT
// The Help window: everything it shows comes from its form resource.
#include "app/dialogs/help_form.h"

#include "platform/button.h"
#include "platform/memo.h"

THelpForm* HelpForm = nullptr;

THelpForm::THelpForm() : TForm("THelpForm") {
    Bind("OK", OK);
    Bind("Memo", Memo);
}
