// SPDX-License-Identifier: MIT
// A box of several lines of text, here read-only with a vertical scroll bar.
#pragma once

#include "platform/control.h"

#include <QScrollArea>

class QLabel;

// A word-wrapped label in a scroll area rather than Qt's text editor: the editor lays out a first,
// empty document as it is made, which at start maps a face that nothing else then shows and pages
// in Qt's rich-text layout, about 0.9 MiB for a window that may never open. A label lays out
// nothing until it is shown.
class TMemo : public QScrollArea, public TControl {
public:
    explicit TMemo(QWidget* parent);

    bool SetProperty(const TFormProperty& property, QObject& form) override;
    // The lines the form file stores.
    const QStringList& Lines() const { return lines_; }
    // The lines as the box shows them and a screen reader reads them.
    QString Text() const;

protected:
    // The label takes the lines, lets them be selected and goes into the scroll area as the box is
    // first shown: the area measures what it holds at once, and a selectable label makes a text
    // document for its lines.
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QLabel* text_;
    QStringList lines_;
};
