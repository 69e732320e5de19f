// SPDX-License-Identifier: MIT
// Builds a form's components from the parsed text of its form resource.
#pragma once

#include <string>

class QObject;
class TComponent;
struct TFormObject;

// Builds `form`'s components, owned by it, and binds their events to the slots of `handlers`,
// the form itself. Raises
// EReadError naming `file` and the line for an unknown class, property or handler, a value of
// the wrong kind, or a component that cannot hold the ones nested in it.
void BuildForm(TComponent& form, QObject& handlers, const std::string& className,
               const std::string& file, const TFormObject& root);
