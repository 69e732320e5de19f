object Probe: TProbeWrongFace
  Caption = 'Probe'
  object Button1: TButton
    Left = 8
    Font.Name = 'Arial'
  end
end
