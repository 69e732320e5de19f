// SPDX-License-Identifier: MIT
// Case-insensitive lookup of the embedded resources, by their folder's listing.
#include "platform/resources.h"

#include "platform/exception.h"

#include <QResource>
#include <QStringList>

namespace {

// A folder of the program's resources. QResource lists a folder for Qt's own file engine only;
// QDir's listing of it would build a file-information object for every entry, some 30 µs a
// lookup where this takes 4.
class ResourceFolder : public QResource {
public:
    using QResource::children;
    using QResource::QResource;
};

QString FolderOf(std::string_view kind) {
    return QStringLiteral(":/") +
           QString::fromUtf8(kind.data(), static_cast<qsizetype>(kind.size()));
}

// The file of that kind named `name` with any extension, letter case aside.
QString FileOf(std::string_view kind, std::string_view name) {
    const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    for (const QString& file : ResourceFolder(FolderOf(kind)).children()) {
        const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
        if (QStringView(file)
                .left(dot < 0 ? file.size() : dot)
                .compare(wanted, Qt::CaseInsensitive) == 0) {
            return file;
        }
    }
    throw EResNotFound("Ресурс " + std::string(name) + " не найден");
}

} // namespace

void RequireResource(std::string_view kind, std::string_view name) {
    FileOf(kind, name);
}

QByteArray LoadResource(std::string_view kind, std::string_view name) {
    const QResource resource(FolderOf(kind) + QLatin1Char('/') + FileOf(kind, name));
    // Uncompressed resources live in the program's image for the whole run.
    if (resource.compressionAlgorithm() == QResource::NoCompression) {
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                       static_cast<qsizetype>(resource.size()));
    }
    return resource.uncompressedData();
}

std::string ResourceFileName(std::string_view kind, std::string_view name) {
    return FileOf(kind, name).toStdString();
}
