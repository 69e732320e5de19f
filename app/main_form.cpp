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
#include "view/keyboard_controls.h"
#include "view/sprites.h"

// Sets up the board when the window is created, redraws it on show, activation and paint, and
// passes keys and mouse presses to the view's controls. The menu commands change the shared board
// first and draw it afterwards, and GameActive tells them whether a game would be lost.
TMainForm* MainForm = nullptr;

// The client area is the background picture's size, which tools/artgen makes to hold a board
// of MaxBoardSize with its arrows: 420 x 420.
void TMainForm::FormCreate(TObject*) {
    if (ClientHeight() != Image->PictureHeight()) {
        SetClientHeight(Image->PictureHeight());
    }
    if (ClientWidth() != Image->PictureWidth()) {
        SetClientWidth(Image->PictureWidth());
    }
    AttachBoardView(*this, *Image);
    LoadSprites();
    // The window opens on an ordered 4 x 4 board with no game active, so the first menu command
    // asks nothing.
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

void TMainForm::FormKeyDown(TObject*, TKey& Key, TShiftState Shift) {
    // Key is a reference: the caller gets 0 back for a key the board used, and the unchanged value
    // for one it declined.
    if (PressBoardKey(Key, Shift)) {
        Key = 0;
    }
}

void TMainForm::ImageMouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
    HideBoardCursor();
    PressBoard(X, Y);
}

void TMainForm::HideHints() {
    Label1->SetVisible(false);
    Label2->SetVisible(false);
}

bool TMainForm::MayDropGame() {
    // With GameActive at 0 the || stops at its left side and no box appears. Any answer but IDNO
    // gives the game up.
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
    // No size is passed, so a new game keeps the size that ResetBoard last set.
    DealBoard();
    ResetBoardCursor();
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
    ResetBoardCursor();
    DrawBoard();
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
