// SPDX-License-Identifier: MIT
// The Qt window behind a form: its menu bar on top, the client area below, and its events.
#pragma once

#include <QWidget>

class QVBoxLayout;
class TForm;

namespace velmo_platform {

class ClientArea : public QWidget {
public:
    ClientArea(TForm& form, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TForm& form_;
};

class FormWindow : public QWidget {
public:
    explicit FormWindow(TForm& form);

    ClientArea* Client() const { return client_; }
    void SetMenuBar(QWidget* menuBar);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    TForm& form_;
    QVBoxLayout* layout_;
    ClientArea* client_;
};

} // namespace velmo_platform
