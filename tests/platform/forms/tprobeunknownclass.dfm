object Probe: TProbeUnknownClass
  Caption = 'Probe'
  object Button1: TButton
    Left = 8
  end
  object Slider1: TTrackBar
    Left = 8
  end
end
