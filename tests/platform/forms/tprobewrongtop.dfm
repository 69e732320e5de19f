object Probe: TProbeSomethingElse
  Caption = 'Probe'
  object Button1: TButton
    Left = 8
  end
end
