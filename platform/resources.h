// SPDX-License-Identifier: MIT
// The program's own resources, embedded in the binary and looked up by kind and name.
#pragma once

#include <QByteArray>

#include <string>
#include <string_view>

// kind is the folder ("bitmaps", "icons", "forms"); name is matched case-insensitively
// against the file name without its extension. Raises EResNotFound when there is none.
QByteArray LoadResource(std::string_view kind, std::string_view name);
// Raises EResNotFound as LoadResource does, without reading the resource's bytes.
void RequireResource(std::string_view kind, std::string_view name);

// The file name of the resource, as error messages name it. Raises EResNotFound as LoadResource
// does.
std::string ResourceFileName(std::string_view kind, std::string_view name);
