object Probe: TProbeMissingField
  Caption = 'Probe'
  object Button2: TButton
    Left = 8
  end
end
