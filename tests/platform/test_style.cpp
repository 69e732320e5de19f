// SPDX-License-Identifier: MIT
// Drawing the icons the program's style reads from Qt's files itself loads no image plugin, and
// the title bar's are Fusion's own, pixel for pixel.
#include "platform/style.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(QStyle::StandardPixmap)

class TestStyle : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // First: Fusion's own icons, drawn for the comparison below, may load the plugins.
    void iconsNeedNoImagePlugin();
    void iconsAreFusions_data();
    void iconsAreFusions();

private:
    std::unique_ptr<QStyle> style_;
};

namespace {

// Those asked for at every start: the menu bar's overflow button and the buttons of the title
// bar the program draws on Wayland, at the sizes they are drawn at.
const QStyle::StandardPixmap ReadIcons[] = {QStyle::SP_ToolBarHorizontalExtensionButton,
                                            QStyle::SP_TitleBarMinButton,
                                            QStyle::SP_TitleBarCloseButton};
const int Sides[] = {16, 17, 32};

QImage Picture(const QStyle& style, QStyle::StandardPixmap icon, int side) {
    return style.standardIcon(icon).pixmap(side, side).toImage();
}

} // namespace

void TestStyle::initTestCase() {
    style_.reset(CreateStyle());
}

void TestStyle::iconsNeedNoImagePlugin() {
    for (QStyle::StandardPixmap icon : ReadIcons) {
        for (int side : Sides) {
            QVERIFY(!Picture(*style_, icon, side).isNull());
        }
    }
    QFile maps("/proc/self/maps");
    QVERIFY(maps.open(QIODevice::ReadOnly));
    QVERIFY2(!maps.readAll().contains("/imageformats/"), "an image plugin was loaded");
}

// The title bar's: Qt 6.8 draws them from files in more sizes than the pictures Qt 6.4 drew.
void TestStyle::iconsAreFusions_data() {
    QTest::addColumn<QStyle::StandardPixmap>("icon");
    QTest::addColumn<int>("side");
    for (int side : Sides) {
        QTest::addRow("minimise %d", side) << QStyle::SP_TitleBarMinButton << side;
        QTest::addRow("close %d", side) << QStyle::SP_TitleBarCloseButton << side;
    }
}

void TestStyle::iconsAreFusions() {
    QFETCH(QStyle::StandardPixmap, icon);
    QFETCH(int, side);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QCOMPARE(Picture(*style_, icon, side), Picture(*fusion, icon, side));
}

QTEST_MAIN(TestStyle)
#include "test_style.moc"
