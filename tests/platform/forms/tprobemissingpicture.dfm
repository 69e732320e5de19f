object Probe: TProbeMissingPicture
  Caption = 'Probe'
  object Button1: TButton
    Left = 8
  end
  object Image1: TImage
    Picture.ResourceName = 'NoSuchPicture'
  end
end
