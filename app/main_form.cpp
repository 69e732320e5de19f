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
    Field("MainMenu", MainMenu);
    Field("N1", N1);
    Field("N2", N2);
    Field("NewGame", NewGame);
    Field("ExitGame", ExitGame);
    Field("HelpGame", HelpGame);
    Field("AboutGame", AboutGame);
    Field("Image", Image);
    Field("N3", N3);
    Field("pole3", pole3);
    Field("pole4", pole4);
    Field("pole5", pole5);
    Field("pole6", pole6);
    Field("Label1", Label1);
    Field("Label2", Label2);
    Handler("FormActivate", &TMainForm::FormActivate);
    Handler("ExitGameClick", &TMainForm::ExitGameClick);
    Handler("HelpGameClick", &TMainForm::HelpGameClick);
    Handler("AboutGameClick", &TMainForm::AboutGameClick);
    Handler("FormClose", &TMainForm::FormClose);
    Handler("FormCreate", &TMainForm::FormCreate);
    Handler("FormPaint", &TMainForm::FormPaint);
    Handler("FormShow", &TMainForm::FormShow);
    Handler("ImageMouseDown", &TMainForm::ImageMouseDown);
    Handler("NewGameClick", &TMainForm::NewGameClick);
    Handler("pole3Click", &TMainForm::pole3Click);
    Handler("pole4Click", &TMainForm::pole4Click);
    Handler("pole5Click", &TMainForm::pole5Click);
    Handler("pole6Click", &TMainForm::pole6Click);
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
