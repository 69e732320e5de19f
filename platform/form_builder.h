// SPDX-License-Identifier: MIT
// Builds a form's controls and menu from the parsed text of its form file.
#pragma once

#include <string>

class TForm;
struct TFormObject;

// Builds the parts `root` lists inside `form`, Qt children of it, and binds their events to the
// form's slots. Raises EReadError naming `file` and the line for an unknown class, property or
// handler, a value of the wrong kind, or a part that cannot hold the ones nested in it.
void BuildForm(TForm& form, const std::string& className, const std::string& file,
               const TFormObject& root);
