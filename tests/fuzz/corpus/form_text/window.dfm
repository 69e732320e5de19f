object MainForm: TMainForm
  Left = 192
  Top = -11
  Color = $00FF80
  Caption = 'Пятнашки на торе'
  Font.Name = 'MS Sans Serif'
  Font.Style = [fsBold, fsUnderline]
  BorderIcons = []
  Position = poScreenCenter
  OnCreate = FormCreate
  object Label1: TLabel
    Caption = 'F2 - Новая игра'
  end
end
