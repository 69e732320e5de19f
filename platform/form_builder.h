// SPDX-License-Identifier: MIT
// Builds a form's components from the parsed text of its form resource.
#pragma once

#include <string>

class TForm;
struct TFormObject;

// Raises EReadError naming `file` and the line for an unknown class, property or handler,
// a value of the wrong kind, or a component that cannot hold the ones nested in it.
void BuildForm(TForm& form, const std::string& className, const std::string& file,
               const TFormObject& root);
