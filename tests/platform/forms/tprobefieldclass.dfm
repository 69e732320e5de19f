object Probe: TProbeFieldClass
  Caption = 'Probe'
  object Button1: TLabel
    Left = 8
  end
end
