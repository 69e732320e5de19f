// SPDX-License-Identifier: MIT
// What a picture shows, told to assistive technologies such as screen readers: a table of
// named cells, and named buttons drawn around it that are pressed as the mouse presses them.
#pragma once

#include "platform/rect.h"

#include <optional>
#include <string>

class QAccessibleInterface;
class QObject;
class TImage;

struct TCellPlace {
    int Row, Column;
};

// Asked afresh whenever an assistive technology reads the picture, so it always tells what
// the picture shows now; only the name and the description are read once, as the picture is
// described. Boxes are in the picture's coordinates.
class TPictureDescription {
public:
    virtual ~TPictureDescription() = default;

    virtual std::string Name() const = 0;
    // How the picture is used, for a player who cannot see it.
    virtual std::string Description() const = 0;
    virtual int RowCount() const = 0;
    virtual int ColumnCount() const = 0;
    // Rows top to bottom, columns left to right.
    virtual std::string CellName(int row, int column) const = 0;
    // Where the cell stands, told with its name.
    virtual std::string CellDescription(int row, int column) const = 0;
    virtual TRect CellBox(int row, int column) const = 0;
    // The cell the keyboard acts on, if any: the accessible focus.
    virtual std::optional<TCellPlace> FocusedCell() const = 0;
    virtual int ButtonCount() const = 0;
    virtual std::string ButtonName(int button) const = 0;
    // A press of the button is a left mouse press at the centre of its box, delivered to the
    // picture's OnMouseDown from the message loop, and refused while a modal window is up,
    // as a real press would be.
    virtual TRect ButtonBox(int button) const = 0;
};

// From now on the picture shows itself as `description` tells, which must outlive it.
void DescribePicture(TImage& picture, const TPictureDescription& description);

// What the description tells may have changed: the cells' names after a move, the table's
// size and the buttons. Tells assistive technologies what did; returns at once while none
// listens.
void PictureDescriptionChanged(TImage& picture);

// The focused cell moved, or the focus left the cells: tells assistive technologies, which
// read the newly focused cell out. Returns at once while none listens.
void PictureFocusChanged(TImage& picture);

namespace velmo_platform {

// The accessible of a picture's widget, or null for any other object.
QAccessibleInterface* PictureAccessibleFor(QObject* object);

} // namespace velmo_platform
