// SPDX-License-Identifier: MIT
// Case-insensitive lookup of the embedded resources, one directory listing per kind.
#include "platform/resources.h"

#include "platform/exception.h"

#include <QDir>
#include <QFileInfo>
#include <QResource>

#include <map>

namespace {

struct ResourceEntry {
    QString path;
    std::string fileName;
};

using KindIndex = std::map<QString, ResourceEntry>;

const KindIndex& IndexOf(std::string_view kind) {
    static std::map<std::string, KindIndex, std::less<>> indexes;
    auto found = indexes.find(kind);
    if (found != indexes.end()) {
        return found->second;
    }
    KindIndex& index = indexes[std::string(kind)];
    const QDir dir(QStringLiteral(":/") + QString::fromUtf8(kind.data(), kind.size()));
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files)) {
        index[info.completeBaseName().toUpper()] = {info.filePath(), info.fileName().toStdString()};
    }
    return index;
}

const ResourceEntry* Find(std::string_view kind, std::string_view name) {
    const KindIndex& index = IndexOf(kind);
    auto found = index.find(QString::fromUtf8(name.data(), name.size()).toUpper());
    return found == index.end() ? nullptr : &found->second;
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
    const ResourceEntry* entry = Find(kind, name);
    if (!entry) {
        NotFound(name);
    }
    const QResource resource(entry->path);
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
    const ResourceEntry* entry = Find(kind, name);
    return entry ? entry->fileName : std::string(name);
}
