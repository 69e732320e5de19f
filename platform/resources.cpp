// SPDX-License-Identifier: MIT
// Case-insensitive lookup of the embedded resources, one folder listing per kind.
#include "platform/resources.h"

#include "platform/exception.h"

#include <QResource>
#include <QStringList>

#include <map>

namespace {

// A folder of the program's resources. QResource lists a folder for Qt's own file engine only;
// QDir's listing of it would build a file-information object for every entry.
class ResourceFolder : public QResource {
public:
    using QResource::children;
    using QResource::QResource;
};

QString FolderOf(std::string_view kind) {
    return QStringLiteral(":/") +
           QString::fromUtf8(kind.data(), static_cast<qsizetype>(kind.size()));
}

// The file names in the folder of each kind, listed once.
const QStringList& FilesOf(std::string_view kind) {
    static std::map<std::string, QStringList, std::less<>> folders;
    auto found = folders.find(kind);
    if (found == folders.end()) {
        found = folders.emplace(std::string(kind), ResourceFolder(FolderOf(kind)).children()).first;
    }
    return found->second;
}

// The file of that kind named `name` with any extension, letter case aside; null when none is.
const QString* Find(std::string_view kind, std::string_view name) {
    const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    for (const QString& file : FilesOf(kind)) {
        const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
        if (QStringView(file)
                .left(dot < 0 ? file.size() : dot)
                .compare(wanted, Qt::CaseInsensitive) == 0) {
            return &file;
        }
    }
    return nullptr;
}

[[noreturn]] void NotFound(std::string_view name) {
    throw EResNotFound("Ресурс " + std::string(name) + " не найден");
}

} // namespace

void RequireResource(std::string_view kind, std::string_view name) {
    if (!Find(kind, name)) {
        NotFound(name);
    }
}

QByteArray LoadResource(std::string_view kind, std::string_view name) {
    const QString* file = Find(kind, name);
    if (!file) {
        NotFound(name);
    }
    const QResource resource(FolderOf(kind) + QLatin1Char('/') + *file);
    if (!resource.isValid()) {
        NotFound(name);
    }
    // Uncompressed resources live in the program's image for the whole run.
    if (resource.compressionAlgorithm() == QResource::NoCompression) {
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                       static_cast<qsizetype>(resource.size()));
    }
    return resource.uncompressedData();
}

std::string ResourceFileName(std::string_view kind, std::string_view name) {
    const QString* file = Find(kind, name);
    return file ? file->toStdString() : std::string(name);
}
