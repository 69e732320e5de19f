// SPDX-License-Identifier: MIT
// The Qt window behind a form: its menu bar on top, the client area below, and its events.
#pragma once

#include "platform/form_window_events.h"

#include <QWidget>

class QVBoxLayout;

namespace velmo_platform {

class ClientArea : public QWidget {
public:
    ClientArea(FormWindowEvents& form, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FormWindowEvents& form_;
};

class FormWindow : public QWidget {
public:
    explicit FormWindow(FormWindowEvents& form);

    ClientArea* Client() const { return client_; }
    void SetMenuBar(QWidget* menuBar);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    FormWindowEvents& form_;
    QVBoxLayout* layout_;
    ClientArea* client_;
};

} // namespace velmo_platform
