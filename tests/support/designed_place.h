// SPDX-License-Identifier: MIT
// Where a form resource places a component, read from the resource as the game reads it.
#pragma once

#include "platform/form_text.h"
#include "platform/resources.h"

#include <QRect>

#include <string>
#include <string_view>

namespace designed_place {

inline const TFormObject* Find(const TFormObject& object, std::string_view name) {
    if (object.name == name) {
        return &object;
    }
    for (const TFormObject& child : object.children) {
        if (const TFormObject* found = Find(child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace designed_place

// The Left, Top, Width and Height that the form resource of `className` writes for the
// component `name`; 0 for any it leaves out.
inline QRect DesignedPlace(const std::string& className, std::string_view name) {
    const QByteArray bytes = LoadResource("forms", className);
    const TFormObject root = ParseFormText(ResourceFileName("forms", className),
                                           std::string_view(bytes.data(), bytes.size()));
    QRect place;
    if (const TFormObject* component = designed_place::Find(root, name)) {
        for (const TFormProperty& property : component->properties) {
            const int value = static_cast<int>(property.value.integer);
            if (property.name == "Left") {
                place.moveLeft(value);
            } else if (property.name == "Top") {
                place.moveTop(value);
            } else if (property.name == "Width") {
                place.setWidth(value);
            } else if (property.name == "Height") {
                place.setHeight(value);
            }
        }
    }
    return place;
}
