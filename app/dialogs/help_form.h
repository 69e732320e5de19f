// SPDX-License-Identifier: MIT
// The Help window with the rules of the game.
#pragma once

#include "platform/form.h"

class TButton;
class TMemo;

class THelpForm : public TForm {
public:
    TButton* OK = nullptr;
    TMemo* Memo = nullptr;

    THelpForm();
};

extern THelpForm* HelpForm;
