// SPDX-License-Identifier: MIT
// A picture on a form that the program draws on through its canvas, repainting only what changed.
#pragma once

#include "platform/control.h"
#include "platform/graphics.h"
#include "platform/repaint_requests.h"

#include <QImage>
#include <QMouseEvent>

#include <memory>
#include <string>

class TImage : public QWidget, public TControl {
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

    bool SetProperty(const TFormProperty& property, QObject& form) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Press(QMouseEvent* event);

    QImage picture_;
    std::string pendingResource_; // the form file's picture, until it is decoded
    std::unique_ptr<TCanvas> canvas_;
    velmo_platform::RepaintRequests requests_{*this};
};
