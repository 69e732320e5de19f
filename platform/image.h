// SPDX-License-Identifier: MIT
// A picture on a form that the program draws on through its canvas, repainting only what changed.
// It tells the window system's exposes apart from the repaints the canvas asks for: an expose
// runs the form's OnPaint first, which may draw; a repaint shows what was drawn, and what is
// drawn while the picture paints asks for nothing, since the paint under way shows it.
#pragma once

#include "platform/control.h"
#include "platform/graphics.h"

#include <QImage>
#include <QMouseEvent>

#include <memory>
#include <string>

class TPictureDescription;

class TImage : public QWidget, public TControl, public TCanvasChanges {
public:
    explicit TImage(QWidget* parent);
    ~TImage() override;

    // Draws into the picture the window shows; what it touches is repainted on screen.
    TCanvas* Canvas();
    // The picture shown and drawn into; the form file's is decoded the first time the picture is
    // shown or asked for, since a dialog may never be shown.
    QImage& Picture();
    // A left, right or middle press, or the second press of a double click.
    THandler OnMouseDown;
    bool AutoSize = false;
    // What assistive technologies are told the picture shows (DescribePicture); null while
    // it is only a picture.
    const TPictureDescription* DescribedAs = nullptr;

    bool SetProperty(const TFormProperty& property, QObject& form) override;
    void Changed(const QRect& rect) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Qt's mouseDoubleClickEvent hands the second press of a double click here too.
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    std::string pendingResource_; // the form file's picture, until it is decoded
    std::unique_ptr<TCanvas> canvas_;
    QRegion requested_; // asked of Qt, not yet painted
    bool painting_ = false;
};
