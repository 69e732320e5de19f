object Probe: TProbeWrongHandler
  Caption = 'Probe'
  object Button1: TButton
    Left = 8
    OnClick = Pressed
  end
end
