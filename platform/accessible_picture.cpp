// SPDX-License-Identifier: MIT
// A described picture as Qt's accessibility sees it: a table whose children are its cells,
// row by row, then its buttons. Only made once an assistive technology asks.
#include "platform/accessible_picture.h"

#include "platform/image.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QMouseEvent>

#include <algorithm>
#include <vector>

namespace velmo_platform {

namespace {

// The press a mouse would give, from the message loop as the mouse's would come. Posted, so
// that an assistive technology's request is answered before a box the press opens, and
// handled before any request that comes after it.
void PressAt(TImage* widget, QPoint at) {
    // The widget is also the context object, so Qt drops the queued call if the widget is
    // destroyed before the message loop reaches it.
    QMetaObject::invokeMethod(
        widget,
        [widget, at] {
            // Checked when the press is delivered, not when it is asked for, because a box may
            // have opened or the description gone in between. sendEvent goes straight to the
            // widget, past the block a modal window puts on real clicks, so that block is repeated
            // here. A picture inside the modal window itself still takes the press.
            const QWidget* modal = QApplication::activeModalWidget();
            if ((modal && modal != widget->window()) || !widget->DescribedAs) {
                return;
            }
            QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(widget, &press);
        },
        Qt::QueuedConnection);
}

// A part made before the picture changed may be asked about before the change is told.
bool HasCell(const TPictureDescription* description, int row, int column) {
    // Only the upper bounds are tested: a cell's row and column come from child(), which derives
    // them from an index that is not negative.
    return description && row < description->RowCount() && column < description->ColumnCount();
}

bool HasButton(const TPictureDescription* description, int button) {
    return description && button < description->ButtonCount();
}

class PictureAccessible;

// A cell or a button of the picture: no widget of its own, owned by the accessibility cache.
class PartAccessible : public QAccessibleInterface {
public:
    explicit PartAccessible(PictureAccessible& picture) : picture_(picture) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::State state() const override { return {}; }

protected:
    // The reference stays good because the picture's destructor deletes the parts it has made.
    PictureAccessible& picture_;
};

class CellAccessible : public PartAccessible, public QAccessibleTableCellInterface {
public:
    CellAccessible(PictureAccessible& picture, int row, int column)
        : PartAccessible(picture), row_(row), column_(column) {}

