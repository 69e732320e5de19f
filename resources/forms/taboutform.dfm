object AboutForm: TAboutForm
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = 'О программе'
  ClientHeight = 233
  ClientWidth = 487
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poScreenCenter
  object Label1: TLabel
    Left = 344
    Top = 8
    Caption = 'Velmo'
    Font.Charset = RUSSIAN_CHARSET
    Font.Color = clBlack
    Font.Height = -19
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold, fsUnderline]
  end
  object Label2: TLabel
    Left = 324
    Top = 32
    Caption = '(пятнашки на торе)'
  end
  object Label3: TLabel
    Left = 264
    Top = 56
    Caption = 'Автор'
    Font.Charset = RUSSIAN_CHARSET
    Font.Color = clBlack
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold, fsUnderline]
  end
  object Label4: TLabel
    Left = 352
    Top = 56
    Caption = 'Команда Velmo'
  end
  object Label5: TLabel
    Left = 352
    Top = 72
    Caption = 'декабрь 2026 года'
  end
  object Label6: TLabel
    Left = 264
    Top = 88
    Caption = 'Версия'
    Font.Charset = RUSSIAN_CHARSET
    Font.Color = clBlack
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold, fsUnderline]
  end
  object Label7: TLabel
    Left = 352
    Top = 88
    Caption = 'Velmo 1.0'
  end
  object Label13: TLabel
    Left = 264
    Top = 104
    Caption = 'Статус'
    Font.Charset = RUSSIAN_CHARSET
    Font.Color = clBlack
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold, fsUnderline]
  end
  object Label14: TLabel
    Left = 352
    Top = 104
    Caption = 'Свободная (MIT)'
  end
  object Label9: TLabel
    Left = 264
    Top = 120
    Caption = 'Описание'
    Font.Charset = RUSSIAN_CHARSET
    Font.Color = clBlack
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold, fsUnderline]
  end
  object Label10: TLabel
    Left = 352
    Top = 120
    Caption = 'Головоломка "пятнашки"'
  end
  object Label11: TLabel
    Left = 264
    Top = 136
    Caption = 'на 9, 16, 25 и 36 фишек, с возможностью'
  end
  object Label12: TLabel
    Left = 264
    Top = 152
    Caption = 'сдвига рядов и столбцов, поле игры - тор.'
  end
  object Label8: TLabel
    Left = 304
    Top = 176
    Caption = 'Написана на C++ с Qt 6 для Linux'
  end
  object Panel1: TPanel
    Left = 8
    Top = 8
    Width = 249
    Height = 217
    BevelOuter = bvRaised
    BevelWidth = 1
    Caption = ''
    TabOrder = 0
    object Image1: TImage
      Left = 6
      Top = 8
      Width = 236
      Height = 200
      AutoSize = True
      Picture.ResourceName = 'ABOUT'
    end
  end
  object Button1: TButton
    Left = 264
    Top = 200
    Width = 217
    Height = 25
    Caption = 'OK'
    ModalResult = 1
    TabOrder = 1
  end
end
