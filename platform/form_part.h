// SPDX-License-Identifier: MIT
// What the form reader asks of every part it makes from a form file, whatever Qt class it is.
#pragma once

class QObject;
struct TFormProperty;

class TFormPart {
public:
    virtual ~TFormPart() = default;

    // One property read from the form file; false when this class has no such property. A value
    // of the wrong kind raises FormValueError; an event property names a slot of `form`.
    virtual bool SetProperty(const TFormProperty& property, QObject& form) = 0;
    // The Qt parent of what the form file nests inside this part.
    virtual QObject* ChildParent() = 0;
    // Takes a part that the form file nests inside this one, made with ChildParent() as its
    // parent; false when this class cannot hold it.
    virtual bool InsertChild(TFormPart& child) = 0;
    // Runs once the whole form file has been read, the parts in the file's order.
    virtual void Loaded() {}
};
