// SPDX-License-Identifier: MIT
// The main window: the picture with the board, the two hints and the menu.
#pragma once

#include "platform/form.h"

class TImage;
class TLabel;
class TMainMenu;
class TMenuItem;

class TMainForm : public TForm {
public:
    TMainMenu* MainMenu = nullptr;
    TMenuItem* N1 = nullptr;
    TMenuItem* N2 = nullptr;
    TMenuItem* NewGame = nullptr;
    TMenuItem* ExitGame = nullptr;
    TMenuItem* HelpGame = nullptr;
    TMenuItem* AboutGame = nullptr;
    TImage* Image = nullptr;
    TMenuItem* N3 = nullptr;
    TMenuItem* pole3 = nullptr;
    TMenuItem* pole4 = nullptr;
    TMenuItem* pole5 = nullptr;
    TMenuItem* pole6 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;

    explicit TMainForm(TComponent* Owner);

    void FormActivate(TObject* Sender);
    void ExitGameClick(TObject* Sender);
    void HelpGameClick(TObject* Sender);
    void AboutGameClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormCreate(TObject* Sender);
    void FormPaint(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormKeyDown(TObject* Sender, TKey& Key, TShiftState Shift);
    void ImageMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void NewGameClick(TObject* Sender);
    void pole3Click(TObject* Sender);
    void pole4Click(TObject* Sender);
    void pole5Click(TObject* Sender);
    void pole6Click(TObject* Sender);

private:
    void HideHints();
    // False when a game is in progress and the player chose to keep it.
    bool MayDropGame();
    void ShowOrderedBoard(int size);
};

extern TMainForm* MainForm;
