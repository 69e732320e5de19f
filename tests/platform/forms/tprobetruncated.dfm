object Probe: TProbeTruncated
  Caption = 'Probe'
  object Button1: TButton
    Left = 8
