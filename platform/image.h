// SPDX-License-Identifier: MIT
// A picture on a form that the program draws on through its canvas.
#pragma once

#include "platform/control.h"
#include "platform/graphics.h"

#include <memory>
#include <string>

namespace velmo_platform {
class PictureWidget;
}

class TImage : public TControl {
public:
    explicit TImage(TComponent* Owner);
    ~TImage() override;

    // Draws into the picture the window shows; what it touches is repainted on screen.
    TCanvas* Canvas();
    // The size of the picture from the form resource, decoded now if it was not yet; 0 x 0
    // without one.
    int PictureWidth();
    int PictureHeight();
    TMouseEvent OnMouseDown;
    bool AutoSize = false;

    bool SetProperty(const TFormProperty& property, const THandlerTable& handlers) override;

protected:
    QWidget* CreateWidget() override;
    void WidgetCreated() override;

private:
    void LoadPicture(const std::string& resourceName);

    std::string resourceName_;
    velmo_platform::PictureWidget* picture_ = nullptr;
    std::unique_ptr<TCanvas> canvas_;
};
