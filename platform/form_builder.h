// SPDX-License-Identifier: MIT
// Builds a form's components from the parsed text of its form resource.
#pragma once

#include <string>

class TComponent;
class THandlerTable;
struct TFormObject;

// Builds `form`'s components, owned by it, and binds their events to `handlers`. Raises
// EReadError naming `file` and the line for an unknown class, property or handler, a value of
// the wrong kind, or a component that cannot hold the ones nested in it.
void BuildForm(TComponent& form, const THandlerTable& handlers, const std::string& className,
               const std::string& file, const TFormObject& root);
