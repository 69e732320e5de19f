object HelpForm: THelpForm
  object Memo: TMemo
    Lines.Strings = (
      '      онлныэ'
      'It''s a line ' +
        'joined'
      #1055#1088'Х'#33
      '')
    Tags = ()
  end
end
