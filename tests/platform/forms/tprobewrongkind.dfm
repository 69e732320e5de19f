object Probe: TProbeWrongKind
  Caption = 'Probe'
  object Button1: TButton
    Left = 'eight'
  end
end
