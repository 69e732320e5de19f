// SPDX-License-Identifier: MIT
// Fusion, except for how the pictures of its file-based icons are read.
#include "platform/style.h"

#include "platform/builtin_reader.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>

namespace {

// Fusion reads its icon files through QIcon::addFile, whose format probe loads every image
// plugin. The menu bar asks for its overflow button's icon as it is made, so that icon is built
// here from the same files: `stem` followed by each size the style has it in.
QIcon IconFromFiles(const QString& stem) {
    QIcon icon;
    for (int size : {8, 16, 32}) {
        QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1%2.png")
                                .arg(stem)
                                .arg(size),
                            "png");
        UseBuiltInDecoder(reader);
        const QImage image = reader.read();
        if (!image.isNull()) {
            icon.addPixmap(QPixmap::fromImage(image));
        }
    }
    return icon;
}

class Style : public QProxyStyle {
public:
    Style() : QProxyStyle(QStringLiteral("Fusion")) {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon == SP_ToolBarHorizontalExtensionButton) {
            const Qt::LayoutDirection direction =
                option ? option->direction : QGuiApplication::layoutDirection();
            const QIcon fromFiles =
                IconFromFiles(direction == Qt::RightToLeft ? QStringLiteral("toolbar-ext-h-rtl-")
                                                           : QStringLiteral("toolbar-ext-h-"));
            if (!fromFiles.isNull()) {
                return fromFiles;
            }
        }
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

} // namespace

QStyle* CreateStyle() {
    return new Style;
}
