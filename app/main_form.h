// SPDX-License-Identifier: MIT
// The main window: the picture with the board, the two hints and the menu.
#pragma once

#include "platform/form.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/menu.h"

// Ties the main window's form resource to the game: the constructor registers names for the
// components and handlers, and reading the resource then builds the components. Events and menu
// commands arrive at the public handlers, which share the private helpers for hiding the hints,
// asking about a running game and showing an ordered board. FormCreate has to run before the
// handlers that draw, because it attaches the view and loads the sprites.
class TMainForm : public TForm {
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

    // The form's one table: every component and handler that its form resource names.
    explicit TMainForm(TComponent* Owner) : TForm(Owner, "TMainForm") {
        // The strings are matched against the resource at run time, so the compiler does not
        // notice when a renamed member and its resource entry drift apart.
        Bind<TMainForm>({
            {"MainMenu", &TMainForm::MainMenu},
            {"N1", &TMainForm::N1},
            {"N2", &TMainForm::N2},
            {"NewGame", &TMainForm::NewGame},
            {"ExitGame", &TMainForm::ExitGame},
            {"HelpGame", &TMainForm::HelpGame},
            {"AboutGame", &TMainForm::AboutGame},
            {"Image", &TMainForm::Image},
            {"N3", &TMainForm::N3},
            {"pole3", &TMainForm::pole3},
            {"pole4", &TMainForm::pole4},
            {"pole5", &TMainForm::pole5},
            {"pole6", &TMainForm::pole6},
            {"Label1", &TMainForm::Label1},
            {"Label2", &TMainForm::Label2},
            {"FormActivate", &TMainForm::FormActivate},
            {"ExitGameClick", &TMainForm::ExitGameClick},
            {"HelpGameClick", &TMainForm::HelpGameClick},
            {"AboutGameClick", &TMainForm::AboutGameClick},
            {"FormClose", &TMainForm::FormClose},
            {"FormCreate", &TMainForm::FormCreate},
            {"FormPaint", &TMainForm::FormPaint},
            {"FormShow", &TMainForm::FormShow},
            {"FormKeyDown", &TMainForm::FormKeyDown},
            {"ImageMouseDown", &TMainForm::ImageMouseDown},
            {"NewGameClick", &TMainForm::NewGameClick},
            {"pole3Click", &TMainForm::pole3Click},
            {"pole4Click", &TMainForm::pole4Click},
            {"pole5Click", &TMainForm::pole5Click},
            {"pole6Click", &TMainForm::pole6Click},
        });
    }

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
    // The four size commands differ only in the number passed on: pole5Click, for one, shows an
    // ordered 5 x 5 board. A size above MaxBoardSize would not fit the background picture.
    void pole3Click(TObject*) { ShowOrderedBoard(3); }
    void pole4Click(TObject*) { ShowOrderedBoard(4); }
    void pole5Click(TObject*) { ShowOrderedBoard(5); }
    void pole6Click(TObject*) { ShowOrderedBoard(6); }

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
