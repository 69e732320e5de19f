// SPDX-License-Identifier: MIT
// velmo-artgen: writes the game's bitmaps and icons into a resources directory.
#include "about_art.h"
#include "arrow_art.h"
#include "background_art.h"
#include "bmp_writer.h"
#include "button_art.h"
#include "digit_art.h"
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
QFont BoldFontFromFile(const QString& path, bool italic) {
    // A failed load gives the id -1, for which the family list is empty, so the one check below
    // covers a missing file and an unusable one.
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        throw std::runtime_error("cannot load font " + path.toStdString());
    }
    QFont font(families.first());
    // The family name alone does not tell the faces of a family apart; weight and slant must be
    // asked for to get the face that was loaded.
    font.setBold(true);
    font.setItalic(italic);
    return font;
}

void WriteFile(const QDir& dir, const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    // Opening with WriteOnly empties an existing file, so a rerun replaces earlier output. A write
    // that takes fewer bytes than given counts as a failure too.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
    }
}

QByteArray EncodePng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file suffix to derive it from.
    if (!image.save(&buffer, "PNG")) {
        throw std::runtime_error("cannot encode PNG");
    }
    return bytes;
}

// The button and the left arrow are made once and also handed to MakeBackground, so the background
// is built from the same pictures that go into BUTTON.bmp and LEFT.bmp.
void WriteBitmaps(const QDir& bitmaps, const QFont& bold, const QFont& boldOblique) {
    const artgen::ArrowSet arrows = artgen::MakeArrows();
    WriteFile(bitmaps, "LEFT.bmp", artgen::EncodeBmp(arrows.Left, 8));
    WriteFile(bitmaps, "RIGHT.bmp", artgen::EncodeBmp(arrows.Right, 8));
    WriteFile(bitmaps, "UP.bmp", artgen::EncodeBmp(arrows.Up, 8));
    WriteFile(bitmaps, "DOWN.bmp", artgen::EncodeBmp(arrows.Down, 8));
    const QImage button = artgen::MakeButton();
    WriteFile(bitmaps, "BUTTON.bmp", artgen::EncodeBmp(button, 8));
    for (int digit = 0; digit <= 9; ++digit) {
        WriteFile(bitmaps, QString("OR%1.bmp").arg(digit),
                  artgen::EncodeBmp(artgen::MakeDigit(digit, bold), 1));
    }
    WriteFile(bitmaps, "BACKGROUND.bmp",
              artgen::EncodeBmp(artgen::MakeBackground(button, arrows.Left), 8));
    WriteFile(bitmaps, "ABOUT.bmp", artgen::EncodeBmp(artgen::MakeAbout(boldOblique, bold), 24));
}

void WriteIcons(const QDir& icons) {
    // These sizes are below the 32-unit grid of the drawing, so they take the variant that rounds
    // each edge to a whole pixel.
    for (const int size : std::array{16, 22, 24}) {
        WriteFile(icons, QString("velmo-%1.png").arg(size),
                  EncodePng(artgen::RenderSmallIcon(size)));
    }
    // From the grid's own size up the drawing is scaled: 64, 128 and 256 are whole multiples,
    // while 48 scales by 1.5 and relies on antialiasing where an edge falls inside a pixel.
    for (const int size : std::array{32, 48, 64, 128, 256}) {
        WriteFile(icons, QString("velmo-%1.png").arg(size), EncodePng(artgen::RenderIcon(size)));
    }
}

QDir MakeSubdirectory(const QDir& parent, const QString& name) {
    // mkpath also creates missing parents and succeeds when the directory already exists.
    if (!parent.mkpath(name)) {
        throw std::runtime_error("cannot create " + parent.filePath(name).toStdString());
    }
    return QDir(parent.filePath(name));
}

} // namespace

int main(int argc, char* argv[]) {
    // Only offscreen rendering is needed, and no display may be available.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable must be set before this line, which reads it, and fonts can only be
    // loaded after it. The constructor also removes the options Qt knows from argc and argv, so
    // the count below sees just the rest.
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmo-artgen OUTPUT_RESOURCES_DIR\n");
        return 2;
    }
    try {
        const QDir resources(QString::fromLocal8Bit(argv[1]));
        // Both fonts are loaded before any directory is made, so a missing font leaves the output
        // untouched. A later failure keeps the files already written and ends with status 1.
        const QFont bold =
            BoldFontFromFile("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", false);
        const QFont boldOblique =
            BoldFontFromFile("/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf", true);
        WriteBitmaps(MakeSubdirectory(resources, "bitmaps"), bold, boldOblique);
        WriteIcons(MakeSubdirectory(resources, "icons"));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velmo-artgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