    QString text(QAccessible::Text kind) const override;
    QRect rect() const override;
    QAccessible::State state() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    void* interface_cast(QAccessible::InterfaceType kind) override {
        // The result travels as void*, which loses the type, so the pointer must be converted to
        // the table cell base first. That base lies at another address than the start of the
        // object, and a plain `this` would be misread.
        return kind == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    int columnExtent() const override { return 1; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowExtent() const override { return 1; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int rowIndex() const override { return row_; }
    bool isSelected() const override { return false; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    const int row_, column_;
};

class ButtonAccessible : public PartAccessible, public QAccessibleActionInterface {
public:
    ButtonAccessible(PictureAccessible& picture, int button)
        : PartAccessible(picture), button_(button) {}

    QString text(QAccessible::Text kind) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Button; }
    void* interface_cast(QAccessible::InterfaceType kind) override {
        return kind == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    const int button_;
};

// Keeps a snapshot of what was last told, `shown_`, beside the ids of the parts made for it,
// `parts_`. Queries about size and children go through Now(), which calls Refresh() first when the
// description's counts have moved away from the snapshot. Texts, boxes and focus are read straight
// from the description.
class PictureAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit PictureAccessible(TImage* widget) : QAccessibleWidget(widget, QAccessible::Graphic) {
        shown_ = Current();
        parts_.resize(static_cast<std::size_t>(shown_.PartCount()));
    }

    // No events are sent here, only the parts deleted, since they refer to this object and must
    // not outlast it.
    ~PictureAccessible() override { DropParts(false); }

    // Read from the widget at each call, so a description set after this object was made is seen
    // at once.
    const TPictureDescription* Description() const { return Picture()->DescribedAs; }
    // A box of the picture on the screen.
    QRect OnScreen(const TRect& box) const {
        const QRect local = ToQRect(box);
        // Only the corner is mapped; the size is carried over unchanged.
        return QRect(widget()->mapToGlobal(local.topLeft()), local.size());
    }
    void Press(const TRect& box) { PressAt(Picture(), ToQRect(box).center()); }

    void Refresh();

    QAccessible::Role role() const override {
        return Description() ? QAccessible::Table : QAccessible::Graphic;
    }
    void* interface_cast(QAccessible::InterfaceType kind) override {
        // Offered only while there is a description. ListenedPicture() relies on this: a non-null
        // table interface tells it that Description() is non-null too.
        if (kind == QAccessible::TableInterface && Description()) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(kind);
    }

    // Passing through Now(), even this plain count can refresh the table and send events, so take
    // it before holding a reference into `parts_`.
    int childCount() const override { return Now().PartCount(); }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* part) const override {
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            // Parts not made yet have id 0 and are skipped, as nobody can hold a pointer to them.
            // This search leaves the table as it is, without a refresh.
            if (parts_[i] && QAccessible::accessibleInterface(parts_[i]) == part) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    QAccessibleInterface* cellAt(int row, int column) const override {
        const Shown& now = Now();
        // Both coordinates need their own check, because the flat index alone would hit a wrong
        // part. In a table of 3 rows and 4 columns, row 0 column 5 would give 5, which is row 1
        // column 1, and row 3 column 0 would give 12, the first button.
        if (row < 0 || row >= now.rows || column < 0 || column >= now.columns) {
            return nullptr;
        }
        return child(row * now.columns + column);
    }
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int columnCount() const override { return Now().columns; }
    int rowCount() const override { return Now().rows; }
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Refresh() brings the table up to date before it sends this event.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    TImage* Picture() const { return static_cast<TImage*>(widget()); }

    // What assistive technologies were last told.
    struct Shown {
        int rows = 0, columns = 0, buttons = 0;
        std::vector<QString> cellNames;
        int PartCount() const { return rows * columns + buttons; }
        bool SameLayout(const Shown& other) const {
            return rows == other.rows && columns == other.columns && buttons == other.buttons;
        }
    };

    // What the table shows, after telling of a change of size that nobody told of yet.
    const Shown& Now() const {
        const TPictureDescription* description = Description();
        // Compares counts only, which is cheap enough for each query. Changed names go unnoticed
        // here and wait for an explicit Refresh(). Without a description the snapshot has to be
        // empty.
        const bool same = description ? description->RowCount() == shown_.rows &&
                                            description->ColumnCount() == shown_.columns &&
                                            description->ButtonCount() == shown_.buttons
                                      : shown_.PartCount() == 0;
        // Refresh() sends events while the old snapshot is still in place, and a listener may
        // answer one with a query that lands here. The flag keeps that query from starting a
        // second refresh inside the first; it gets the snapshot as it stands.
        if (!same && !refreshing_) {
            const_cast<PictureAccessible*>(this)->Refresh();
        }
        return shown_;
    }

    Shown Current() const {
        Shown now;
        const TPictureDescription* description = Description();
        // No description gives zero counts, so taking the description away counts as a change of
        // layout and drops the parts.
        if (!description) {
            return now;
        }
        now.rows = description->RowCount();
        now.columns = description->ColumnCount();
        now.buttons = description->ButtonCount();
        for (int r = 0; r < now.rows; ++r) {
            for (int c = 0; c < now.columns; ++c) {
                now.cellNames.push_back(QString::fromStdString(description->CellName(r, c)));
            }
        }
        return now;
    }

    void DropParts(bool tell) {
        for (QAccessible::Id& id : parts_) {
            if (!id) {
                continue;
            }
            // The event needs the part alive, so it goes out before the deletion.
            if (tell) {
                QAccessibleEvent gone(QAccessible::accessibleInterface(id),
                                      QAccessible::ObjectDestroyed);
                QAccessible::updateAccessibility(&gone);
            }
            // The accessibility cache owns the part: this call removes it there and deletes it.
            // The zeroed id then marks the place as not made.
            QAccessible::deleteAccessibleInterface(id);
            id = 0;
        }
    }

    Shown shown_;
    bool refreshing_ = false;
    // Indexed like the children and kept as long as `shown_.PartCount()`; 0 means not made.
    // Mutable because the const child() fills it in.
    mutable std::vector<QAccessible::Id> parts_; // made when first asked for
};

bool PartAccessible::isValid() const {
    // A part that an assistive technology still holds turns invalid as soon as the picture loses
    // its description.
    return picture_.isValid() && picture_.Description();
}

QWindow* PartAccessible::window() const {
    return picture_.window();
}

QAccessibleInterface* PartAccessible::parent() const {
    return &picture_;
}

QString CellAccessible::text(QAccessible::Text kind) const {
    const TPictureDescription* description = picture_.Description();
    // A cell the description no longer has answers with empty text instead of asking for a row or
    // column out of range.
    if (!HasCell(description, row_, column_)) {
        return {};
    }
    switch (kind) {
    case QAccessible::Name:
        return QString::fromStdString(description->CellName(row_, column_));
    case QAccessible::Description:
        return QString::fromStdString(description->CellDescription(row_, column_));
    default:
        return {};
    }
}

QAccessible::State CellAccessible::state() const {
    QAccessible::State state;
    state.focusable = true;
    const TPictureDescription* description = picture_.Description();
    if (HasCell(description, row_, column_)) {
        const std::optional<TCellPlace> focused = description->FocusedCell();
        // Compared with the description at each query, so moving the focus needs no change to any
        // cell object.
        state.focused = focused && focused->Row == row_ && focused->Column == column_;
    }
    return state;
}

QRect CellAccessible::rect() const {
    const TPictureDescription* description = picture_.Description();
    return HasCell(description, row_, column_)
               ? picture_.OnScreen(description->CellBox(row_, column_))
               : QRect();
}

QString ButtonAccessible::text(QAccessible::Text kind) const {
    const TPictureDescription* description = picture_.Description();
    if (kind != QAccessible::Name || !HasButton(description, button_)) {
        return {};
    }
    return QString::fromStdString(description->ButtonName(button_));
}

QRect ButtonAccessible::rect() const {
    const TPictureDescription* description = picture_.Description();
    return HasButton(description, button_) ? picture_.OnScreen(description->ButtonBox(button_))
                                           : QRect();
}

void ButtonAccessible::doAction(const QString& action) {
    const TPictureDescription* description = picture_.Description();
    if (action == pressAction() && HasButton(description, button_)) {
        // The box is read now, but the press comes later from the message loop, at the centre the
        // button had when the action was asked for.
        picture_.Press(description->ButtonBox(button_));
    }
}

QAccessibleInterface* PictureAccessible::child(int index) const {
    // childCount() may refresh and resize `parts_`, so it has to run before the reference below is
    // taken.
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    QAccessible::Id& id = parts_[static_cast<std::size_t>(index)];
    if (!id) {
        auto* self = const_cast<PictureAccessible*>(this);
        const int cells = shown_.rows * shown_.columns; // childCount() brought it up to date
        QAccessibleInterface* part =
            index < cells ? static_cast<QAccessibleInterface*>(new CellAccessible(
                                *self, index / shown_.columns, index % shown_.columns))
                          : new ButtonAccessible(*self, index - cells);
        // Registering hands the part to the accessibility cache; only the id is kept here.
        id = QAccessible::registerAccessibleInterface(part);
    }
    return QAccessible::accessibleInterface(id);
}

void PictureAccessible::Refresh() {
    Shown now = Current();
    // A new layout shifts the meaning of the indexes, so the parts are all replaced. With the same
    // layout they stay, and only changed names are told.
    if (!now.SameLayout(shown_)) {
        refreshing_ = true;
        // The old parts go while `shown_` and `parts_` still match each other; the two are then
        // replaced together.
        DropParts(true);
        shown_ = std::move(now);
        parts_.assign(static_cast<std::size_t>(shown_.PartCount()), 0);
        // One event for each new child: Qt's bridge garbles the single reorder event.
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleEvent created(child(i), QAccessible::ObjectCreated);
            QAccessible::updateAccessibility(&created);
        }
        refreshing_ = false;
        QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&reset);
        return;
    }
    // Starts as an empty range, first beyond last, that the loop widens to the smallest rectangle
    // around the changed cells. In 4 columns, changes at 5 and 10 give rows 1 to 2 and columns 1
    // to 2, which takes in the unchanged 6 and 9.
    int firstRow = shown_.rows, lastRow = -1, firstColumn = shown_.columns, lastColumn = -1;
    for (int i = 0; i < static_cast<int>(now.cellNames.size()); ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        // The layouts are equal here, so both lists have the same length.
        if (now.cellNames[at] == shown_.cellNames[at]) {
            continue;
        }
        shown_.cellNames[at] = now.cellNames[at];
        const int row = i / shown_.columns, column = i % shown_.columns;
        firstRow = std::min(firstRow, row);
        lastRow = std::max(lastRow, row);
        firstColumn = std::min(firstColumn, column);
        lastColumn = std::max(lastColumn, column);
        // A cell nobody has asked for has no part and gets no event of its own; the table's event
        // below still covers it.
        if (parts_[at]) {
            QAccessibleEvent renamed(QAccessible::accessibleInterface(parts_[at]),
                                     QAccessible::NameChanged);
            QAccessible::updateAccessibility(&renamed);
        }
    }
    // Nothing was renamed, so nothing is told.
    if (lastRow < 0) {
        return;
    }
    QAccessibleTableModelChangeEvent changed(this, QAccessibleTableModelChangeEvent::DataChanged);
    changed.setFirstRow(firstRow);
    changed.setLastRow(lastRow);
    changed.setFirstColumn(firstColumn);
    changed.setLastColumn(lastColumn);
    QAccessible::updateAccessibility(&changed);
}

} // namespace

QAccessibleInterface* PictureAccessibleFor(QObject* object) {
    // The cast gives null for any object that is not a TImage, and for null itself.
    auto* picture = dynamic_cast<TImage*>(object);
    return picture ? new PictureAccessible(picture) : nullptr;
}

} // namespace velmo_platform

void DescribePicture(TImage& picture, const TPictureDescription& description) {
    // Set before the call at the end, which compares the new description with what was last told
    // and announces the table.
    picture.DescribedAs = &description;
    picture.setAccessibleName(QString::fromStdString(description.Name()));
    picture.setAccessibleDescription(QString::fromStdString(description.Description()));
    PictureDescriptionChanged(picture);
}

namespace {

velmo_platform::PictureAccessible* ListenedPicture(TImage& picture) {
    // Asked first, because the query below would otherwise build the accessible object with nobody
    // listening.
    if (!QAccessible::isActive()) {
        return nullptr;
    }
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&picture);
    return accessible && accessible->tableInterface()
               ? static_cast<velmo_platform::PictureAccessible*>(accessible->tableInterface())
               : nullptr;
}

} // namespace

void PictureDescriptionChanged(TImage& picture) {
    if (velmo_platform::PictureAccessible* accessible = ListenedPicture(picture)) {
        accessible->Refresh();
    }
}

void PictureFocusChanged(TImage& picture) {
    velmo_platform::PictureAccessible* accessible = ListenedPicture(picture);
    if (!accessible) {
        return;
    }
    // The focused cell is read out by the name it has now.
    accessible->Refresh();
    const std::optional<TCellPlace> focused = accessible->Description()->FocusedCell();
    // When no cell has the focus, the picture itself is announced as focused. cellAt() gives null
    // for a place outside the table, and then no event is sent.
    QAccessibleInterface* now =
        focused ? accessible->cellAt(focused->Row, focused->Column) : accessible;
    if (now) {
        QAccessibleEvent event(now, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}
