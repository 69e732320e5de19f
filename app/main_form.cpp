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
#include "view/board_controls.h"
#include "view/board_view.h"
#include "view/sprites.h"

#include <cmath>
#include <cstdint>

// Sets up the board when the window is created, redraws it on show, activation and paint, and
// passes keys and mouse presses to the view's controls. The menu commands change the shared board
// first and draw it afterwards, and GameActive tells them whether a game would be lost.
TMainForm* MainForm = nullptr;

// The client area is the background picture's size, which tools/artgen makes to hold a board
// of MaxBoardSize with its arrows: 420 x 420.
void TMainForm::FormCreate() {
    if (ClientHeight() != Image->Picture().height()) {
        SetClientHeight(Image->Picture().height());
    }
    if (ClientWidth() != Image->Picture().width()) {
        SetClientWidth(Image->Picture().width());
    }
    AttachBoardView(*this, *Image);
    LoadSprites();
    ResetBoard(4);
    GameActive = 0;
}

void TMainForm::FormShow() {
    DrawBoard();
}

void TMainForm::FormActivate() {
    DrawBoard();
}

void TMainForm::FormPaint() {
    DrawBoard();
}

void TMainForm::FormClose() {
    ReleaseSprites();
}

void TMainForm::FormKeyDown(QKeyEvent* event) {
    if (PressBoardKey(event->key(), event->modifiers())) {
        event->accept();
    }
}

// Any button. The point's pixel is the one it falls in, also between pixels on a scaled screen.
void TMainForm::ImageMouseDown(QMouseEvent* event) {
    HideBoardCursor();
    PressBoard(static_cast<std::int32_t>(std::floor(event->position().x())),
               static_cast<std::int32_t>(std::floor(event->position().y())));
}

void TMainForm::HideHints() {
    Label1->setVisible(false);
    Label2->setVisible(false);
}

bool TMainForm::MayDropGame() {
    // With GameActive at 0 the || stops at its left side and no box appears. Any answer but IDNO
    // gives the game up.
    return GameActive != 1 ||
           Application->MessageBox("Вы действительно хотите прервать текущую игру?", "Velmo",
                                   MB_YESNO) != IDNO;
}

void TMainForm::NewGameClick() {
    HideHints();
    if (!MayDropGame()) {
        return;
    }
    SeedGenerator();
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

void TMainForm::ExitGameClick() {
    Application->Terminate();
}

void TMainForm::HelpGameClick() {
    HelpForm->ShowModal();
}

void TMainForm::AboutGameClick() {
    AboutForm->ShowModal();
}
