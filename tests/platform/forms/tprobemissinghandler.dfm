object Probe: TProbeMissingHandler
  Caption = 'Probe'
  object Button1: TButton
    Left = 8
    OnClick = NobodyClick
  end
end
