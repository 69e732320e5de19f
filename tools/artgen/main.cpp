// SPDX-License-Identifier: MIT
// velmo-artgen: writes the game's bitmaps and icons into a resources directory.
#include "about_art.h"
#include "arrow_art.h"
#include "background_art.h"
#include "bmp_writer.h"
#include "button_art.h"
#include "digit_art.h"
#include "ico_writer.h"
#include "icon_art.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>

#include <array>
#include <cstdio>
#include <stdexcept>

namespace {

// Fonts come from fixed files rather than from the font matcher, so the output does not
// depend on what else the machine has installed.
QFont boldFontFromFile(const QString& path, bool italic) {
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        throw std::runtime_error("cannot load font " + path.toStdString());
    }
    QFont font(families.first());
    font.setBold(true);
    font.setItalic(italic);
    return font;
}

void writeFile(const QDir& dir, const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
    }
}

QByteArray encodePng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        throw std::runtime_error("cannot encode PNG");
    }
    return bytes;
}

void writeBitmaps(const QDir& bitmaps, const QFont& bold, const QFont& boldOblique) {
    const artgen::ArrowSet arrows = artgen::makeArrows();
    writeFile(bitmaps, "LEFT.bmp", artgen::encodeBmp(arrows.left, 8));
    writeFile(bitmaps, "RIGHT.bmp", artgen::encodeBmp(arrows.right, 8));
    writeFile(bitmaps, "UP.bmp", artgen::encodeBmp(arrows.up, 8));
    writeFile(bitmaps, "DOWN.bmp", artgen::encodeBmp(arrows.down, 8));
    writeFile(bitmaps, "BUTTON.bmp", artgen::encodeBmp(artgen::makeButton(), 8));
    for (int digit = 0; digit <= 9; ++digit) {
        writeFile(bitmaps, QString("OR%1.bmp").arg(digit),
                  artgen::encodeBmp(artgen::makeDigit(digit, bold), 1));
    }
    writeFile(bitmaps, "BACKGROUND.bmp", artgen::encodeBmp(artgen::makeBackground(), 8));
    writeFile(bitmaps, "ABOUT.bmp", artgen::encodeBmp(artgen::makeAbout(boldOblique, bold), 24));
}

void writeIcons(const QDir& icons) {
    const artgen::SixteenColourIcon mainIcon = artgen::makeMainIcon();
    writeFile(icons, "MAINICON.ico", artgen::encodeIco(mainIcon.colours, mainIcon.mask));
    for (const int size : std::array{32, 48, 64, 128, 256}) {
        writeFile(icons, QString("velmo-%1.png").arg(size), encodePng(artgen::renderIcon(size)));
    }
}

QDir makeSubdirectory(const QDir& parent, const QString& name) {
    if (!parent.mkpath(name)) {
        throw std::runtime_error("cannot create " + parent.filePath(name).toStdString());
    }
    return QDir(parent.filePath(name));
}

} // namespace

int main(int argc, char* argv[]) {
    // Only offscreen rendering is needed, and no display may be available.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmo-artgen OUTPUT_RESOURCES_DIR\n");
        return 2;
    }
    try {
        const QDir resources(QString::fromLocal8Bit(argv[1]));
        const QFont bold =
            boldFontFromFile("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", false);
        const QFont boldOblique =
            boldFontFromFile("/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf", true);
        writeBitmaps(makeSubdirectory(resources, "bitmaps"), bold, boldOblique);
        writeIcons(makeSubdirectory(resources, "icons"));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velmo-artgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
