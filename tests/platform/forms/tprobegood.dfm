object Probe: TProbeGood
  Caption = 'Probe'
  ClientWidth = 120
  OnCreate = Created
  object Button1: TButton
    Left = 8
    Top = 8
    OnClick = Created
  end
end
