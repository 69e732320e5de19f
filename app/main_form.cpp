// SPDX-License-Identifier: MIT
// The main window's life events and its menu commands.
#include "app/main_form.h"

#include "app/dialogs/about_form.h"
#include "app/dialogs/help_form.h"
#include "platform/application.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "puzzle/board.h"
#include "puzzle/deal.h"
#include "view/arrow_controls.h"
#include "view/board_view.h"
#include "view/sprites.h"

TMainForm* MainForm = nullptr;

TMainForm::TMainForm(TComponent* Owner) : TForm(Owner, "TMainForm") {
    BindComponent("MainMenu", MainMenu);
    BindComponent("N1", N1);
    BindComponent("N2", N2);
    BindComponent("NewGame", NewGame);
    BindComponent("ExitGame", ExitGame);
    BindComponent("HelpGame", HelpGame);
    BindComponent("AboutGame", AboutGame);
    BindComponent("Image", Image);
    BindComponent("N3", N3);
    BindComponent("pole3", pole3);
    BindComponent("pole4", pole4);
    BindComponent("pole5", pole5);
    BindComponent("pole6", pole6);
    BindComponent("Label1", Label1);
    BindComponent("Label2", Label2);
    RegisterHandler("FormActivate", &TMainForm::FormActivate);
    RegisterHandler("ExitGameClick", &TMainForm::ExitGameClick);
    RegisterHandler("HelpGameClick", &TMainForm::HelpGameClick);
    RegisterHandler("AboutGameClick", &TMainForm::AboutGameClick);
    RegisterHandler("FormClose", &TMainForm::FormClose);
    RegisterHandler("FormCreate", &TMainForm::FormCreate);
    RegisterHandler("FormPaint", &TMainForm::FormPaint);
    RegisterHandler("FormShow", &TMainForm::FormShow);
    RegisterHandler("ImageMouseDown", &TMainForm::ImageMouseDown);
    RegisterHandler("NewGameClick", &TMainForm::NewGameClick);
    RegisterHandler("pole3Click", &TMainForm::pole3Click);
    RegisterHandler("pole4Click", &TMainForm::pole4Click);
    RegisterHandler("pole5Click", &TMainForm::pole5Click);
    RegisterHandler("pole6Click", &TMainForm::pole6Click);
}

void TMainForm::FormCreate(TObject*) {
    if (ClientHeight() != MainClientSize) {
        SetClientHeight(MainClientSize);
    }
    if (ClientWidth() != MainClientSize) {
        SetClientWidth(MainClientSize);
    }
    AttachBoardView(*this, *Image);
    LoadSprites();
    ResetBoard(4);
    GameActive = 0;
}

void TMainForm::FormShow(TObject*) {
    DrawBoard();
}

void TMainForm::FormActivate(TObject*) {
    DrawBoard();
}

void TMainForm::FormPaint(TObject*) {
    DrawBoard();
}

void TMainForm::FormClose(TObject*, TCloseAction&) {
    ReleaseSprites();
}

void TMainForm::ImageMouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
    PressBoard(X, Y);
}

void TMainForm::HideHints() {
    Label1->SetVisible(false);
    Label2->SetVisible(false);
}

bool TMainForm::MayDropGame() {
    return GameActive != 1 ||
           Application->MessageBox("Вы действительно хотите прервать текущую игру?", "Velmo",
                                   MB_YESNO) != IDNO;
}

void TMainForm::NewGameClick(TObject*) {
    HideHints();
    if (!MayDropGame()) {
        return;
    }
    SeedGenerator();
    DealBoard();
    GameActive = 1;
    DrawBoard();
}

void TMainForm::ShowOrderedBoard(int size) {
    HideHints();
    if (!MayDropGame()) {
        return;
    }
    GameActive = 0;
    ResetBoard(size);
    DrawBoard();
}

void TMainForm::pole3Click(TObject*) {
    ShowOrderedBoard(3);
}
void TMainForm::pole4Click(TObject*) {
    ShowOrderedBoard(4);
}
void TMainForm::pole5Click(TObject*) {
    ShowOrderedBoard(5);
}
void TMainForm::pole6Click(TObject*) {
    ShowOrderedBoard(6);
}

void TMainForm::ExitGameClick(TObject*) {
    Application->Terminate();
}

void TMainForm::HelpGameClick(TObject*) {
    HelpForm->ShowModal();
}

void TMainForm::AboutGameClick(TObject*) {
    AboutForm->ShowModal();
}
