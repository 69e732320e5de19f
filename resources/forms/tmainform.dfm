object MainForm: TMainForm
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu, biMinimize]
  BorderStyle = bsSingle
  Caption = 'Пятнашки на торе'
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Menu = MainMenu
  Position = poScreenCenter
  OnActivate = FormActivate
  OnClose = FormClose
  OnCreate = FormCreate
  OnKeyDown = FormKeyDown
  OnPaint = FormPaint
  OnShow = FormShow
  object Image: TImage
    Left = 0
    Top = 0
    Align = alClient
    Picture.ResourceName = 'BACKGROUND'
    OnMouseDown = ImageMouseDown
  end
  object Label1: TLabel
    Left = 151
    Top = 352
    Width = 115
    Height = 16
    Caption = 'F2 - Новая игра'
    Color = clWhite
    Font.Charset = RUSSIAN_CHARSET
    Font.Color = clBlack
    Font.Height = -13
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
  end
  object Label2: TLabel
    Left = 83
    Top = 368
    Width = 253
    Height = 16
    Caption = 'F5-F8 - Изменение размеров поля'
    Color = clWhite
    Font.Charset = RUSSIAN_CHARSET
    Font.Color = clBlack
    Font.Height = -13
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
  end
  object MainMenu: TMainMenu
    object N1: TMenuItem
      Caption = 'Файл'
      object NewGame: TMenuItem
        Caption = 'Новая игра'
        ShortCut = 113
        OnClick = NewGameClick
      end
      object ExitGame: TMenuItem
        Caption = 'Выход'
        OnClick = ExitGameClick
      end
    end
    object N3: TMenuItem
      Caption = 'Поле'
      object pole3: TMenuItem
        Caption = '3*3'
        ShortCut = 116
        OnClick = pole3Click
      end
      object pole4: TMenuItem
        Caption = '4*4'
        ShortCut = 117
        OnClick = pole4Click
      end
      object pole5: TMenuItem
        Caption = '5*5'
        ShortCut = 118
        OnClick = pole5Click
      end
      object pole6: TMenuItem
        Caption = '6*6'
        ShortCut = 119
        OnClick = pole6Click
      end
    end
    object N2: TMenuItem
      Caption = 'Помощь'
      object HelpGame: TMenuItem
        Caption = 'Помощь'
        ShortCut = 112
        OnClick = HelpGameClick
      end
      object AboutGame: TMenuItem
        Caption = 'О программе'
        OnClick = AboutGameClick
      end
    end
  end
end
