// SPDX-License-Identifier: MIT
// TMemo over QPlainTextEdit: stored lines, read-only, word wrap, scroll bars.
#include "platform/memo.h"

#include "platform/form_values.h"

#include <QPlainTextEdit>

TMemo::TMemo(TComponent* Owner)
    : TControl(Owner, new QPlainTextEdit), editor_(static_cast<QPlainTextEdit*>(Widget())) {
    editor_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor_->setTabChangesFocus(true);
}

bool TMemo::SetProperty(const TFormProperty& property, TForm& form) {
    const std::string& key = property.name;
    if (key == "Lines.Strings") {
        lines_ = AsStrings(property);
        QStringList lines;
        for (const std::string& line : lines_)
            lines << QString::fromStdString(line);
        editor_->setPlainText(lines.join(QLatin1Char('\n')));
    } else if (key == "ReadOnly") {
        editor_->setReadOnly(AsBool(property));
    } else if (key == "WordWrap") {
        editor_->setLineWrapMode(AsBool(property) ? QPlainTextEdit::WidgetWidth
                                                  : QPlainTextEdit::NoWrap);
    } else if (key == "ScrollBars") {
        const int bars = AsEnum(property, {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"});
        editor_->setHorizontalScrollBarPolicy(bars & 1 ? Qt::ScrollBarAlwaysOn
                                                       : Qt::ScrollBarAlwaysOff);
        editor_->setVerticalScrollBarPolicy(bars & 2 ? Qt::ScrollBarAlwaysOn
                                                     : Qt::ScrollBarAlwaysOff);
    } else {
        return TControl::SetProperty(property, form);
    }
    return true;
}
