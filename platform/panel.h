// SPDX-License-Identifier: MIT
// A raised panel that holds other controls and takes no focus.
#pragma once

#include "platform/control.h"

#include <QFrame>

class TPanel : public QFrame, public TControl {
public:
    explicit TPanel(QWidget* parent);
    bool SetProperty(const TFormProperty& property, QObject& form) override;
};
