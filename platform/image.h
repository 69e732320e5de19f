// SPDX-License-Identifier: MIT
// A picture on a form that the program draws on through its canvas.
#pragma once

#include "platform/control.h"
#include "platform/graphics.h"

#include <memory>

namespace velmo_platform {
class PictureWidget;
}

class TImage : public TControl {
public:
    explicit TImage(TComponent* Owner);
    ~TImage() override;

    // Draws into the picture the window shows; what it touches is repainted on screen.
    TCanvas* Canvas();
    TMouseEvent OnMouseDown;
    bool AutoSize = false;

    bool SetProperty(const TFormProperty& property, const THandlerTable& handlers) override;
    void Loaded() override;

private:
    void LoadPicture(const std::string& resourceName);

    velmo_platform::PictureWidget* picture_;
    std::unique_ptr<TCanvas> canvas_;
};
