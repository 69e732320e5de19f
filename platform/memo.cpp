// SPDX-License-Identifier: MIT
// TMemo over a label in a scroll area: stored lines, read-only, word wrap, scroll bars, and what
// a screen reader reads of it.
#include "platform/memo.h"

#include "platform/form_values.h"

#include <QAccessibleWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>

namespace {

// The box reads as a read-only text of several lines, the role of a desktop's text box, rather
// than as the label it holds; the label itself is not read a second time.
class AccessibleMemo : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleMemo(TMemo* memo)
        : QAccessibleWidget(memo, QAccessible::EditableText), memo_(*memo) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.editable = false;
        state.multiLine = true;
        return state;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // The widget's own name and description stay, beside the text's offsets.
    using QAccessibleWidget::text;
    QString text(int startOffset, int endOffset) const override {
        return memo_.Text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(memo_.Text().size()); }
    // Nothing is selected and no caret is kept: the text is only read.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return QString();
    }

private:
    const TMemo& memo_;
};

QAccessibleInterface* AccessibleMemoFactory(const QString& className, QObject* object) {
    auto* memo = className == QLatin1String("QScrollArea") ? dynamic_cast<TMemo*>(object) : nullptr;
    return memo ? new AccessibleMemo(memo) : nullptr;
}

} // namespace

TMemo::TMemo(QWidget* parent)
    : QScrollArea(parent), TControl(static_cast<QScrollArea&>(*this)),
      text_(new QLabel(viewport())) {
    // Qt asks its factories for a widget's interface when a screen reader first reaches it.
    [[maybe_unused]] static const bool readable =
        (QAccessible::installFactory(AccessibleMemoFactory), true);
    // Drawn as a text box is: on the base colour, from the top left, a few pixels in from the
    // frame.
    text_->setTextFormat(Qt::PlainText);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_->setMargin(4);
    text_->setBackgroundRole(QPalette::Base);
    text_->setAutoFillBackground(true);
    // Qt 6.4's label offers a menu over a link only; the box offers its own, below, on every
    // release.
    text_->setContextMenuPolicy(Qt::NoContextMenu);
    setWidgetResizable(true);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QString TMemo::Text() const {
    return lines_.join(QLatin1Char('\n'));
}

bool TMemo::SetProperty(const TFormProperty& property, QObject& form) {
    const std::string& key = property.name;
    if (key == "Lines.Strings") {
        lines_.clear();
        for (const std::string& line : AsStrings(property)) {
            lines_ << QString::fromStdString(line);
        }
    } else if (key == "ReadOnly") {
        if (!AsBool(property)) {
            throw FormValueError("поле TMemo бывает только для чтения");
        }
    } else if (key == "WordWrap") {
        text_->setWordWrap(AsBool(property));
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
    if (!widget()) {
        text_->setText(Text());
        text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        setWidget(text_);
    }
    QScrollArea::showEvent(event);
}

// A read-only text box on the desktop goes to its first and last line with Home and End, with
// Ctrl or without; Qt's scroll area only steps and pages.
void TMemo::keyPressEvent(QKeyEvent* event) {
    const bool home = event->key() == Qt::Key_Home;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((home || event->key() == Qt::Key_End) &&
        (modifiers == Qt::NoModifier || modifiers == Qt::ControlModifier)) {
        verticalScrollBar()->triggerAction(home ? QAbstractSlider::SliderToMinimum
                                                : QAbstractSlider::SliderToMaximum);
        event->accept();
        return;
    }
    QScrollArea::keyPressEvent(event);
}

// The menu of Qt's read-only text editor, in Qt's own words: copy what is selected, select all.
void TMemo::contextMenuEvent(QContextMenuEvent* event) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copy = menu->addAction(
        QCoreApplication::translate("QWidgetTextControl", "&Copy"), QKeySequence::Copy, this,
        [this] { QGuiApplication::clipboard()->setText(text_->selectedText()); });
    copy->setEnabled(text_->hasSelectedText());
    menu->addSeparator();
    menu->addAction(QCoreApplication::translate("QWidgetTextControl", "Select All"),
                    QKeySequence::SelectAll, this,
                    [this] { text_->setSelection(0, int(text_->text().size())); });
    menu->popup(event->globalPos());
    event->accept();
}
