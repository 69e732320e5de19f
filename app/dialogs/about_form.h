// SPDX-License-Identifier: MIT
// The About window: the program's name, version and what it is.
#pragma once

#include "platform/form.h"

class TButton;
class TImage;
class TLabel;
class TPanel;

class TAboutForm : public TForm {
public:
    TPanel* Panel1 = nullptr;
    TButton* Button1 = nullptr;
    TImage* Image1 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label7 = nullptr;
    TLabel* Label8 = nullptr;
    TLabel* Label9 = nullptr;
    TLabel* Label10 = nullptr;
    TLabel* Label11 = nullptr;
    TLabel* Label12 = nullptr;
    TLabel* Label13 = nullptr;
    TLabel* Label14 = nullptr;

    explicit TAboutForm(TComponent* Owner);
};

extern TAboutForm* AboutForm;
