// SPDX-License-Identifier: MIT
// TMemo over QPlainTextEdit: stored lines, read-only, word wrap, scroll bars.
#include "platform/memo.h"

#include "platform/form_values.h"

#include <QKeyEvent>
#include <QScrollBar>

TMemo::TMemo(QWidget* parent)
    : QPlainTextEdit(parent), TControl(static_cast<QPlainTextEdit&>(*this)) {
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

bool TMemo::SetProperty(const TFormProperty& property, QObject& form) {
    const std::string& key = property.name;
    if (key == "Lines.Strings") {
        lines_.clear();
        for (const std::string& line : AsStrings(property)) {
            lines_ << QString::fromStdString(line);
        }
    } else if (key == "ReadOnly") {
        setReadOnly(AsBool(property));
    } else if (key == "WordWrap") {
        setLineWrapMode(AsBool(property) ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    } else if (key == "ScrollBars") {
        const int bars = AsEnum(property, {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"});
        setHorizontalScrollBarPolicy(bars & 1 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(bars & 2 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    } else {
        return TControl::SetProperty(property, form);
    }
    return true;
}

void TMemo::showEvent(QShowEvent* event) {
    if (document()->isEmpty()) {
        setPlainText(lines_.join(QLatin1Char('\n')));
    }
    QPlainTextEdit::showEvent(event);
}

// Qt's read-only editor goes to the first and the last line with Home and End; a read-only text
// box on the desktop does so with Ctrl+Home and Ctrl+End too.
void TMemo::keyPressEvent(QKeyEvent* event) {
    const bool home = event->key() == Qt::Key_Home;
    if (isReadOnly() && (home || event->key() == Qt::Key_End) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
        verticalScrollBar()->triggerAction(home ? QAbstractSlider::SliderToMinimum
                                                : QAbstractSlider::SliderToMaximum);
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}
