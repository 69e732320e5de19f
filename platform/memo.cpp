// SPDX-License-Identifier: MIT
// TMemo over QPlainTextEdit: stored lines, read-only, word wrap, scroll bars.
#include "platform/memo.h"

#include "platform/form_values.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollBar>

namespace velmo_platform {

// Holds the memo's place in its form until the editor inside it is needed.
class MemoFrame : public QWidget {
public:
    // Lets the frame take the focus by Tab or click; once the editor exists, the proxy set in
    // Editor() passes that focus on.
    explicit MemoFrame(TMemo& memo) : memo_(memo) { setFocusPolicy(Qt::StrongFocus); }

protected:
    void showEvent(QShowEvent* event) override {
        // Later shows find the editor already made, so its text and scroll position stay.
        memo_.Editor();
        QWidget::showEvent(event);
    }
    void resizeEvent(QResizeEvent* event) override {
        // Before the editor is made there is no child to resize; Editor() then starts from the
        // frame's current rectangle, so earlier resizes are not lost.
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            child->setGeometry(QRect(QPoint(0, 0), event->size()));
        }
    }

private:
    TMemo& memo_;
};

// Qt's read-only editor goes to the first and the last line with Home and End; a read-only text
// box on the desktop does so with Ctrl+Home and Ctrl+End too.
class MemoEditor : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool home = event->key() == Qt::Key_Home;
        // Masking out KeypadModifier lets Home and End on the keypad count too. Ctrl must be the
        // only other modifier: Ctrl+Shift+End still goes to the base class.
        if (isReadOnly() && (home || event->key() == Qt::Key_End) &&
            (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
            verticalScrollBar()->triggerAction(home ? QAbstractSlider::SliderToMinimum
                                                    : QAbstractSlider::SliderToMaximum);
            event->accept();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }
};

} // namespace velmo_platform

TMemo::TMemo(TComponent* Owner) : TControl(Owner) {}

QWidget* TMemo::CreateWidget() {
    frame_ = new velmo_platform::MemoFrame(*this);
    return frame_;
}

QPlainTextEdit* TMemo::Editor() {
    if (editor_) {
        return editor_;
    }
    // CreateWidget sets frame_, so the widget must exist before the editor can become its child.
    Widget();
    editor_ = new velmo_platform::MemoEditor(frame_);
    editor_->setGeometry(frame_->rect());
    editor_->setTabChangesFocus(true);
    editor_->setReadOnly(readOnly_);
    editor_->setLineWrapMode(wordWrap_ ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    editor_->setHorizontalScrollBarPolicy(horizontalBar_);
    editor_->setVerticalScrollBarPolicy(verticalBar_);
    // The newline goes only between lines: "a" and "b" become "a\nb", and an empty list gives an
    // empty text.
    QStringList lines;
    for (const std::string& line : lines_) {
        lines << QString::fromStdString(line);
    }
    editor_->setPlainText(lines.join(QLatin1Char('\n')));
    frame_->setFocusProxy(editor_);
    // A child added to a parent that is already visible stays hidden until it is shown, as happens
    // when showEvent calls this.
    editor_->show();
    return editor_;
}

// Values are only stored here; Editor() reads them once, so a property set after the editor is
// made does not reach it.
bool TMemo::SetProperty(const TFormProperty& property, const THandlerTable& handlers) {
    const std::string& key = property.name;
    if (key == "Lines.Strings") {
        lines_ = AsStrings(property);
    } else if (key == "ReadOnly") {
        readOnly_ = AsBool(property);
    } else if (key == "WordWrap") {
        wordWrap_ = AsBool(property);
    } else if (key == "ScrollBars") {
        // The position in this list serves as two bits, so its order matters: ssVertical is 2,
        // which turns on the vertical bar alone, and ssBoth is 3, which turns on both.
        const int bars = AsEnum(property, {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"});
        horizontalBar_ = bars & 1 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
        verticalBar_ = bars & 2 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    } else {
        return TControl::SetProperty(property, handlers);
    }
    return true;
}
