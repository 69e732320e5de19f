// SPDX-License-Identifier: MIT
// The main window: the picture with the board, the two hints and the menu.
#pragma once

#include "platform/form.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/menu.h"

class TMainForm : public TForm {
    Q_OBJECT

public:
    // These pointers are null after construction and are filled through the table below when the
    // form resource is read, so the constructor must not use them.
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

    // The form's one table: every component that its form resource names.
    TMainForm() : TForm("TMainForm") {
        Bind("MainMenu", MainMenu);
        Bind("N1", N1);
        Bind("N2", N2);
        Bind("NewGame", NewGame);
        Bind("ExitGame", ExitGame);
        Bind("HelpGame", HelpGame);
        Bind("AboutGame", AboutGame);
        Bind("Image", Image);
        Bind("N3", N3);
        Bind("pole3", pole3);
        Bind("pole4", pole4);
        Bind("pole5", pole5);
        Bind("pole6", pole6);
        Bind("Label1", Label1);
        Bind("Label2", Label2);
    }

    // The handlers that the form resource names.
public slots:
    void FormActivate();
    void ExitGameClick();
    void HelpGameClick();
    void AboutGameClick();
    void FormClose();
    void FormCreate();
    void FormPaint();
    void FormShow();
    void FormKeyDown(QKeyEvent* event);
    void ImageMouseDown(QMouseEvent* event);
    void NewGameClick();
    void pole3Click() { ShowOrderedBoard(3); }
    void pole4Click() { ShowOrderedBoard(4); }
    void pole5Click() { ShowOrderedBoard(5); }
    void pole6Click() { ShowOrderedBoard(6); }

private:
    void HideHints();
    // False when a game is in progress and the player chose to keep it.
    bool MayDropGame();
    // When the player keeps the game, only the hints have changed; the board, its cursor and
    // GameActive stay as they were.
    void ShowOrderedBoard(int size);
};

// Null until CreateWindows has passed it to CreateForm.
extern TMainForm* MainForm;
