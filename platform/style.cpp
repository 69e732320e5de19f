// SPDX-License-Identifier: MIT
// Fusion, except for how the pictures of its file-based icons are read and where the menu bar's
// bottom line ends.
#include "platform/style.h"

#include "platform/built_in_image.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>

#include <utility>

namespace {

// Fusion reads its icon files through QIcon::addFile, which Qt gives no way to keep from asking
// the file's format of every image plugin, and so loads them all. The menu bar asks for its
// overflow button's icon as it is made, and on Qt 6.8 the title bar the program draws on Wayland
// asks for its buttons' icons, which that Fusion reads from files of its own too: through Fusion,
// that would map the three plugins of Debian's Qt (GIF, ICO, JPEG) and libjpeg at every start,
// 52 kB more Private_Dirty and 0.5 MiB more VmRSS once painted (bench/probe.py, medians of 7 runs),
// the call alone about 1.2 ms. So those icons come from here instead: the same files, `stem`
// followed by each size the style has them in, read by the built-in decoder only when the button
// is first drawn, which in a menu bar that never overflows is never.
class IconFromFiles : public QIconEngine {
public:
    IconFromFiles(QString stem, QList<int> sizes)
        : stem_(std::move(stem)), sizes_(std::move(sizes)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    // The engine is asked in device pixels; QIcon's own calls would scale them again.
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return pixmap(size, mode, state).size();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    // Qt carries the files in its own resources, so the icon has pictures without reading them.
    bool isNull() override { return false; }
    QIconEngine* clone() const override { return new IconFromFiles(*this); }

private:
    const QIcon& Icon() {
        if (!read_) {
            read_ = true;
            for (int size : sizes_) {
                QFile file(QStringLiteral("%1%2.png").arg(stem_).arg(size));
                const QImage image = ReadBuiltInImage(file, "png");
                if (!image.isNull()) {
                    icon_.addPixmap(QPixmap::fromImage(image));
                }
            }
        }
        return icon_;
    }

    QString stem_;
    QList<int> sizes_;
    bool read_ = false;
    QIcon icon_;
};

// Where Qt's Fusion has title-bar pictures of its own (Qt 6.8), in more sizes than the 11 × 13
// ones it drew before: the stem of their files.
QString TitleBarIconStem(QStyle::StandardPixmap icon) {
    const QString stem =
        QStringLiteral(":/qt-project.org/styles/fusionstyle/images/fusion_%1-")
            .arg(icon == QStyle::SP_TitleBarMinButton ? "titlebar-min" : "closedock");
    return QFile::exists(stem + QStringLiteral("16.png")) ? stem : QString();
}

class Style : public QProxyStyle {
public:
    Style() : QProxyStyle(QStringLiteral("Fusion")) {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon == SP_ToolBarHorizontalExtensionButton) {
            const Qt::LayoutDirection direction =
                option ? option->direction : QGuiApplication::layoutDirection();
            return QIcon(new IconFromFiles(
                QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-%1")
                    .arg(direction == Qt::RightToLeft ? "rtl-" : ""),
                {8, 16, 32}));
        }
        if (icon == SP_TitleBarMinButton || icon == SP_TitleBarCloseButton) {
            if (const QString stem = TitleBarIconStem(icon); !stem.isEmpty()) {
                return QIcon(new IconFromFiles(stem, {10, 16, 20, 32, 48, 64}));
            }
        }
        return QProxyStyle::standardIcon(icon, option, widget);
    }

    // Fusion draws the menu bar's bottom line under each caption, and under the empty rest, from
    // the part's first pixel to its last with a pen one pixel wide, and the bar clips each part to
    // its own rectangle. At a fractional scale the line stops half a pixel short of where the
    // part's device pixels end, which leaves a pixel of the bar's colour at the end of every part.
    // Each part's bottom is drawn again as Fusion draws the empty rest, one pixel wider, so that
    // the clip ends the line instead; at whole scales the pixel past the part falls outside it.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_MenuBarEmptyArea) {
            DrawAsEmptyRest(option, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_MenuBarItem && !IsOpen(*option)) {
            painter->save();
            painter->setClipRect(option->rect.adjusted(0, option->rect.height() - BottomRows, 0, 0),
                                 Qt::IntersectClip);
            DrawAsEmptyRest(option, painter, widget);
            painter->restore();
        }
    }

private:
    // The line and the pixel above it, where a caption's text never reaches (Fusion leaves three).
    static constexpr int BottomRows = 2;

    // Fusion draws an open caption as a highlighted box down to the bar's bottom, with no line.
    static bool IsOpen(const QStyleOption& option) {
        return (option.state & State_Selected) && (option.state & State_Sunken);
    }

    void DrawAsEmptyRest(const QStyleOption* option, QPainter* painter,
                         const QWidget* widget) const {
        QStyleOptionMenuItem empty;
        empty.QStyleOption::operator=(*option);
        empty.menuItemType = QStyleOptionMenuItem::EmptyArea;
        empty.rect = option->rect.adjusted(0, 0, 1, 0);
        QProxyStyle::drawControl(CE_MenuBarEmptyArea, &empty, painter, widget);
    }
};

} // namespace

QStyle* CreateStyle() {
    return new Style;
}
