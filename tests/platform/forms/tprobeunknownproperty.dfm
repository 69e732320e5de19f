object Probe: TProbeUnknownProperty
  Caption = 'Probe'
  object Button1: TButton
    Left = 8
    Flavour = 3
  end
end
